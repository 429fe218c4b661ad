#include "Runtime/Core/Account/AccountManagerAnalytics.h"

#include <cmath>

#include <fmt/format.h>

namespace Corvana::Platform {

void AccountManagerAnalytics::OnAccountChange(const AccountChange& change) {
  const std::chrono::duration<double> sessionLength = identification->SessionDuration();
  analytics->SendEvent(ChangeAccountIdEvent,
                       {{"oldAccountId", change.OldAccountId},
                        {"newAccountId", change.NewAccountId},
                        {"associatedLoginProvider", ProviderTypes::ToCanonicalString(change.Provider)},
                        {"sessionLengthInSeconds", fmt::to_string(std::llround(sessionLength.count()))},
                        {"isNewAccountCreation", fmt::to_string(change.IsNewAccountCreation)},
                        {"isEphemeralAccountIdDiscard", fmt::to_string(change.IsEphemeralAccountIdDiscard)}},
                       /*oneTime=*/false);
}

}  // namespace Corvana::Platform
