#pragma once

#include <string>

#include "base/Event.h"

namespace Corvana::Platform {

struct AdjustAttribution {
  std::string TrackerToken{};
  std::string ClickLabel{};
};

/// Relays the Adjust SDK's attribution changes, on the main thread. It outlasts any one build of the SDK.
namespace AdjustDelegate {

[[nodiscard]] Base::Event<const AdjustAttribution&>& AttributionChangedDelegate();
void CallAttributionChanged(const AdjustAttribution& attribution);

/// Removes every handler.
void ClearDelegates();
/// Destroys the scene object "Adjust".
void Reset();

}  // namespace AdjustDelegate

}  // namespace Corvana::Platform
