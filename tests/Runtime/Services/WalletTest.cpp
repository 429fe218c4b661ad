/*
 * Checks the wallet from its arithmetic up to its calls to the service. The first tests work on a
 * small cache of two currencies, A and B, and cover conversion prices, overflow and observers. The
 * WalletTest fixture then starts the platform against a scripted back end with 10 gems and 50
 * coins, where one gem buys 100 coins. Callbacks and analytics events are noted in one story,
 * which is emptied each time it is read, so each check sees only what happened since the last one.
 * Refused or failed calls are followed by a look at the balances, since most of the rules here
 * concern what must stay unchanged.
 */
#include <limits>

#include "Runtime/Core/Networking/IPlatformNetworkingInternal.h"
#include "Runtime/Services/Wallet/Adapters/CurrencyGiver.h"
#include "Runtime/Services/Wallet/Wallet.h"
#include "tests/support/sdk/EconomyTest.h"

namespace Testing {
namespace {

using namespace Corvana::Platform;
using namespace Corvana::Platform::Wallet;
using namespace testing;
using enum WalletUpdatePolicy;

constexpr auto Most = std::numeric_limits<std::int64_t>::max();

// The ratio is the number of B that one A gives. Only that direction is listed; prices for the way
// back have to come from the same ratio.
std::shared_ptr<WalletCache> CacheWith(float ratio, std::int64_t a = 0, std::int64_t b = 0) {
  return std::make_shared<WalletCache>(WalletCurrencies{{"A", {"A", a, {}}}, {"B", {"B", b, {}}}},
                                       std::set<std::string>(), std::vector<CurrencyConversionRate>{{"A", "B", ratio}});
}

TEST(ConversionTest, AWholeRateGivesAWholePriceAndAFractionRoundsUp) {
  // 100 A for each B, which the chart keeps as the single-precision inverse too.
  const ConversionCalculator calculator(CacheWith(100));
  // The price in B of `amount` A must be exact. The float 0.01f lies slightly below 0.01, so 7
  // divided by it is about 700.00002, and rounding that up would charge 701 instead of 700.
  for (const std::int64_t amount : {1, 3, 7, 10}) {
    EXPECT_EQ(calculator.GetPriceForAmount("B", "A", amount), amount * 100) << amount;
  }
  // Asks the opposite question to the price: what one A brings, not what an amount of B costs.
  EXPECT_EQ(calculator.GetConversionResult("A", "B", 1), 100);
  // 250 B at 100 for each A is 2.5 A, charged as 3, while 300 B is exactly 3 and must not be
  // rounded to 4.
  EXPECT_EQ(calculator.GetPriceForAmount("A", "B", 250), 3);
  EXPECT_EQ(calculator.GetPriceForAmount("A", "B", 300), 3);
  // The price of a single A in B is the ratio rounded up, so 0.4 costs 1 and a small fraction
  // never becomes a price of 0.
  const std::pair<float, std::int64_t> fractions[] = {{2.5f, 3}, {0.4f, 1}, {3, 3}, {1.0f / 3, 1}};
  for (const auto& [ratio, price] : fractions) {
    EXPECT_EQ(ConversionCalculator(CacheWith(ratio)).GetPriceForAmount("B", "A", 1), price) << ratio;
  }
  EXPECT_THROW((void)calculator.GetPriceForAmount("A", "B", -1), InvalidCurrencyAmountException);
  // Most times 100 does not fit in 64 bits; the calculator must throw and not return a wrapped
  // price.
  EXPECT_THROW((void)calculator.GetPriceForAmount("B", "A", Most), InvalidCurrencyAmountException);
}

// Zero, a negative number and infinity must rule out both directions, because the way back uses
// the inverse: the inverse of infinity is 0, which would price that direction at nothing.
TEST(ConversionTest, NoRatioMakesAConversionFree) {
  for (const float ratio : {0.0f, -2.0f, std::numeric_limits<float>::infinity()}) {
    const ConversionCalculator calculator(CacheWith(ratio));
    EXPECT_FALSE(calculator.CanConvertCurrency("A", "B")) << ratio;
    EXPECT_FALSE(calculator.CanConvertCurrency("B", "A")) << ratio;
  }
}

TEST(ConversionTest, NothingIsSpentWhenTheEarningWouldOverflow) {
  // B has room for 3 more. Two A would bring 4 B, one too many, so the conversion throws and A
  // keeps its 5; one A brings 2 and ends at Most - 1.
  const auto cache = CacheWith(2, 5, Most - 3);
  WalletCurrencyConverter converter(cache, std::make_shared<ConversionCalculator>(cache));
  EXPECT_THROW((void)converter.ConvertFrom(2, "A", "B"), InvalidCurrencyAmountException);
  EXPECT_EQ(cache->Currency("A"), 5);
  EXPECT_TRUE(converter.ConvertFrom(1, "A", "B"));
  EXPECT_EQ(cache->Currency("B"), Most - 1);
}

TEST(WalletCacheTest, ObserversHearOnlyOfChanges) {
  struct Counter final : IObserver<IWalletCache> {
    int Count = 0;
    void Update(IObservable<IWalletCache>&) override { ++Count; }
  };
  const auto counter = std::make_shared<Counter>();
  const auto cache = CacheWith(2, 10);
  cache->Attach(counter);
  // More than the balance of 10: the spending is refused, and a refusal is no change to report.
  EXPECT_FALSE(cache->SpendCurrency("A", 11));
  // A currency that the cache already knows keeps its balance. Had 99 replaced the 10, the later
  // steps would end at 90 and not at 1.
  cache->SetCurrencies({{"A", 99, {}}});
  EXPECT_TRUE(cache->SpendCurrency("A", 10));
  cache->Detach(counter);
  // The balance changes after the observer has left, so the count stays at the one successful
  // spending.
  cache->EarnCurrency("A", 1);
  EXPECT_EQ(counter->Count, 1);
  EXPECT_EQ(cache->Currency("A"), 1);
}

class WalletTest : public EconomyTest {
 protected:
  // Reading the story here also removes the start from it, so tests that open the wallet this way
  // compare only their own entries.
  void Open() {
    Start(WalletBuilder());
    ASSERT_THAT(Story(), ElementsAre("wallet: ready"));
  }

