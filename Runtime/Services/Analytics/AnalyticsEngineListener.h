#pragma once

#include <memory>

#include "Runtime/Core/ApplicationEvents/EngineListener.h"

namespace Corvana::Platform {

class AnalyticsEngineListener final : public EngineListener {
 public:
  /// There is only one, and it keeps its first observer.
  static void CreateWithObserver(std::weak_ptr<IEngineObserver> observer);

  using EngineListener::EngineListener;
};

}  // namespace Corvana::Platform
