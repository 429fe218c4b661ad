#pragma once

#include <utility>

#include "Runtime/Core/Account/Recovery/Providers/ILoginProvider.h"
#include "Runtime/Core/Logging/SilentLogger.h"

namespace Corvana::Platform {

/// A provider of another operating system, which logs an error for every use.
class NotAvailableProvider : public ILoginProvider {
 public:
  void Login(Callback<PlayerInfoFromProvider> /*success*/, Callback<std::string> failure) override {
    Notify(failure, Refuse<std::string>("Login not available for the current platform"));
  }
  bool Logout() override { return Refuse(false); }

  [[nodiscard]] bool IsLogged() const override { return Refuse(false); }
  [[nodiscard]] bool IsWaitingLoginResponse() const override { return Refuse(false); }
  [[nodiscard]] bool IsEnabled() const override { return false; }
  [[nodiscard]] std::string GetProviderName() const override { return Refuse(std::string()); }

 protected:
  NotAvailableProvider(std::string className, std::shared_ptr<IPlatformLogger> logger)
      : className(std::move(className)), logger(OrSilent(std::move(logger))) {}

 private:
  [[nodiscard]] std::optional<PlayerInfoFromProvider> User() const override { return Refuse(std::nullopt); }

  template <class Answer>
  [[nodiscard]] Answer Refuse(Answer answer) const {
    logger->LogError("{0}: Not available for the current platform", className);
    return answer;
  }

  const std::string className;
  const std::shared_ptr<IPlatformLogger> logger;
};

class GameCenterProvider final : public NotAvailableProvider {
 public:
  explicit GameCenterProvider(std::shared_ptr<IPlatformLogger> logger)
      : NotAvailableProvider("GameCenterProvider", std::move(logger)) {}

  [[nodiscard]] std::string GetProviderName() const override { return "gamecenter"; }
};

class SignInWithAppleProvider final : public NotAvailableProvider {
 public:
  explicit SignInWithAppleProvider(std::shared_ptr<IPlatformLogger> logger)
      : NotAvailableProvider("SignInWithAppleProvider", std::move(logger)) {}
};

}  // namespace Corvana::Platform
