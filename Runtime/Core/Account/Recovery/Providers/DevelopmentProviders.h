#pragma once

#include <utility>

#include "API/Identification/IPlatformIdentification.h"
#include "Runtime/Core/Account/Recovery/Providers/ILoginProvider.h"

// Substitute identities, which the builder never registers.
namespace Corvana::Platform {

class DeviceIdProvider final : public ILoginProvider {
 public:
  explicit DeviceIdProvider(std::shared_ptr<IPlatformIdentification> identification)
      : identification(std::move(identification)) {}

  void Login(Callback<PlayerInfoFromProvider> success, Callback<std::string> /*failure*/) override {
    playerInfo = {identification->DeviceId(), "dummy"};
    Notify(success, *User());
  }
  bool Logout() override {
    playerInfo.reset();
    return true;
  }

  [[nodiscard]] bool IsLogged() const override { return playerInfo.has_value(); }
  [[nodiscard]] std::string GetProviderName() const override { return "deviceid"; }

 private:
  [[nodiscard]] std::optional<PlayerInfoFromProvider> User() const override { return playerInfo; }

  const std::shared_ptr<IPlatformIdentification> identification;
  std::optional<PlayerInfoFromProvider> playerInfo;
};

/// Always logged in as the Facebook test user that it is given; no credential is built in.
class TestProvider final : public ILoginProvider {
 public:
  explicit TestProvider(PlayerInfoFromProvider testUser) : testUser(std::move(testUser)) {}

  void Login(Callback<PlayerInfoFromProvider> success, Callback<std::string> /*failure*/) override {
    Notify(success, testUser);
  }
  bool Logout() override { return true; }

  [[nodiscard]] bool IsLogged() const override { return true; }
  [[nodiscard]] std::string GetProviderName() const override { return "facebook"; }

 private:
  [[nodiscard]] std::optional<PlayerInfoFromProvider> User() const override { return testUser; }

  const PlayerInfoFromProvider testUser;
};

}  // namespace Corvana::Platform
