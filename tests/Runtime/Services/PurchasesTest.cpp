/*
 * Checks the purchase service from the app's call through the simulated billing to the grant and
 * the final FinishTransaction. Billing calls and the app's callbacks both write into story, so a
 * test compares one list that shows their order across the two sides. Open comes before a
 * purchase, and Story and Outcomes let pending work settle and then empty the list. Restart
 * followed by Open stands for a new start of the app, which shows what was left unfinished. Some
 * tests swap the billing class for a silent one and send its messages by hand.
 */
#include <nlohmann/json.hpp>

#include "Runtime/Services/Purchases/Purchases.h"
#include "engine/storage/StoredSettings.h"
#include "tests/support/base/OutsideText.h"
#include "tests/support/sdk/RecordingAnalytics.h"
#include "tests/support/sdk/SdkTest.h"

namespace Testing {
namespace {

using namespace Corvana::Platform;
using namespace Corvana::Platform::Purchases;
using namespace testing;
using enum PurchaseErrorType;
using Device::Billing;

constexpr auto CacheKey = "com.platform.purchases.cache.products";
constexpr auto Catalogue = R"({"SandboxStore": [
  {"Sku": "coins", "Name": "Coins", "Price": "$1.50", "PriceMicros": 1500000, "CurrencyCode": "USD"},
  {"Sku": "no_ads", "Price": "$3"}, {"Sku": "monthly", "Price": "$5"}, {"Sku": "yearly", "Price": "$40"}]})";

class PurchasesTest : public SdkTest {
 protected:
  PurchasesTest() { UseSettings(Catalogue); }

  void UseSettings(std::string_view json) {
    settings = Engine::DeploymentSettings::Bundled().OverriddenBy(json);
    Restart();
  }

  void Build() {
    calls = phone->Billing->Called.Subscribe([this](const std::string& call) {
      // A call that starts with failingCall throws before it is recorded, as a Java exception
      // would, so it is missing from story.
      if (call.starts_with(failingCall)) throw Engine::JavaException("no activity");
      story.push_back(call);
    });
    platform = NewBuilder()
                   .WithPlayer(AccountId)
                   .WithAnalytics("app", {.CustomAnalytics = analytics})
                   .WithPurchases(options)
                   .Build();
  }

  void Listen() {
    pending = Client().PendingPurchaseSucceeded([this](const Purchase& purchase) { Grant("pending", purchase); });
  }

  /// Builds the SDK, listens as an app should, and waits until billing is ready.
  void Open() {
    Build();
    Listen();
    Settle();
    // The start-up calls are removed, so that a test's list begins with what it does itself.
    // Whatever was delivered during the start stays, which is what NextStart looks at.
    std::erase_if(
        story, [](const std::string& line) { return line.starts_with("Init") || line.starts_with("SetCustomPlayer"); });
  }

  void Buy(const std::string& sku = "coins", const Base::TextMap& metadata = {}) {
    Client().Buy(
        {sku, "shop", metadata}, [this](const Purchase& purchase) { Grant("bought", purchase); }, NoteFailure());
  }

  // Stands for an app that saves the goods. When it can't, it throws before noting anything, so a
  // line in story means that the grant went through.
  void Grant(std::string_view how, const Purchase& purchase) {
    if (!canSave) throw std::runtime_error("could not save");
    story.push_back(fmt::format("{} {}", how, purchase.Sku));
  }

  Callback<PurchaseError> NoteFailure() {
    return [this](const PurchaseError& error) { story.push_back(error.ToString()); };
  }

  /// What has happened since the last time, once everything is answered.
  std::vector<std::string> Story() {
    Settle();
    return std::exchange(story, {});
  }

  /// The same without the calls that start a purchase.
  std::vector<std::string> Outcomes() {
    auto lines = Story();
    // The prefixes also cover SetCustomPlayerId and BuySubscription, while Init and
    // FinishTransaction lines stay.
    std::erase_if(lines,
                  [](const std::string& line) { return line.starts_with("SetCustom") || line.starts_with("Buy"); });
    return lines;
  }

