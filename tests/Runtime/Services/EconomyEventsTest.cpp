/*
 * Each case here calls one method of a store or wallet analytics sender and compares the event
 * that reaches the logger with an expected id and parameter list. The logger is registered when
 * the fixture starts the SDK, so an event takes the SDK's own route before it is recorded as plain
 * text. A test shares one log among its cases, which is why the log is emptied before a case sends
 * and read only after the SDK has settled. The expected texts are the exact wire format, so a
 * change in a parameter's name, order or JSON spelling shows up as a failure.
 */
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Services/Store/Analytics/AnalyticsSender.h"
#include "Runtime/Services/Wallet/Analytics/AnalyticsSender.h"
#include "tests/support/sdk/SdkTest.h"

namespace Testing {
namespace {

using namespace Corvana::Platform;
using namespace testing;

using Parameters = std::vector<std::pair<std::string, std::string>>;

/// The economy's events as the analytics back end is given them: the id and the parameters in their order.
struct EventLog final : IAnalyticsLogger {
  std::vector<std::pair<std::string, Parameters>> Events;

  // The prefix filter keeps out whatever else the running SDK logs, so that a case can demand
  // exactly one event. A parameter that is named but has no value is recorded as "(absent)", and
  // so differs from one that was left out altogether.
  void LogEvent(const std::string& eventId, const EventParameters& parameters, bool) override {
    if (!eventId.starts_with("catalog.modules.")) return;
    Parameters texts;
    for (const auto& [name, value] : parameters) texts.emplace_back(name, value.value_or("(absent)"));
    Events.emplace_back(eventId, std::move(texts));
  }
};

// One call and the single event expected from it. Send runs inside Check, while the test's locals
// are still alive, so its lambda may capture the sender by reference.
struct Case {
  std::function<void()> Send;
  std::string EventId;
  Parameters Expected;
};

class EconomyEventsTest : public SdkTest {
 protected:
  // The log is declared further down, but its default initializer has run before this body does,
  // so the SDK is started with a real logger. Both sides share ownership of it, and the tests read
  // what the SDK writes.
  EconomyEventsTest() { Start(NewBuilder().WithAnalytics("app", {.Loggers = {log}})); }

  // Runs the cases in order on the one SDK that the constructor started. The event id is the
  // trace, so two cases for the same event are told apart by their parameters.
  void Check(const std::vector<Case>& cases) {
    for (const auto& [send, eventId, expected] : cases) {
      SCOPED_TRACE(eventId);
      // Without this the second case would find two events in the log and fail the match for one.
      log->Events.clear();
      send();
      Settle();
      // The match is strict in number and order: a second event, a swapped pair or an extra
      // parameter fails. An empty expected list demands an event that carries no parameters.
      EXPECT_THAT(log->Events, ElementsAre(Pair(eventId, ElementsAreArray(expected))));
    }
  }

