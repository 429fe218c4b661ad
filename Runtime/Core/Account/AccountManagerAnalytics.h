#pragma once

#include <memory>
#include <string>
#include <utility>

#include "API/Account/ProviderType.h"
#include "API/Analytics/IAnalytics.h"
#include "Runtime/Core/Identification/IPlatformIdentificationInternal.h"

namespace Corvana::Platform {

struct AccountChange {
  std::string OldAccountId;
  std::string NewAccountId;
  ProviderType Provider{};
  /// The account has got its first provider.
  bool IsNewAccountCreation = false;
  /// The old account had no provider, so nobody can get it back.
  bool IsEphemeralAccountIdDiscard = false;
};

class IAccountManagerAnalytics {
 public:
  virtual ~IAccountManagerAnalytics() = default;

  virtual void OnAccountChange(const AccountChange& change) = 0;
};

class AccountManagerAnalytics final : public IAccountManagerAnalytics {
 public:
  static constexpr const char* ChangeAccountIdEvent = "ChangeAccountId";

  AccountManagerAnalytics(std::shared_ptr<IPlatformIdentificationInternal> identification,
                          std::shared_ptr<IAnalytics> analytics)
      : identification(std::move(identification)), analytics(std::move(analytics)) {}

  void OnAccountChange(const AccountChange& change) override;

 private:
  const std::shared_ptr<IPlatformIdentificationInternal> identification;
  const std::shared_ptr<IAnalytics> analytics;
};

}  // namespace Corvana::Platform