  std::vector<std::string> NextStart() {
    Restart();
    Open();
    return Story();
  }

  /// Replaces the billing class by one that answers nothing by itself.
  void UseSilentStore(const std::optional<std::string>& products = std::nullopt) {
    using Value = const Engine::JavaValue&;
    // Has to be registered before Open, so that Init reaches it. Init is answered at once with an
    // empty product update, while a purchase gets its answer only through Billing::Send. Its lines
    // read "finish coins" instead of "FinishTransaction(coins)", which tells the two stores apart.
    Engine::JavaBridge::Current().Register(
        "com.corvanaworks.platform_engine.services.purchases.BillingWrapper",
        Engine::JavaMembers()
            .Method("Init", [](Value, Value, Value, Value, Value) { Billing::Send("onProductsUpdateFinished", ""); })
            .Method("GetProductsList", [products] { return products; })
            .Method("SetCustomPlayerId", [](Value) {})
            .Method("SetCustomPayload", [](Value) {})
            .Method("BuyProduct", [](Value, Value, Value) {})
            .Method("RestorePurchases", [] {})
            .Method("FinishTransaction", [this](const std::string& sku) { story.push_back("finish " + sku); }));
  }

  IPurchases& Client() { return *platform->Purchases(); }

  PurchasesOptions options{.ProductConfigs = {{"coins", ProductType::ConsumableInAppPurchase},
                                              {"no_ads", ProductType::NonConsumableInAppPurchase},
                                              {"monthly", ProductType::Subscription},
                                              {"yearly", ProductType::Subscription}}};
  const std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  std::vector<std::string> story;
  // Compared as a prefix, so while nothing should fail it must be a word that no billing call
  // starts with. An empty text would make every call fail.
  std::string failingCall = "none";
  bool canSave = true;
  Base::Subscription calls;
  Base::Subscription pending;
};

TEST_F(PurchasesTest, BillingNeedsAnalytics) {
  Start(NewBuilder().WithPurchases(options));
  EXPECT_EQ(platform->Purchases(), nullptr);
}

TEST_F(PurchasesTest, InitializationConfiguresTheStoreAndReportsItsFlow) {
  std::vector<std::optional<PurchaseError>> results;
  options.PurchasesInitialized = Into(results);
  // The second entry for coins must be dropped with a warning: Init still gets coins once, and as
  // a consumable, as the first entry says.
  options.ProductConfigs.push_back({"coins", ProductType::Subscription});
  Build();
  EXPECT_THAT(Story(), ElementsAre("Init([coins no_ads monthly yearly], [coins], [], false)",
                                   "SetCustomPlayerId(" + AccountId + ")"));
  EXPECT_THAT(results, ElementsAre(std::nullopt));
  EXPECT_THAT(console.TakeWarnings(), Contains(HasSubstr("repeated SKU 'coins'")));
  EXPECT_THAT(analytics->Events, Contains(Pair("purchases:FlowEnd_InitializationSucceeded",
                                               ElementsAre(Key("purchasesFlowId"), Key("initStartTime"),
                                                           Key("initFinishTime"), Pair("totalElapsedTime", "40")))));

  // A second initialization is refused through both the callback passed here and the
  // PurchasesInitialized option, so results then holds a success followed by an error.
  dynamic_cast<IPurchasesInternal&>(Client()).Initialize(options, {"store"}, {}, NoteFailure());
  EXPECT_THAT(Story(), ElementsAre(StartsWith("AlreadyInitialized: ")));
  EXPECT_THAT(results, ElementsAre(std::nullopt, Optional(Field(&PurchaseError::Error, AlreadyInitialized))));
}

