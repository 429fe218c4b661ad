#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "API/Analytics/IAnalytics.h"
#include "API/Wallet/IWallet.h"
#include "tests/support/sdk/Answers.h"
#include "tests/support/sdk/SdkTest.h"

namespace Testing {

/// The SDK with a wallet, whose service starts the player with 10 gems and 50 coins, and gives 100 coins for a gem.
class EconomyTest : public SdkTest {
 protected:
  using Lines = std::vector<std::string>;
  /// Gems, then coins.
  using Purse = std::pair<std::int64_t, std::int64_t>;

  /// Notes the economy's events under their message names.
  struct Journal final : Corvana::Platform::IAnalyticsLogger {
    Lines Story;
    /// The parameters of the last event of each name.
    std::map<std::string, Corvana::Platform::EventParameters> Events;

    void LogEvent(const std::string& eventId, const Corvana::Platform::EventParameters& parameters, bool) override {
      const std::string name = eventId.substr(eventId.rfind('.') + 1);
      Events[name] = parameters;
      if (eventId.starts_with("catalog.modules.")) Story.push_back(name);
    }
  };

  EconomyTest() { backEnd.On("GET /v1/wallet/init", WalletInitAnswer()); }

  [[nodiscard]] Builder WalletBuilder() {
    Builder builder = NewBuilder();
    builder.WithPlayer(AccountId).WithAnalytics("app", {.Loggers = {journal}}).WithWallet(walletOptions);
    return builder;
  }

  [[nodiscard]] static std::vector<Engine::WebResponse> BadAnswers() {
    return {Offline(), Http(500), Http(200, "<html>"), Http(200, "null"), Http(200, "{}")};
  }

  [[nodiscard]] Purse Balances() const {
    Purse purse{-1, -1};
    const auto read = [&purse](const auto& balance) {
      purse = {balance.Currencies().Find("gems")->Amount, balance.Currencies().Find("coins")->Amount};
    };
    platform->Wallet()->GetWalletBalance(read, {}, /*useCacheIfAvailable=*/true);
    return purse;
  }

  void Note(std::string line) const { journal->Story.push_back(std::move(line)); }

  /// What has happened since the last time, once everything is answered.
  Lines Story() {
    Settle();
    Settle();
    return std::exchange(journal->Story, {});
  }

  [[nodiscard]] std::string LastBody(const std::string& route) const {
    const auto requests = backEnd.RequestsTo(route);
    return requests.empty() ? "no request" : requests.back().Body;
  }

  [[nodiscard]] std::string Parameter(const std::string& event, const std::string& name) const {
    return journal->Events[event][name].value_or("");
  }

  const std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  const Corvana::Platform::Wallet::WalletOptions walletOptions{[this](const auto* wallet, const auto& error) {
    Note(fmt::format("{}: {}", wallet ? "wallet" : "no wallet", error ? error->ToString() : "ready"));
  }};
};

}  // namespace Testing
