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

/// Tells an observer, which it holds weakly, of the engine's start and pauses. It outlasts every scene.
class AnalyticsEngineListener final : public Engine::Component {
 public:
  /// There is only one, and it keeps its first observer.
  static void CreateWithObserver(std::weak_ptr<IEngineObserver> observer);

  explicit AnalyticsEngineListener(std::weak_ptr<IEngineObserver> observer) : engineObserver(std::move(observer)) {}

 private:
  void OnCreate() override;
  void OnStart() override;

  const std::weak_ptr<IEngineObserver> engineObserver;
};

}  // namespace Corvana::Platform
