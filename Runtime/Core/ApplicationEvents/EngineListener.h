#pragma once

#include <memory>
#include <utility>

#include "engine/scene/Component.h"

namespace Corvana::Platform {

class IEngineObserver {
 public:
  virtual ~IEngineObserver() = default;

  virtual void OnStart() = 0;
  virtual void OnPause(bool isPaused) = 0;
};

/// Tells an observer, which it holds weakly, of the engine's start and pauses. It belongs on an object that outlasts
/// every scene.
class EngineListener : public Engine::Component {
 public:
  explicit EngineListener(std::weak_ptr<IEngineObserver> observer) : engineObserver(std::move(observer)) {}

 protected:
  std::weak_ptr<IEngineObserver> engineObserver;

 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace Corvana::Platform
