#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Event.h"
#include "base/OrderedMap.h"
#include "engine/java/JavaBridge.h"

// The two attribution SDKs. They belong to the main thread and send nothing anywhere.

namespace Device {

struct AdjustSdk {
  std::optional<Engine::JavaObject> Configuration;
  std::optional<Engine::JavaObject> AttributionListener;
  Base::TextMap SessionParameters;
  Base::Event<const std::string&> EventTracked;
  Base::Event<const std::string&> UrlOpened;

  /// No campaign leads to a desktop, so only a test calls this.
  void ChangeAttribution(const std::string& trackerToken, const std::string& clickLabel) const;
};

struct SingularSdk {
  std::string ApiKey;
  std::optional<std::string> CustomUserId;
  Base::TextMap GlobalProperties;
  std::optional<Engine::JavaObject> LinkHandler;
  std::optional<Engine::JavaObject> DeferredDeepLinkHandler;
  Base::Event<const std::string&> EventSent;
};

void RegisterAdjust(const std::shared_ptr<AdjustSdk>& sdk);
void RegisterSingular(const std::shared_ptr<SingularSdk>& sdk);

}  // namespace Device