TEST_F(PurchasesTest, WithoutASandboxEverythingIsAnsweredWithAFailure) {
  UseSettings("{}");
  Open();
  EXPECT_THAT(
      console.TakeErrors(),
      Contains(
          "Purchases initialization failed. Error=ProductsRetrievalFailed: Billing is unavailable on this device."));
  Buy();
  Client().RestorePurchases({}, NoteFailure());
  // The failures come in the opposite order of the calls: the restore is refused for the missing
  // initialization before billing's answer to the purchase arrives.
  EXPECT_THAT(Outcomes(), ElementsAre("NotInitialized: The sdk was not initialized",
                                      "PaymentFailed: Billing is unavailable on this device."));
  EXPECT_EQ(Client().GetProductsList(), std::nullopt);
  EXPECT_THAT(analytics->Events,
              IsSupersetOf({Pair("purchases:FlowEnd_InitializationFailed",
                                 Contains(Pair("errorCode", "ProductsRetrievalFailed"))),
                            Pair("purchases:FlowStart_NotInitialized", Contains(Pair("method", "RestorePurchases")))}));
}

TEST_F(PurchasesTest, AMalformedSandboxSettingIsNamed) {
  // Two settings that are no list, an entry without a SKU, a SKU with a semicolon and a price in
  // micros that is no number. The semicolon matters because billing's messages separate their
  // fields with it.
  for (const auto* value : {"true", "{}", R"([{"Price": "$1"}])", R"([{"Sku": "a;b", "Price": "$1"}])",
                            R"([{"Sku": "a", "Price": "$1", "PriceMicros": "many"}])"}) {
    SCOPED_TRACE(value);
    // Doubled braces are literal to fmt, so the first value gives {"SandboxStore": true}.
    const auto bad =
        Engine::DeploymentSettings::Bundled().OverriddenBy(fmt::format(R"({{"SandboxStore": {}}})", value));
    EXPECT_THAT([&] { return Device::SandboxStore::Open(bad, std::nullopt); },
                ThrowsMessage<std::runtime_error>(HasSubstr("\"SandboxStore\"")));
  }
}

TEST_F(PurchasesTest, TheProductListIsKeptForTheNextStart) {
  // With only coins configured, the three other SKUs of the catalogue must not show up. The
  // 1500000 micros of coins become a price of 1.5.
  options.ProductConfigs.resize(1);
  const std::vector<Product> expected{{"coins", "Coins", "$1.50", 1.5f, "USD", ProductType::ConsumableInAppPurchase}};
  Open();
  EXPECT_EQ(Client().GetProductsList(), expected);
  EXPECT_EQ(
      Engine::StoredSettings::Current().GetText(CacheKey),
      R"([{"Sku":"coins","Name":"Coins","Price":"$1.50","PriceValue":1.5,"CurrencyCode":"USD","ProductType":0}])");

  Restart();
  // Nothing waits for billing here, so the list comes from the stored text. Damaging that text
  // therefore shows at once, and the list is then empty instead of absent.
  Build();
  EXPECT_EQ(Client().GetProductsList(), expected);
  Engine::StoredSettings::Current().Set(CacheKey, "[{");
  EXPECT_THAT(Client().GetProductsList(), Optional(IsEmpty()));
  EXPECT_THAT(console.TakeWarnings(), Contains(HasSubstr("damaged")));
}

TEST_F(PurchasesTest, BadProductEntriesAreLeftOut) {
  // Entries are split at bars and fields at semicolons. The first is kept although its price x
  // can't be read, which gives 0, and its extra field is ignored. B has a blank SKU, C has five
  // fields instead of six, D is not configured, and the last bar leaves an empty entry.
  UseSilentStore("A;coins;$1;USD;x;t;more|B; ;$1;USD;1;t|C;no_ads;$1;USD;1|D;other;$1;USD;1;t|");
  Open();
  EXPECT_THAT(Client().GetProductsList(), Optional(ElementsAre(Product{"coins", "A", "$1", 0, "USD"})));
}

TEST_F(PurchasesTest, APurchaseIsGrantedAndThenFinished) {
  Open();
  // The second round shows that a consumable can be bought again once it was finished. Metadata
  // with an empty name or an empty value is left out of the payload, and the rest keeps its order.
  for (int round = 0; round < 2; ++round) {
    Buy("coins", {{"b", "1"}, {"", "2"}, {"c", ""}, {"a", "3"}});
    EXPECT_THAT(Story(), ElementsAre("SetCustomPayload({b=1, a=3})", "BuyProduct(coins, shop)", "bought coins",
                                     "FinishTransaction(coins)"));
  }
  EXPECT_THAT(NextStart(), IsEmpty());
}