  // The cast is unchecked and the pointer is dereferenced, so call this only after a start that
  // made a wallet. A wallet whose initialization failed still counts; one without analytics is
  // null.
  Corvana::Platform::Wallet::Wallet& Client() {
    return static_cast<Corvana::Platform::Wallet::Wallet&>(*platform->Wallet());
  }
  void Deduct(CurrencyAmounts amounts, WalletUpdatePolicy policy = SyncCacheWithService) {
    Client().DeductFunds({"shop", std::move(amounts)}, done, failed, policy);
  }
  // `coins` is the amount to receive, and the price is taken in gems: 250 coins cost 3 gems.
  void Convert(std::int64_t coins, WalletUpdatePolicy policy = SyncCacheWithService) {
    Client().ConvertFunds("gems", "coins", coins, "why", done, failed, policy);
  }

  const Callback<WalletBalance> done = [this](const auto&) { Note("done"); };
  const Callback<WalletError> failed = [this](const WalletError& error) { Note(Base::EnumName(error.Error)); };
};

// Without analytics the platform still starts, but it has no wallet at all, and a warning says so.
TEST_F(WalletTest, NeedsAnalytics) {
  Start(NewBuilder().WithWallet({}));
  EXPECT_EQ(platform->Wallet(), nullptr);
  EXPECT_THAT(console.TakeWarnings(), Contains("WalletOptions was set but not all dependencies are initialized."));
}

TEST_F(WalletTest, AFailedStartCanBeRepeatedAndLeavesItsAdaptersGood) {
  // The answers are used in this order: the start gets the 404, the first repeat a configuration
  // of null, and the second repeat a good one.
  backEnd.On("GET /v1/wallet/init", Http(404), BalanceAnswer(1, 1, R"(,"walletConfigJson":"null")"),
             WalletInitAnswer());
  Start(WalletBuilder());
  Deduct({{"gems", 1}});
  EXPECT_THAT(Story(),
              ElementsAre(AllOf(StartsWith("no wallet: NetworkResponseError"), HasSubstr("Please configure your game")),
                          "NotInitialized"));
  // Taken while the wallet is not yet initialized. It must work on the same cache that the later
  // success fills, or the spending at the end would find no gems.
  const auto charger = Client().CurrencyCharger();
  const auto initialize = [this] {
    Client().Initialize(walletOptions, Services().Analytics, Services().NetworkClient);
  };

  initialize();
  EXPECT_THAT(Story(), ElementsAre(EndsWith("failed to deserialize wallet config JSON")));
  initialize();
  // Initializing once more changes nothing: the story holds a single "wallet: ready".
  initialize();
  EXPECT_THAT(Story(), ElementsAre("wallet: ready"));
  EXPECT_TRUE(charger->SpendCurrencies({{"gems", 4}}, "shop"));
  EXPECT_EQ(Balances(), Purse(6, 50));
}

// The debit comes before the answer: 10 gems become 8 at once, and then the service's 7 and 60
// replace the cached balances. The second deduction takes 7 to 5, and its failure gives nothing
// back.
TEST_F(WalletTest, ADeductionDebitsTheCacheFirstAndKeepsThatWhenRefused) {
  Open();
  backEnd.On("POST /v1/wallet/deduct", BalanceAnswer(7, 60), Http(500));
  Deduct({{"gems", 2}});
  // Must be read before Story(), after which the answer has arrived and the balance is no longer
  // 8.
  EXPECT_EQ(Balances(), Purse(8, 50));
  EXPECT_THAT(Story(), ElementsAre("SpendCurrency", "done"));
  EXPECT_EQ(backEnd.Requests().back().Url, "https://wallet.corvana.invalid:443/v1/wallet/deduct");
  EXPECT_EQ(LastBody("POST /v1/wallet/deduct"), R"({"currencies":{"gems":2},"reason":"shop"})");
  // The event carries the service's balance of 7, not the 8 that the cache held in between.
  EXPECT_THAT(Parameter("SpendCurrency", "spend_transaction"), MatchesRegex(".*gems.*2.*7.*shop.*"));

  Deduct({{"gems", 2}});
  EXPECT_THAT(Story(), ElementsAre("NetworkResponseError"));
  EXPECT_EQ(Balances(), Purse(5, 60));
}

TEST_F(WalletTest, ConvertsInTheCacheOrOnTheService) {
  Open();
  EXPECT_EQ(Client().GetConversionCosts("gems", 5).Value, (CurrencyAmounts{{"coins", 500}}));
  // 250 coins take 2.5 gems, rounded up to 3, so 10 and 50 become 7 and 300. This policy sends no
  // request and no ConvertCurrency event, which is why the story begins with a bare "done".
  Convert(250, CacheOnly);
  EXPECT_EQ(Balances(), Purse(7, 300));
  backEnd.On("POST /v1/wallet/convert", BalanceAnswer(6, 400));
  Convert(100);
  EXPECT_THAT(Story(), ElementsAre("done", "ConvertCurrency", "done"));
  EXPECT_EQ(
      LastBody("POST /v1/wallet/convert"),
      R"({"sourceCurrencyType":"gems","destinationCurrencyType":"coins","destinationCurrencyAmount":100,"reason":"why"})");
  // The event names the 300 coins from before the answer, not the 400 that the answer brings.
  EXPECT_THAT(Parameter("ConvertCurrency", "earn_transaction"), MatchesRegex(".*coins.*100.*300.*why.*"));
  EXPECT_EQ(Balances(), Purse(6, 400));
}

TEST_F(WalletTest, ARefusedChangeLeavesEveryBalance) {
  Open();
  // A valid gem always comes before the doubtful entry, so an implementation that applied entries
  // one by one would leave 11 gems behind.
  const auto add = [this](std::string type, std::int64_t amount) {
    Client().AddFunds({"gift", {{"gems", 1}, {type, amount}}}, done, failed);
  };
  // The amounts sit just past a limit where there is one: 51 coins of 50, and 1,001 coins, which
  // cost 10.01 gems, rounded up to 11 of the 10 held. Most coins on top of 50 would overflow. A
  // policy outside the enumeration is refused too, before anything is spent.
  const std::vector<std::pair<std::function<void()>, std::string>> cases{
      {[&] { add("stars", 1); }, "UnknownCurrencyType"},
      {[&] { add("coins", -1); }, "InvalidCurrencyAmount"},
      {[&] { add("coins", Most); }, "InvalidCurrencyAmount"},
      {[&] { Deduct({{"gems", 1}, {"stars", 1}}); }, "UnknownCurrencyType"},
      {[&] { Deduct({{"gems", 1}, {"coins", -1}}); }, "InvalidCurrencyAmount"},
      {[&] { Deduct({{"gems", 1}, {"coins", 51}}); }, "InsufficientFunds"},
      {[&] { Convert(-1, CacheOnly); }, "InvalidCurrencyAmount"},
      {[&] { Convert(1001); }, "InsufficientFunds"},
      {[&] { Convert(1, static_cast<WalletUpdatePolicy>(7)); }, "UnknownConversionRate"}};
  for (const auto& [change, error] : cases) {
    change();
    EXPECT_THAT(Story(), ElementsAre(error));
    EXPECT_EQ(Balances(), Purse(10, 50)) << error;
  }
}

TEST_F(WalletTest, EachRefusalNamesItsErrorOnceAndAResultHoldsOneOfTheTwo) {
  Open();
  // Gathers errors from both routes, the callback and the returned result, so that one comparison
  // serves every case and a second report of the same error would show.
  std::vector<WalletError> errors;
  const Callback<WalletError> keep = [&errors](const WalletError& error) { errors.push_back(error); };
  /// The result that a call returns, when it returns one, must hold the error that its callback heard.
  const auto checked = [&errors](const auto& result) {
    // Exactly one of the two is set: the check fails for a result with both as well as for one
    // with neither.
    EXPECT_NE(result.Value.has_value(), result.Error.has_value());
    if (result.Error) errors.push_back(*result.Error);
  };
  struct Case {
    std::function<void()> Call;
    WalletErrorType Type;
    std::string Reason;
  };
  // The checks have an order that the messages reveal. Most - 10 coins would overflow the balance
  // of 50, but the price is looked at first, so the error is insufficient funds. One gem costs 100
  // coins of the 50 held, and that is refused from the cache even under the policy that asks the
  // service.
  const std::vector<Case> cases{
      {[&] { checked(Client().AddFunds({"gift", {{"stars", 1}}}, {}, {})); }, WalletErrorType::UnknownCurrencyType,
       "failed adding funds for currency stars (unknown currency): Currency type stars does not exist."},
      {[&] { checked(Client().AddFunds({"gift", {{"coins", -1}}}, {}, {})); }, WalletErrorType::InvalidCurrencyAmount,
       "failed adding funds for currency coins (invalid currency amount): Currency amount -1 is invalid."},
      {[&] { checked(Client().GetConversionCosts("stars", 1)); }, WalletErrorType::UnknownCurrencyType,
       "failed get conversion cost for currency stars (unknown currency): Currency type stars does not exist."},
      {[&] { checked(Client().GetConversionCosts("coins", -1)); }, WalletErrorType::InvalidCurrencyAmount,
       "failed get conversion cost for currency coins (invalid amount)"},
      {[&] { checked(Client().GetConversionCosts("gems", Most)); }, WalletErrorType::InvalidCurrencyAmount,
       "failed get conversion cost for currency gems (invalid amount)"},
      {[&] { Client().DeductFunds({"shop", {{"stars", 1}}}, {}, keep, CacheOnly); },
       WalletErrorType::UnknownCurrencyType,
       "failed deducting funds for currency stars (unknown currency): Currency type stars does not exist."},
      {[&] { Client().DeductFunds({"shop", {{"coins", -1}}}, {}, keep, CacheOnly); },
       WalletErrorType::InvalidCurrencyAmount,
       "failed deducting funds for currency coins (invalid currency amount): Currency amount -1 is invalid."},
      {[&] { Client().ConvertFunds("gems", "stars", 1, "why", {}, keep, CacheOnly); },
       WalletErrorType::UnknownCurrencyType,
       "failed converting funds for currency (gems, stars): Currency type stars does not exist."},
      {[&] { Client().ConvertFunds("gems", "coins", -1, "why", {}, keep, CacheOnly); },
       WalletErrorType::InvalidCurrencyAmount,
       "failed converting funds for currency (gems, coins) (invalid currency amount): Currency amount -1 is invalid."},
      {[&] { Client().ConvertFunds("gems", "coins", Most - 10, "why", {}, keep, CacheOnly); },
       WalletErrorType::InsufficientFunds,
       "failed converting funds for currency (gems, coins): insufficient funds (cache)"},
      {[&] { Client().ConvertFunds("coins", "gems", 1, "why", {}, keep, SyncCacheWithService); },
       WalletErrorType::InsufficientFunds,
       "failed converting funds for currency (coins, gems): insufficient funds (cache)"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Reason);
    errors.clear();
    test.Call();
    // Lets pending work finish before counting, so that a late second report is caught as well.
    Settle();
    std::vector<std::string> told;
    std::ranges::transform(errors, std::back_inserter(told), &WalletError::ToString);
    EXPECT_THAT(told, ElementsAre(WalletError{test.Type, test.Reason}.ToString()));
    EXPECT_EQ(Balances(), Purse(10, 50));
  }
  std::ignore = Story();
}

// A conversion must leave the cache alone until a good answer comes, unlike a deduction, which
// debits first. Each of the four calls must fail once, and the last check shows that the
// conversion rates outlive the failed fetch.
TEST_F(WalletTest, ABadAnswerFailsOnceAndLeavesTheCache) {
  Open();
  for (const auto& answer : BadAnswers()) {
    SCOPED_TRACE(answer);
    for (const char* route :
         {"GET /v1/wallet", "GET /v1/wallet/conversions", "POST /v1/wallet/convert", "POST /v1/wallet/deduct"}) {
      backEnd.On(route, answer);
    }
    Client().GetWalletBalance(done, failed, false);
    Client().GetConversionRates([this](const auto&) { Note("done"); }, failed, false);
    Convert(100);
    // An amount of zero is valid and still sends the request, but it debits nothing; any other
    // amount would stay debited after the failure and spoil the balance check.
    Deduct({{"gems", 0}});
    EXPECT_EQ(Story(), Lines(4, "NetworkResponseError"));
    EXPECT_EQ(Balances(), Purse(10, 50));
    EXPECT_TRUE(Client().GetConversionCosts("coins", 1).Value);
  }
}

TEST_F(WalletTest, TheConverterPricesInWhatIsSpentAndAlwaysAnswers) {
  Open();
  const auto converter = Client().CreateCurrencyConverter("gems");
  // An empty list of wanted currencies counts as having no conversion, although converting an
  // empty list of pairs succeeds.
  EXPECT_FALSE(Client().CurrencyConverter()->ExistsConversionsTo({}));
  EXPECT_EQ(converter->GetConversionCosts({{"coins", 250}}), (CurrencyAmounts{{"gems", 3}}));

  const auto convert = [&](const std::vector<ConversionPair>& pairs) {
    converter->ConvertCurrencies(pairs, [this] { Note("converted"); }, [this] { Note("failed"); });
    return Story();
  };
  const ConversionPair pair{{"gems", 1}, {"coins", 100}};
  // The first conversion meets the offline answer; later ones get the balance, which repeats.
  backEnd.On("POST /v1/wallet/convert", Offline(), BalanceAnswer(9, 150));
  EXPECT_THAT(convert({}), ElementsAre("converted"));
  // The one event comes from the second pair, so a failed pair does not stop the rest. The failure
  // is told once, after both are finished.
  EXPECT_THAT(convert({pair, pair}), ElementsAre("ConvertCurrency", "failed"));
  EXPECT_THAT(convert({pair, pair}), ElementsAre("ConvertCurrency", "ConvertCurrency", "converted"));
}

TEST_F(WalletTest, GiftsAndDevelopmentFundsAreAddedWholeOrNotAtAll) {
  Open();
  // A cache apart from the client's, starting with no A and no B, so the sums below come from
  // these calls alone.
  const auto cache = CacheWith(2);
  CurrencyGiver giver(cache, std::make_shared<AnalyticsSender>(Services().Analytics, Services().Threading));
  WalletCheatsProvider cheats(std::make_shared<WalletCheatsHandler>(Services().NetworkClient), cache, Services().Logger,
                              std::make_shared<WalletEncoder>());
  // Each entry fits by itself, but together they overflow A. The entries of one currency must be
  // checked as a sum, before the first is added.
  EXPECT_THROW(giver.Give({{"A", Most}, {"A", 1}}), InvalidCurrencyAmountException);
  // The valid A is dropped together with the negative B. The error goes to the callback here,
  // while the giver throws.
  cheats.AddFunds({"test", {{"A", 1}, {"B", -1}}}, done, failed, CacheOnly);
  giver.Give({{"A", 2}});
  backEnd.On("POST /v1/wallet/add", BalanceAnswer(3, 4));
  cheats.AddFunds({std::nullopt, {{"A", 5}}}, done, failed, SyncCacheWithService);
  // 2 from the gift and 5 from the last call; the refused 1 is missing.
  EXPECT_EQ(cache->Currency("A"), 7);
  EXPECT_THAT(Story(), ElementsAre("InvalidCurrencyAmount", "EarnCurrency", "done"));
  EXPECT_EQ(LastBody("POST /v1/wallet/add"), R"({"currencies":{"A":5},"reason":null})");
  // The service's answer is merged in: it adds currencies that this cache never had and leaves A
  // as it is.
  EXPECT_EQ(cache->Currency("coins"), 4);
}

}  // namespace
}  // namespace Testing
