#pragma once

#include <string_view>

#include <fmt/format.h>

#include "tests/support/ScriptedBackEnd.h"

// Answers of the SDK's back end that the services' tests and the example's test give alike. They stand in a header of
// their own, so that a test of a program that only talks to the back end needs no SDK.
namespace Testing {

/// The account service's answer to a creation or a look-up.
[[nodiscard]] inline Engine::WebResponse AccountAnswer(std::string_view id, std::string_view token) {
  return Http(200, fmt::format(R"({{"account":{{"id":"{}","securityToken":"{}"}}}})", id, token));
}

/// The account that a test's back end creates, unless the test says otherwise.
inline constexpr std::string_view TestAccountId = "11111111-2222-4333-8444-555555555555";
inline constexpr std::string_view TestAccountToken = "secret-token";

/// Creates the test's account, and then authenticates it.
inline void ServeTheTestAccount(ScriptedBackEnd& backEnd) {
  backEnd.On("POST /accounts", AccountAnswer(TestAccountId, TestAccountToken));
  backEnd.On("POST /accounts:authenticate", Http(200));
}

/// The wallet's balance; the members that follow it in some answers go after it.
[[nodiscard]] inline Engine::WebResponse BalanceAnswer(int gems, int coins, std::string_view moreMembers = "") {
  return Http(200, fmt::format(R"({{"walletBalance":{{"currencies":{{"gems":{{"type":"gems","amount":{}}},)"
                               R"("coins":{{"type":"coins","amount":{}}}}}}}{}}})",
                               gems, coins, moreMembers));
}

/// The wallet's first answer: 10 gems and 50 coins, and 100 coins for a gem.
[[nodiscard]] inline Engine::WebResponse WalletInitAnswer() {
  return BalanceAnswer(
      10, 50, R"(,"walletConfigJson":"{\"conversionRates\":[{\"from\":\"gems\",\"to\":\"coins\",\"ratio\":100}]}")");
}

/// The clan service's configuration of a game.
inline constexpr auto ClanConfiguration =
    R"({"success": true, "maxMembers": 30, "membershipLevels": {"member": 1, "officer": 2}})";

}  // namespace Testing