TEST_F(PurchasesTest, AnUnpaidPurchaseFailsOnceAndIsNotFinished) {
  Open();
  Buy("gems");
  EXPECT_THAT(Story(), ElementsAre(StartsWith("ProductNotLoaded: The SKU gems was not initialized.")));
  // A purchase that failed must not block the one after it, so both refusals happen in one running
  // SDK.
  for (const auto& [checkout, error] : {std::pair(Billing::Checkout::Cancel, "UserCanceled: "),
                                        std::pair(Billing::Checkout::Decline, "PaymentFailed: ")}) {
    phone->Billing->AtCheckout = checkout;
    Buy();
    EXPECT_THAT(Outcomes(), ElementsAre(StartsWith(error)));
  }
  // An empty list means that no payment was left behind for delivery at the next start.
  EXPECT_THAT(NextStart(), IsEmpty());
}

TEST_F(PurchasesTest, ALatePaymentArrivesAsPendingAndLeavesAnotherPurchaseWaiting) {
  Open();
  phone->Billing->AtCheckout = Billing::Checkout::PayLater;
  Buy();
  EXPECT_THAT(Outcomes(), ElementsAre(StartsWith("PurchasePending: ")));

  phone->Billing->AtCheckout = Billing::Checkout::Pay;
  Buy("no_ads");
  // The late payment for coins comes in while no_ads waits for its answer. It must go to the
  // pending handler and leave the callback of no_ads in place for its own payment.
  phone->Billing->CompleteLatePayments();
  EXPECT_THAT(Outcomes(),
              ElementsAre("pending coins", "FinishTransaction(coins)", "bought no_ads", "FinishTransaction(no_ads)"));
  EXPECT_THAT(NextStart(), IsEmpty());
}

TEST_F(PurchasesTest, ADoubleTapPaysAndGrantsOnce) {
  Open();
  Buy("coins", {{"tap", "1"}});
  Buy("coins", {{"tap", "2"}});
  // Read without settling: the second tap is refused within its own call, and neither its payload
  // nor a second BuyProduct reaches billing.
  EXPECT_THAT(story,
              ElementsAre("SetCustomPayload({tap=1})", "BuyProduct(coins, shop)", StartsWith("PaymentFailed: ")));
  story.clear();
  EXPECT_THAT(Story(), ElementsAre("bought coins", "FinishTransaction(coins)"));
}

TEST_F(PurchasesTest, ACallbackMayBuyAgain) {
  Open();
  phone->Billing->AtCheckout = Billing::Checkout::Cancel;
  // Three purchases of coins, the later two started inside a callback of the one before. The
  // cancelled one and the middle one note nothing themselves, so the first line is the finishing
  // of the middle one.
  Client().Buy({.Sku = "coins"}, Callback<Purchase>(), [this](const PurchaseError&) {
    phone->Billing->AtCheckout = Billing::Checkout::Pay;
    Client().Buy({.Sku = "coins"}, [this](const Purchase&) { Buy(); }, NoteFailure());
  });
  RunFrames(5);
  EXPECT_THAT(Outcomes(), ElementsAre("FinishTransaction(coins)", "bought coins", "FinishTransaction(coins)"));
}

TEST_F(PurchasesTest, AJavaCallThatThrowsFailsItsPurchaseAndNotTheNext) {
  Open();
  // The two calls that start a purchase fail in turn. Either way the waiting purchase must be
  // cleared, or the next Buy would be refused like a double tap.
  for (const auto* call : {"SetCustomPayload", "BuyProduct"}) {
    failingCall = call;
    Buy();
    EXPECT_THAT(Outcomes(), ElementsAre("PaymentFailed: no activity"));
  }
  failingCall = "none";
  Buy();
  EXPECT_THAT(Outcomes(), ElementsAre("bought coins", "FinishTransaction(coins)"));
}

