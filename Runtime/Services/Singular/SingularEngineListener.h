#pragma once

#include <memory>
#include <utility>

#include "engine/scene/Component.h"

namespace Corvana::Platform {

class ISingularEngineObserver {
 public:
  virtual ~ISingularEngineObserver() = default;

  virtual void OnApplicationPause(bool isPaused) = 0;
  virtual void OnApplicationQuit() = 0;
};

/// Tells an observer, which it holds weakly, when the application pauses and quits. It outlasts every scene.
class SingularEngineListener final : public Engine::Component {
 public:
  /// There is only one: a second call gets a warning and changes nothing.
  static void CreateWithObserver(std::weak_ptr<ISingularEngineObserver> observer);

  explicit SingularEngineListener(std::weak_ptr<ISingularEngineObserver> observer)
      : engineObserver(std::move(observer)) {}

 private:
  void OnCreate() override;

  const std::weak_ptr<ISingularEngineObserver> engineObserver;
};

}  // namespace Corvana::Platform
