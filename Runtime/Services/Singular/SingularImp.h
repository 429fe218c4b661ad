#pragma once

#include <memory>

#include "API/Identification/IPlatformIdentification.h"
#include "API/Singular/ISingular.h"
#include "engine/java/JavaBridge.h"

namespace Corvana::Platform {

/// Hears of the player through a weak handler, so that a player update raised on another thread can't reach it while it
/// is dropped.
class SingularImp final : public ISingular {
 public:
  /// Starts the Singular SDK with the environment's keys from the settings.
  [[nodiscard]] static std::shared_ptr<SingularImp> Create(IPlatformIdentification& identification,
                                                           PlatformEnvironment environment);

  [[nodiscard]] Base::TextMap GetGlobalProperties() const override {
    return Base::FromJsonText<Base::TextMap>(java.CallStatic<std::string>("GetGlobalProperties"));
  }
  bool SetGlobalProperty(const std::string& key, const std::string& value, bool overrideExisting) override {
    return java.CallStatic<bool>("SetGlobalProperty", key, value, overrideExisting);
  }
  void UnsetGlobalProperty(const std::string& key) override { java.CallStatic("UnsetGlobalProperty", key); }
  void ClearGlobalProperties() override { java.CallStatic("ClearGlobalProperties"); }
  void SetSingularLinkHandler(std::shared_ptr<SingularLinkHandler> handler) override;
  void SetDeferredDeepLinkHandler(std::shared_ptr<SingularDeferredDeepLinkHandler> ddlHandler) override;
  void SendEvent(const std::string& name) override { java.CallStatic("Event", name); }
  void SendCustomRevenueEvent(const std::string& eventName, const std::string& currency, double amount) override {
    java.CallStatic("CustomRevenue", eventName, currency, amount);
  }

 private:
  SingularImp(IPlatformIdentification& identification, PlatformEnvironment environment);

  void SetCustomUserId(IPlatformPlayer& player) const;

  const Engine::JavaClass java{"com.corvanaworks.platform.attribution.SingularSDK"};
  Base::Subscription playerSubscription;
};

}  // namespace Corvana::Platform