TEST_F(PurchasesTest, WhatTheAppCouldNotSaveIsDeliveredAgainUntilItCan) {
  Open();
  canSave = false;
  Buy();
  // No FinishTransaction follows, because it would close a payment whose goods were not handed
  // over. Until it is finished, coins counts as owned and another purchase is refused.
  EXPECT_THAT(Outcomes(), ElementsAre("PurchasePending: The purchase was paid but not granted, and is delivered again "
                                      "at the next start: could not save"));
  Buy();
  EXPECT_THAT(Outcomes(), ElementsAre(StartsWith("ProductAlreadyOwned: ")));
  // The pending handler throws again during this start, so story stays empty, and the log names
  // the exception once.
  EXPECT_THAT(NextStart(), IsEmpty());
  EXPECT_THAT(console.TakeErrors(), Contains("Unhandled exception: could not save").Times(1));

  canSave = true;
  EXPECT_THAT(NextStart(), ElementsAre("pending coins", "FinishTransaction(coins)"));
  EXPECT_THAT(NextStart(), IsEmpty());
}

TEST_F(PurchasesTest, APaymentThatNobodyHearsStaysOpenForTheFirstHandler) {
  Open();
  Buy();
  RunFrames(1);  // Paid, but not yet delivered.
  story.clear();
  // Without a pending handler the payment is neither granted nor finished in either start. Only
  // Init remains in the list, since Outcomes removes the player call.
  for (int start = 0; start < 2; ++start) {
    Restart();
    Build();
    EXPECT_THAT(Outcomes(), ElementsAre(StartsWith("Init")));
  }
  Listen();
  EXPECT_THAT(story, ElementsAre("pending coins", "FinishTransaction(coins)"));
  Listen();
  // These are still the two lines of the first handler, as story was not emptied in between, so
  // the second handler is given nothing.
  EXPECT_THAT(Story(), SizeIs(2));
}

TEST_F(PurchasesTest, APurchaseUnderWayWhenTheSdkIsRebuiltIsGrantedOnceByTheNewOne) {
  for (const bool isOldOneHeld : {false, true}) {
    SCOPED_TRACE(isOldOneHeld);
    Restart();
    Open();
    Buy();
    platform->Dispose();
    // The app may still hold the disposed SDK or have let it go, and both must end alike. The old
    // purchase is told PurchasePending and the new SDK delivers the payment, so the grant happens
    // once and not through the old success callback.
    const auto old = isOldOneHeld ? platform : nullptr;
    platform.reset();
    Open();
    EXPECT_THAT(Outcomes(), AllOf(Contains(StartsWith("PurchasePending: ")).Times(1),
                                  Contains("pending coins").Times(1), Not(Contains("bought coins"))));
    EXPECT_THAT(NextStart(), IsEmpty());
  }
}

TEST_F(PurchasesTest, ACallbackMayDropTheSdk) {
  Open();
  // The callback drops the SDK that is calling it. The purchase must still be finished, since the
  // callback returned without an exception.
  Client().Buy({.Sku = "coins"}, [this](const Purchase&) { platform.reset(); }, NoteFailure());
  EXPECT_THAT(Outcomes(), ElementsAre("FinishTransaction(coins)"));
}

TEST_F(PurchasesTest, TheSandboxSellsNothingThatItCannotRecord) {
  Open();
  // Writes fail while this object lives. A sale that can't be recorded could not be delivered
  // after a restart, so it has to fail instead of being paid.
  const FailingDisk fullDisk;
  Buy();
  EXPECT_THAT(Outcomes(), ElementsAre(StartsWith("PaymentFailed: ")));
}