  const std::shared_ptr<EventLog> log = std::make_shared<EventLog>();
};

TEST_F(EconomyEventsTest, StoreEventsCarryTheirFieldsInFieldOrderAndLeaveDefaultsOut) {
  Store::AnalyticsSender sender(Services().Analytics, Services().Threading);
  const Store::Placement listing = Store::AnalyticsPlacement::StoreListing;
  // One item has properties and the other has none. The properties arrive as JSON text inside a
  // JSON string, so their quotes are escaped, and the missing ones arrive as the text "null". Both
  // items are sent with amount 1, though no amount is set here.
  const Store::Content granted{
      .Currencies = CurrencyAmounts{{"coins", 5}, {"gems", 2}},
      .Items = {{"hat", Store::Properties{{"colour", std::string("red")}}}, {"cap", std::nullopt}}};
  const Store::StoreContent catalogue{.Products = {{.Id = "hat"}, {.Id = "bike"}}};
  const std::string storeEvent = "catalog.modules.store.";

  // Defaults drop their parameter: an empty string, nullopt, false or zero leaves nothing behind,
  // while empty content still arrives as "{}". Of the costs gems 3 and coins 4 just the first,
  // gems 3, is sent. Arguments and parameters differ in order: ClaimProductOrderFailed takes the
  // code "E1" before the reason "gone", and the event lists the reason first. Some ids are also
  // spelled unlike their methods, as with IapFailed and "IAPStoreFailed".
  Check({
      {[&] { sender.BuyProductAttempted("hat", "u1", listing); },
       storeEvent + "BuyProductAttempted",
       {{"purchase_id", "u1"}, {"product_id", "hat"}, {"placement", "StoreListing"}}},
      {[&] { sender.BuyProductSucceeded(true, "hat", "u1", std::nullopt, ""); },
       storeEvent + "BuyProductSucceeded",
       {{"purchase_id", "u1"},
        {"order_id", "not_implemented"},
        {"product_id", "hat"},
        {"converted_currencies", "true"}}},
      {[&] { sender.BuyProductSucceeded(false, "hat", "u1", listing, "pack"); },
       storeEvent + "BuyProductSucceeded",
       {{"purchase_id", "u1"},
        {"order_id", "not_implemented"},
        {"product_id", "hat"},
        {"placement", "StoreListing"},
        {"suplimentary_iap_product_id", "pack"}}},
      {[&] { sender.BuyProductFailed("hat", "u1", std::nullopt, "why"); },
       storeEvent + "BuyProductFailed",
       {{"purchase_id", "u1"}, {"product_id", "hat"}, {"reason", "why"}}},
      {[&] { sender.StoreContentUpdated(catalogue); },
       storeEvent + "StoreContentUpdated",
       {{"product_ids", R"(["hat","bike"])"}}},
      {[&] { sender.StoreContentUpdated(Store::StoreContent()); }, storeEvent + "StoreContentUpdated", {}},
      {[&] { sender.PurchaseInfo("hat", "u1", "sku.hat", "t1", granted, {{"gems", 3}, {"coins", 4}}, 4.5); },
       storeEvent + "PurchaseInfo",
       {{"product_id", "hat"},
        {"purchase_id", "u1"},
        {"sku", "sku.hat"},
        {"transaction_id", "t1"},
        {"content", R"({"currencies":[{"currency_type":"coins","amount":5},{"currency_type":"gems","amount":2}],)"
                    R"("items":[{"item_id":"hat","amount":1,"custom_fields":"{\"colour\":\"red\"}"},)"
                    R"({"item_id":"cap","amount":1,"custom_fields":"null"}]})"},
        {"currency_cost", R"({"currency_type":"gems","amount":3})"},
        {"sku_reference_price", "4.5"}}},
      {[&] { sender.PurchaseInfo("hat", "u1", "", "", Store::Content(), {}, 0); },
       storeEvent + "PurchaseInfo",
       {{"product_id", "hat"}, {"purchase_id", "u1"}, {"content", "{}"}}},
      {[&] { sender.ClaimProductOrderStarted("o1", "sku.hat", "hat", "t1"); },
       storeEvent + "ClaimProductOrderStarted",
       {{"order_id", "o1"}, {"transaction_id", "t1"}, {"product_id", "hat"}, {"sku", "sku.hat"}}},
      {[&] { sender.ClaimProductOrderSucceeded("o1", "sku.hat", "hat", "t1"); },
       storeEvent + "ClaimProductOrderSucceeded",
       {{"order_id", "o1"}, {"transaction_id", "t1"}, {"product_id", "hat"}, {"sku", "sku.hat"}}},
      {[&] { sender.ClaimProductOrderFailed("o1", "sku.hat", "hat", "t1", "E1", "gone"); },
       storeEvent + "ClaimProductOrderFailed",
       {{"order_id", "o1"},
        {"transaction_id", "t1"},
        {"product_id", "hat"},
        {"sku", "sku.hat"},
        {"error_reason", "gone"},
        {"error_code", "E1"}}},
      {[&] { sender.BuyProductStarted("sku.hat", listing, "hat"); },
       storeEvent + "BuyProductStarted",
       {{"product_id", "hat"}, {"sku", "sku.hat"}, {"placement", "StoreListing"}}},
      {[&] { sender.ConcurrentIapNotAllowed("sku.hat", "hat"); },
       storeEvent + "ConcurrentIAPNotAllowed",
       {{"product_id", "hat"}, {"sku", "sku.hat"}}},
      {[&] { sender.CreateIntentionToBuySucceeded("sku.hat", "hat"); },
       storeEvent + "CreateIntentionToBuySucceeded",
       {{"product_id", "hat"}, {"sku", "sku.hat"}}},
      {[&] { sender.CreateIntentionToBuyFailed("sku.hat", "hat", "E2", "refused"); },
       storeEvent + "CreateIntentionToBuyFailed",
       {{"product_id", "hat"}, {"sku", "sku.hat"}, {"error_reason", "refused"}, {"error_code", "E2"}}},
      {[&] { sender.IapStarted("sku.hat", "hat", std::nullopt); },
       storeEvent + "IAPStarted",
       {{"product_id", "hat"}, {"sku", "sku.hat"}}},
      {[&] { sender.IapSucceeded("sku.hat", "hat", "t1"); },
       storeEvent + "IAPSucceeded",
       {{"product_id", "hat"}, {"sku", "sku.hat"}, {"transaction_id", "t1"}}},
      {[&] { sender.IapFailed("sku.hat", "hat", "", "E3", "cancelled"); },
       storeEvent + "IAPStoreFailed",
       {{"product_id", "hat"}, {"sku", "sku.hat"}, {"error_reason", "cancelled"}, {"error_code", "E3"}}},
      {[&] { sender.InitializeIap({"sku.hat", "sku.club"}); },
       storeEvent + "InitializeIAP",
       {{"skus", R"(["sku.hat","sku.club"])"}}},
      {[&] { sender.IapInitializationSucceeded(); }, storeEvent + "IAPInitializationSucceeded", {}},
      {[&] { sender.IapInitializationFailed("E4", "down"); },
       storeEvent + "IAPInitializationFailed",
       {{"error_reason", "down"}, {"error_code", "E4"}}},
  });
}

TEST_F(EconomyEventsTest, WalletEventsNestTheirTransactions) {
  Wallet::AnalyticsSender sender(Services().Analytics, Services().Threading);
  const std::string walletEvent = "catalog.modules.wallet.";

  // A transaction is one parameter that holds JSON text, and defaults are dropped inside it as
  // well: the spend of -1 gems with balance 0 and no kind keeps its type and amount alone. In the
  // conversion, 1 and 100 are the amounts spent and earned, 9 and 150 the balances left, and the
  // earned side comes first. The stars with a balance of 0 stay in the list without an amount,
  // while an empty list drops the whole parameter.
  Check({
      {[&] { sender.EarnCurrency("coins", 5, 55, "gift"); },
       walletEvent + "EarnCurrency",
       {{"earn_transaction", R"({"currency_type":"coins","amount":5,"balance":55,"kind":"gift"})"}}},
      {[&] { sender.SpendCurrency("gems", -1, 0, ""); },
       walletEvent + "SpendCurrency",
       {{"spend_transaction", R"({"currency_type":"gems","amount":-1})"}}},
      {[&] { sender.ConvertCurrency("gems", "coins", 1, 100, 9, 150, "swap"); },
       walletEvent + "ConvertCurrency",
       {{"earn_transaction", R"({"currency_type":"coins","amount":100,"balance":150,"kind":"swap"})"},
        {"spend_transaction", R"({"currency_type":"gems","amount":1,"balance":9,"kind":"swap"})"}}},
      {[&] { sender.CurrenciesBalance({{"gems", 9}, {"coins", 150}, {"stars", 0}}); },
       walletEvent + "CurrenciesBalance",
       {{"balances",
         R"([{"currency_type":"gems","amount":9},{"currency_type":"coins","amount":150},{"currency_type":"stars"}])"}}},
      {[&] { sender.CurrenciesBalance({}); }, walletEvent + "CurrenciesBalance", {}},
  });
}

}  // namespace
}  // namespace Testing
