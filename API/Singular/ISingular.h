#pragma once

#include <memory>
#include <string>

#include "base/JsonMapping.h"
#include "base/OrderedMap.h"

namespace Corvana::Platform {

struct SingularLinkParams {
  std::string DeepLink{};
  std::string Passthrough{};
  bool IsDeferred = false;
  Base::TextMap UrlParameters{};

  static constexpr auto Fields = std::tuple{Base::Key{"deeplink", &SingularLinkParams::DeepLink},
                                            Base::Key{"passthrough", &SingularLinkParams::Passthrough},
                                            Base::Key{"is_deferred", &SingularLinkParams::IsDeferred},
                                            Base::Key{"url_parameters", &SingularLinkParams::UrlParameters}};
};

class SingularLinkHandler {
 public:
  virtual ~SingularLinkHandler() = default;

  virtual void OnSingularLinkResolved(const SingularLinkParams& linkParams) = 0;
};

class SingularDeferredDeepLinkHandler {
 public:
  virtual ~SingularDeferredDeepLinkHandler() = default;

  virtual void OnDeferredDeepLink(const std::string& deepLink) = 0;
};

/// Each operation goes straight to the Singular SDK, which keeps a handler until it is given another or null.
class ISingular {
 public:
  virtual ~ISingular() = default;

  [[nodiscard]] virtual Base::TextMap GetGlobalProperties() const = 0;
  virtual bool SetGlobalProperty(const std::string& key, const std::string& value, bool overrideExisting) = 0;
  virtual void UnsetGlobalProperty(const std::string& key) = 0;
  virtual void ClearGlobalProperties() = 0;
  virtual void SetSingularLinkHandler(std::shared_ptr<SingularLinkHandler> handler) = 0;
  virtual void SetDeferredDeepLinkHandler(std::shared_ptr<SingularDeferredDeepLinkHandler> ddlHandler) = 0;
  virtual void SendEvent(const std::string& name) = 0;
  virtual void SendCustomRevenueEvent(const std::string& eventName, const std::string& currency, double amount) = 0;
};

}  // namespace Corvana::Platform