TEST_F(PurchasesTest, WhatIsOwnedIsRestoredExceptAReplacedSubscription) {
  Open();
  for (const auto& [sku, call] :
       {std::pair("no_ads", "BuyProduct(no_ads, x)"), std::pair("coins", "BuyProduct(coins, x)")}) {
    // The SKU to replace matters only for subscriptions: no_ads and coins go through plain
    // BuyProduct, while yearly below passes monthly on to BuySubscription.
    Client().BuyAndReplace({sku, "x", {}}, "monthly", Callback<Purchase>(), NoteFailure());
    EXPECT_THAT(Story(), Contains(call));
  }
  Buy("monthly");
  EXPECT_THAT(Story(), Contains("BuySubscription(monthly, shop, null)"));
  Client().BuyAndReplace({"yearly", "x", {}}, "monthly", Callback<Purchase>(), NoteFailure());
  EXPECT_THAT(Story(), Contains("BuySubscription(yearly, x, monthly)"));

  EXPECT_THAT(NextStart(), IsEmpty());
  std::vector<std::vector<Purchase>> restored;
  Client().RestorePurchases(Into(restored), NoteFailure());
  // Coins is missing because a consumable is used up once it is finished, and monthly because
  // yearly replaced it. The restored purchases are finished again.
  EXPECT_THAT(Story(), ElementsAre("RestorePurchases()", "FinishTransaction(no_ads)", "FinishTransaction(yearly)"));
  EXPECT_THAT(restored, ElementsAre(ElementsAre(Field(&Purchase::Sku, "no_ads"), Field(&Purchase::Sku, "yearly"))));
}

TEST_F(PurchasesTest, OddAnswersFailTheWaitingPurchaseAndFinishNothing) {
  UseSilentStore();
  Open();
  // The text before the first semicolon is taken as a code if it is a known one. NEW is not, so
  // its whole text is kept, and a third field such as "more" is dropped. A success needs a SKU and
  // an order: "coins" lacks the one and ";1" the other.
  for (const auto& [message, text, outcome] : std::vector<std::array<std::string, 3>>{
           {"onPurchaseError", "user_canceled;why;more", "UserCanceled: why"},
           {"onPurchaseError", "SUCCESS;odd", "PaymentFailed: odd"},
           {"onPurchaseError", "USER_CANCELED", "PaymentFailed: USER_CANCELED"},
           {"onPurchaseError", "NEW;thing", "PaymentFailed: NEW;thing"},
           {"onPurchaseSuccess", "coins", "PaymentFailed: The store's answer could not be read."},
           {"onPurchaseSuccess", ";1", "PaymentFailed: The store's answer could not be read."}}) {
    Buy();
    Billing::Send(message, text);
    // The repeated message finds no purchase waiting and must add nothing.
    Billing::Send(message, text);
    EXPECT_THAT(Story(), ElementsAre(outcome));
  }
}

TEST_F(PurchasesTest, BillingsWordsReachTheLogOnLinesOfOurs) {
  UseSilentStore(Base::JsonText({{{"Sku", "coins"}, {"Price", "x"}}}));
  Open();
  for (const auto& text : OutsideTexts()) {
    // A purchase waits before each of the three purchase messages, so that the outside text takes
    // the path of a real answer and not just that of a stray one.
    Buy();
    Billing::Send("onPurchaseSuccess", text);
    Buy();
    Billing::Send("onPurchaseError", "user_canceled;" + text);
    Buy();
    Billing::Send("onPurchaseError", text);
    Billing::Send("onPurchasesRestoreFinished", text);
    Billing::Send("onProductsUpdateFinished", text);
    Settle();
  }
  ExpectLinesOfOurs(console.TakeAll());
}

TEST_F(PurchasesTest, ARepeatedSuccessIsNotGrantedAgainNorTakenForTheNextPurchase) {
  UseSilentStore();
  Open();
  Buy();
  Billing::Send("onPurchaseSuccess", "coins;1");
  EXPECT_THAT(Story(), ElementsAre("bought coins", "finish coins"));
  Buy();
  // Order 1 arrives again while a new purchase of the same SKU waits. It is finished again without
  // a grant, and the new purchase keeps waiting for order 2.
  Billing::Send("onPurchaseSuccess", "coins;1");
  Billing::Send("onPurchaseSuccess", "coins;2");
  EXPECT_THAT(Story(), ElementsAre("finish coins", "bought coins", "finish coins"));
}

