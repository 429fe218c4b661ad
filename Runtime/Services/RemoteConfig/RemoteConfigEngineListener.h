#pragma once

#include <memory>

#include "Runtime/Core/ApplicationEvents/EngineListener.h"

namespace Corvana::Platform::RemoteConfig {

/// The one listener of remote configuration, on an object that outlasts every scene until it is disposed.
class RemoteConfigEngineListener final : public EngineListener {
 public:
  /// When a listener exists already, it keeps its observer, unless that has gone.
  static void CreateWithObserver(std::weak_ptr<IEngineObserver> observer);
  static void SetObserver(std::weak_ptr<IEngineObserver> observer);
  /// Destroys the listener's object, so that nobody is told anything more.
  static void Dispose();

  using EngineListener::EngineListener;

 private:
  [[nodiscard]] static RemoteConfigEngineListener* Instance();
};

}  // namespace Corvana::Platform::RemoteConfig