TEST_F(PurchasesTest, APaymentComesWithItsPayloadAndAnotherOfItsSkuIsNotTakenForTheWaitingOne) {
  UseSilentStore();
  Open();
  const auto order = [](const Purchase& purchase) {
    const std::string* const id = purchase.Payload.Find("order");
    return fmt::format("{} {}", purchase.OrderId, id ? *id : "-");
  };
  const auto pendingPayment = Client().PendingPurchaseSucceeded(
      [&](const Purchase& purchase) { story.push_back("pending " + order(purchase)); });
  const auto buy = [&](const std::string& id) {
    Client().Buy(
        {"coins", "shop", {{"order", id}}},
        [&](const Purchase& purchase) { story.push_back("bought " + order(purchase)); }, NoteFailure());
  };

  // Order 2 carries another payload than the waiting purchase, so both pending handlers get it,
  // the one from Open first, and it is finished once. The payload of order 1 holds a semicolon
  // itself, so only the first two semicolons of a message may separate fields.
  buy("a;1");
  Billing::Send("onPurchaseSuccess", R"(coins;2;{"order": "b"})");
  Billing::Send("onPurchaseSuccess", R"(coins;1;{"order": "a;1"})");
  EXPECT_THAT(Story(), ElementsAre("pending coins", "pending 2 b", "finish coins", "bought 1 a;1", "finish coins"));

  // An older store gives no payload back, and one that can't be read counts as none.
  for (const std::string answer : {"coins;3", "coins;4;{oops"}) {
    // Without a readable payload the SKU alone decides, and the waiting purchase is granted.
    buy("c");
    Billing::Send("onPurchaseSuccess", answer);
    EXPECT_THAT(Story(), ElementsAre(StartsWith("bought "), "finish coins"));
  }
}

TEST_F(PurchasesTest, TheSandboxGivesThePayloadBackAndReadsBooksWithoutOne) {
  Open();
  phone->Billing->AtCheckout = Billing::Checkout::PayLater;
  Buy("coins", {{"order", "a"}});
  EXPECT_THAT(Outcomes(), ElementsAre(StartsWith("PurchasePending: ")));
  std::optional<Purchase> paid;
  const auto late = Client().PendingPurchaseSucceeded([&paid](const Purchase& purchase) { paid = purchase; });
  phone->Billing->CompleteLatePayments();
  std::ignore = Story();
  ASSERT_TRUE(paid);
  EXPECT_EQ(paid->Payload, (Base::TextMap{{"order", "a"}}));

  // An order that an older version kept.
  Restart();
  // The record has no payload entry. The order must still be delivered as pending and then
  // finished.
  Base::ReplaceFile(dataFolder.Path() / "Device" / "sandbox_store.json",
                    R"([{"Sku": "coins", "OrderId": "old", "State": 1, "ReplacedSku": null}])");
  Restart();
  Open();
  EXPECT_THAT(Story(), ElementsAre("pending coins", "FinishTransaction(coins)"));
}

TEST_F(PurchasesTest, AFailedRestoreStillFinishesWhatItNames) {
  UseSilentStore();
  Open();
  const std::string failure = "PurchaseRestoreFailed: Failed to restore purchases";
  // The failed restore names a and b, which are not even configured, and both are finished after
  // the failure is told. A text that is no JSON gives the same failure and finishes nothing.
  Client().RestorePurchases({}, NoteFailure());
  Billing::Send("onPurchasesRestoreFinished", R"({"Success":false,"RestoredPurchases":[{"Sku":"a"},{"Sku":"b"}]})");
  EXPECT_THAT(Story(), ElementsAre(failure, "finish a", "finish b"));
  Client().RestorePurchases({}, NoteFailure());
  Billing::Send("onPurchasesRestoreFinished", "<html>");
  EXPECT_THAT(Story(), ElementsAre(failure));
}

}  // namespace
}  // namespace Testing
