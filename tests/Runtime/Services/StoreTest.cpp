/*
 * Runs the store against a scripted service, a sandbox phone store and a data folder on disk, and
 * compares the ordered list of what happened with what is expected. The fixture is itself the
 * giver, the converter and the hooks that the store calls, and its notes land in one story with
 * the analytics events and billing calls. Taking that story also lets queued work run, so two
 * purchases started with no Story() or Outcomes() between them overlap. Gifts are counted in the
 * stored settings, which lets the kill tests compare what a dead run had saved with what the next
 * start gives. A new run goes Restart() or StartOn(), then the scripted answers, then a start such
 * as Open(), and then the purchases.
 */
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "API/Store/Errors.h"
#include "Runtime/Core/Identification/IPlatformIdentificationInternal.h"
#include "Runtime/Core/Networking/IPlatformNetworkingInternal.h"
#include "Runtime/Services/Store/Handlers/StoreConfigurationHandler.h"
#include "Runtime/Services/Store/Store.h"
#include "Runtime/Services/Store/StoreCheats.h"
#include "Runtime/Services/Wallet/Wallet.h"
#include "base/Files.h"
#include "device/SandboxStore.h"
#include "engine/loop/MainThread.h"
#include "engine/storage/StoredSettings.h"
#include "tests/support/sdk/EconomyTest.h"

namespace Testing {
namespace {

using namespace Corvana::Platform;
using namespace Corvana::Platform::Store;
using namespace testing;

// The scripted service looks up its answer by this text, the method and path with a space between.
// A route that is given several answers uses them in turn and then repeats the last: Http(409),
// Http(200) refuses the first request and accepts the second and those after it.
constexpr auto ContentRoute = "GET /v1/store-content";
constexpr auto BuyRoute = "POST /v1/products/buy";
constexpr auto ConvertRoute = "POST /v1/wallet/convert";
constexpr auto IntentionRoute = "POST /v1/purchase-intentions";
constexpr auto ClaimRoute = "PUT /v1/orders/iap/claim";
constexpr auto PendingRoute = "GET /v1/orders/pending";

constexpr auto Settings =
    R"({"StoreWebhookCredential": "c2VjcmV0", "SandboxStore": [{"Sku": "sku.pack", "Price": "$5"}]})";
// The prices are chosen against a starting purse of 10 gems and 50 coins. "hat" (20) is
// affordable, "bike" (300) lacks 250 coins that 3 gems can buy, and "yacht" (2000) lacks 1950,
// which would take 20 gems and so needs a top-up. "moon" costs a currency that can't be converted
// to, "pack" is paid with real money, and "club" is a real-money product that is also listed as a
// subscription.
constexpr auto Catalogue = R"({"storeContent": {
  "productSkus": [{"sku": "sku.pack", "referencePrice": 5}, {"sku": "sku.club", "nonConsumable": true}],
  "subscriptionSkus": [{"sku": "sku.club"}, {}], "sections": [], "refundConversion": {"currency": "gems", "realMoneyValue": 2},
  "products": [
    {"id": "hat", "price": {"currencies": {"coins": 20}}, "content": {}, "isSupplyLimited": true, "supply": 1},
    {"id": "bike", "price": {"currencies": {"coins": 300}}, "content": {}},
    {"id": "yacht", "price": {"currencies": {"coins": 2000}}, "content": {}},
    {"id": "moon", "price": {"currencies": {"stars": 1}}, "content": {}},
    {"id": "pack", "price": {"sku": "sku.pack"}, "content": {"currencies": {"coins": 5000}}},
    {"id": "club", "price": {"sku": "sku.club"}, "content": {}}]}})";
/// One price point sold as two offers.
constexpr auto SharedSkuCatalogue = R"({"storeContent": {
  "productSkus": [{"sku": "sku.pack", "referencePrice": 5}], "sections": [], "refundConversion": {},
  "products": [
    {"id": "few", "price": {"sku": "sku.pack"}, "content": {"currencies": {"coins": 1}}},
    {"id": "many", "price": {"sku": "sku.pack"}, "content": {"currencies": {"coins": 5000}}}]}})";
/// Two price points.
constexpr auto TwoSkuCatalogue = R"({"storeContent": {
  "productSkus": [{"sku": "sku.pack", "referencePrice": 5}, {"sku": "sku.chip", "referencePrice": 1}], "sections": [],
  "refundConversion": {},
  "products": [
    {"id": "pack", "price": {"sku": "sku.pack"}, "content": {"currencies": {"coins": 5000}}},
    {"id": "chip", "price": {"sku": "sku.chip"}, "content": {"currencies": {"coins": 1}}}]}})";
constexpr auto EmptyCatalogue =
    R"({"storeContent": {"productSkus": [], "sections": [], "products": [], "refundConversion": {}}})";
// No product in the catalogues contains an item called "receipt", so the line "=> receipt" shows
// that the buyer was handed the content of the service's answer and not the catalogue's.
constexpr auto Granted = R"({"content": {"items": [{"itemInfoId": "receipt"}]}})";
// Four orders: "m" is a metagame order, "neither" has no order of either kind, and "a" and "b" are
// two separate payments for the same product.
constexpr auto Orders = R"({"orders": [{"id": "m", "metagameOrder": {}}, {"id": "neither"},
  {"id": "a", "productId": "pack", "iapOrder": {"transactionId": "t1"}},
  {"id": "b", "productId": "pack", "iapOrder": {"transactionId": "t2"}}]})";

/// The app's side of every extension point but the charger. It converts through the wallet, and pays with gems.
class StoreTest : public EconomyTest,
                  IContentGiver,
                  ICurrencyConverter,
                  IConversionConfirmationHook,
                  ICallIapToAcquireCurrencyHook {
 protected:
  StoreTest() {
    // Replaced before Restart(), so that the run which begins there has the sandbox's SKU. Tests
    // that change the settings keep the same order.
    settings = settings.OverriddenBy(Settings);
    Restart();
    ScriptSuccess();
  }

  // Puts the successful answer back on each route used by an ordinary purchase. A later On() for a
  // route replaces its answer, so a test calls this first and then scripts its failures; the other
  // way round its failures would be lost.
  void ScriptSuccess() {
    backEnd.On("GET /v1/wallet/init", WalletInitAnswer());
    backEnd.On(ContentRoute, Http(200, Catalogue));
    backEnd.On(BuyRoute, Http(200, Granted));
    backEnd.On(ConvertRoute, BalanceAnswer(7, 300));
    backEnd.On(IntentionRoute, Http(200));
    backEnd.On(ClaimRoute, Http(200, Granted));
    backEnd.On(PendingRoute, Http(200, Orders));
  }

  // Starts the SDK with the wallet and this fixture's store options, and returns the story of the
  // start. It can be called again after each Restart(), and then listens to the billing of the
  // phone that runs now.
  Lines Open() {
    Start(WalletBuilder().WithStore(options));
    Lines start = Story();
    // Added once the start is over, so Init and the other billing calls of a normal start are in
    // neither the returned lines nor later stories. A start that only succeeds at a later sign-in
    // does show them.
    calls = phone->Billing->Called.Subscribe([this](const std::string& call) {
      // The payload is kept aside because it holds the account's ID and other text that the exact
      // story comparisons would have to spell out.
      if (!call.starts_with("SetCustomPayload")) return Note(call);
      payload = call;
    });
    return start;
  }

  void Buy(const std::string& id) { platform->Store()->Buy({id, AnalyticsPlacement::StoreListing}, bought, failed); }

  void Claim() {
    platform->Store()->ClaimPendingOrders(
        [this](const auto& orders) { Note(fmt::format("=> claimed {}", orders.size())); }, failed);
  }

  // Both counters live in the file where the SDK keeps its own records, so a copy of the data
  // folder tells how many gifts a run had saved at the moment of the copy.
  static constexpr std::string_view GiftsKey = "Gifts";
  static constexpr std::string_view GiftedCoinsKey = "GiftedCoins";
  /// How many times the app was given content, as the disk holds it.
  static int Gifts() { return Engine::StoredSettings::Current().GetInteger(GiftsKey).value_or(0); }
  /// The coins of all those contents.
  static int GiftedCoins() { return Engine::StoredSettings::Current().GetInteger(GiftedCoinsKey).value_or(0); }

  /// The story's callbacks alone.
  Lines Outcomes() {
    // This takes the whole story, not only the lines returned, so the events of the same purchase
    // can't be read afterwards. Parameter() still finds an event's values.
    Lines lines = Story();
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with("=>"); });
    return lines;
  }

  /// Starts again on these contents of the data folder, with nothing running in between, as after a kill.
  void StartOn(const std::filesystem::path& contents, std::string_view catalogue) {
    namespace fs = std::filesystem;
    // Everything that runs is dropped before the folder is emptied, so nothing of the old run can
    // write into the new contents. The folder is emptied before the copy, so `contents` must be a
    // folder other than the data folder.
    platform.reset();
    application.reset();
    phone.reset();
    for (const auto& entry : fs::directory_iterator(dataFolder.Path())) fs::remove_all(entry.path());
    fs::copy(contents, dataFolder.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    EngineTest::Restart();
    // The phone is made after the copy, so its sandbox store begins with the orders in the copied
    // books.
    phone.emplace();
    ScriptSuccess();
    // This comes after ScriptSuccess(), which would otherwise put the default catalogue back.
    backEnd.On(ContentRoute, Http(200, std::string(catalogue)));
    Open();
  }

  // Where the sandbox phone store keeps its orders, seen from any copy of the data folder. The
  // tests swap or empty this one file to make the phone's store and the game disagree about a
  // transaction.
  static std::filesystem::path Books(const std::filesystem::path& folder) {
    return folder / "Device" / "sandbox_store.json";
  }

  /// The phone's store in the folder holds an order of the SKU in that state, or, without one, in another than
  /// awaiting its payment.
  static bool HoldsOrder(const std::filesystem::path& folder, std::string_view sku,
                         std::optional<Device::SandboxStore::OrderState> state = std::nullopt) {
    using Orders = std::vector<Device::SandboxStore::Order>;
    Orders orders;
    try {
      // A folder without the file counts as one without orders, since a run can die before the
      // first order is written.
      orders = Base::FromJsonText<Orders>(Base::ReadFile(Books(folder)).value_or("[]"));
    } catch (const Base::JsonError&) {  // NOLINT(bugprone-empty-catch): books cut short hold nothing.
    }
    return std::ranges::any_of(orders, [&](const Device::SandboxStore::Order& order) {
      // An empty SKU matches orders of any SKU. With no state given, an order awaiting its payment
      // doesn't count, so the plain call means "holds something that was paid for".
      return (sku.empty() || order.Sku == sku) &&
             (state ? order.State == *state : order.State != Device::SandboxStore::OrderState::AwaitingPayment);
    });
  }

  /// Buys the product from the data folder `before`, with the process dying at the first step of saving, then at the
  /// second, and so on until it lives. Each time the next start gives each paid purchase once, finishes every
  /// transaction, and gives the product's coins; `then` runs after it. At `Checkout::PayLater` the purchase is left
  /// pending and its payment then completes, all within the steps.
  void KillAtEachStepOfBuying(const std::string& product, std::string_view catalogue,
                              const std::filesystem::path& before, const std::function<void()>& then = {},
                              Device::Billing::Checkout checkout = Device::Billing::Checkout::Pay) {
    namespace fs = std::filesystem;
    const auto startOn = [this, catalogue](const fs::path& contents) { StartOn(contents, catalogue); };
    // What the disk in the folder holds under the key; a file cut short holds nothing.
    const auto storedOn = [](const fs::path& folder, std::string_view key) {
      // With exceptions off, text that isn't JSON gives a discarded value, which is no object, so
      // a missing or half-written file reads as 0 instead of ending the test.
      const auto stored = nlohmann::json::parse(Base::ReadFile(folder / Engine::StoredSettings::FileName).value_or(""),
                                                nullptr, /*allow_exceptions=*/false);
      return stored.is_object() ? stored.value(key, 0) : 0;
    };
    const auto giftsOn = [&storedOn](const fs::path& folder) { return storedOn(folder, GiftsKey); };
    startOn(before);
    // This first start only looks the product up. The product must have a SKU and coins in its
    // content: the SKU picks its orders out of the phone's books, and the coins are what a
    // successful delivery adds.
    const SharedStoreContent content = platform->Store()->GetStoreContent();
    const auto sold = std::ranges::find(content->Products, product, &Product::Id);
    ASSERT_NE(sold, content->Products.end());
    const std::string sku = sold->Price.Sku.value_or("");
    const int coins = static_cast<int>(*sold->Content.Currencies->Find("coins"));
    // A start finds the transactions left open before and gives none of them again.
    const int giftsBefore = giftsOn(before);
    const int coinsBefore = storedOn(before, GiftedCoinsKey);
    // The start just made must have added no gift. For a folder with an unfinished transaction
    // among 41 deliveries, both counts are 41.
    EXPECT_EQ(Gifts(), giftsBefore);

    // Each round allows one more step of saving than the last, beginning with none, and starts
    // from the same folder. The loop ends at the first round in which the disk doesn't fail, so it
    // covers the whole purchase however many steps that takes.
    for (int steps = 0;; ++steps) {
      SCOPED_TRACE(fmt::format("{} after {} steps", product, steps));
      startOn(before);
      std::vector<bool> giftsAtFinish;
      // Watches the moment at which the transaction is finished. By then the gift has to be on the
      // disk, not just in memory: once the phone's store forgets the payment, a kill would leave
      // nothing to give it from.
      const auto finishes = phone->Billing->Called.Subscribe([&](const std::string& call) {
        if (call == fmt::format("FinishTransaction({})", sku)) {
          giftsAtFinish.push_back(giftsOn(dataFolder.Path()) == giftsBefore + 1);
        }
      });
      const TemporaryFolder wreck;
      bool hasDied = false;
      {
        // The disk works for `steps` steps and then fails, and `wreck` receives what the disk held
        // at that point. The run itself goes on in memory, but from here on only the wreck counts,
        // as after a real kill.
        const FailingDisk disk(steps, dataFolder.Path(), wreck.Path());
        phone->Billing->AtCheckout = checkout;
        Buy(product);
        std::ignore = Story();
        // For a purchase that is paid at once, the next lines change nothing. For PayLater they
        // bring in the payment while the failing disk is still in place, so the delivery of a late
        // payment is cut short at each step too.
        phone->Billing->AtCheckout = Device::Billing::Checkout::Pay;
        phone->Billing->CompleteLatePayments();
        std::ignore = Story();
        hasDied = disk.HasFailed();
      }
      std::ignore = console.TakeErrors();
      // Holds for an empty list too, as in a round that dies before the transaction is finished.
      EXPECT_THAT(giftsAtFinish, Each(true));
      if (!hasDied) {
        // Guards the loop itself: a disk that didn't count steps would end it in the first round
        // with nothing tested.
        EXPECT_GT(steps, 10);
        EXPECT_EQ(Gifts(), giftsBefore + 1);
        EXPECT_EQ(GiftedCoins(), coinsBefore + coins);
        break;
      }

      // Two traces of a payment can be left. Either the phone's books still hold the paid order,
      // or the gift was already saved and the order may be finished and gone. With neither, the
      // player hasn't paid and the next start must give nothing.
      const bool isPaid = HoldsOrder(wreck.Path(), sku) || giftsOn(wreck.Path()) == giftsBefore + 1;
      startOn(wreck.Path());
      std::ignore = Story();
      EXPECT_EQ(Gifts(), giftsBefore + (isPaid ? 1 : 0));
      EXPECT_EQ(GiftedCoins(), coinsBefore + (isPaid ? coins : 0));
      // The empty SKU makes this look at orders of any product, so transactions that were open in
      // `before` must be finished as well.
      EXPECT_FALSE(HoldsOrder(dataFolder.Path(), "")) << "a paid transaction left open";
      if (isPaid) EXPECT_THAT(backEnd.RequestsTo(ClaimRoute), Not(IsEmpty()));
      // A record that can't be read is set aside under a name with this ending. None may appear,
      // so a kill in the middle of a save must leave the earlier file readable.
      EXPECT_THAT(dataFolder.Files(), Not(Contains(EndsWith(".damaged"))));
      if (then) then();
      std::ignore = console.TakeErrors();
    }
  }

  // Points to the fixture without owning it, so the options can't delete it. It is declared before
  // `options`, whose initializers use it.
  const std::shared_ptr<StoreTest> self{std::shared_ptr<void>(), this};
  // The interfaces are private bases, so a plain shared_ptr<StoreTest> wouldn't convert to them.
  // Passing `this` beside `self` makes the conversion here, inside the class, where the bases are
  // accessible.
  StoreOptions options{.ContentGiver = {self, this},
                       .CurrencyConverter = {self, this},
                       .CallIapToAcquireCurrencyHook = {self, this},
                       .ConversionConfirmationHook = {self, this},
                       .StoreInitialized = [this](const IStore* store, const auto& error) {
                         Note(fmt::format("{}: {}", store ? "store" : "no store", error ? error->Code : "ready"));
                       }};
  const Callback<Content> bought = [this](const Content& content) { Note("=> " + content.Items.at(0).ItemInfoId); };
  const Callback<Error> failed = [this](const Error& error) { Note("=> " + error.Code); };
  /// What the player does when asked to convert.
  std::function<void(Callback<>, Callback<>)> answer = [](const auto& accept, const auto& reject) {
    accept();
    reject();
  };
  bool canGive = true;
  /// How many more contents the giver can save.
  int giftsLeft = std::numeric_limits<int>::max();
  /// The disk fails from the moment the giver has saved, with something changed since.
  bool failsDiskAfterGift = false;
  // Set by Give() while a purchase runs. The test resets it afterwards to get a working disk back
  // before the next start.
  std::optional<FailingDisk> failingDisk;
  std::string payload;

 private:
  /// As a game would: saved before it returns.
  void Give(IReadOnlyContent& content) override {
    // The giver reports failure by throwing. With giftsLeft at 1 the first call passes and leaves
    // 0, and the second throws. While canGive is false the count isn't touched, because the left
    // side already decides.
    if (!canGive || giftsLeft-- <= 0) throw std::runtime_error("could not save");
    Note("give");
    auto& stored = Engine::StoredSettings::Current();
    stored.Set(GiftsKey, Gifts() + 1);
    const std::int64_t* const coins = content.Currencies ? content.Currencies->Find("coins") : nullptr;
    stored.Set(GiftedCoinsKey, GiftedCoins() + static_cast<int>(coins ? *coins : 0));
    // A save that fails throws before the wallet is touched, so the balance doesn't show coins of
    // a gift that was reported as failed.
    if (!stored.Flush()) throw std::runtime_error("could not save");
    if (content.Currencies) platform->Wallet()->AddFunds({"store", *content.Currencies}, {}, {});
    if (failsDiskAfterGift) {
      // Changes a setting so that the next save has something to write. Without it the store's
      // save after the gift could succeed without using the disk that now fails.
      stored.Set("AfterTheGift", true);
      failingDisk.emplace();
    }
  }

  void ConversionConfirmationHook(const std::vector<ConversionPair>& pairs, Callback<> accept,
                                  Callback<> reject) override {
    // Only the first pair is noted. The purchases here lack a single currency, such as 3(gems) ->
    // 250(coins) for "bike".
    Note("confirm " + pairs.at(0).ToString());
    answer(accept, reject);
  }

  void CallIapToAcquireCurrencyHook(const CurrencyAmounts& missing, Callback<std::string> success,
                                    Callback<Error>) override {
    Note(fmt::format("top up {} {}", missing.begin()->second, missing.begin()->first));
    // The top-up is "pack" whatever is missing. For "yacht" 10 gems are missing, yet the pack's
    // 5000 coins pay the price directly, so no gem is spent.
    success("pack");
  }

  // The converter is made anew for each call from the wallet of the platform that runs now, so it
  // stays right when a test restarts the SDK.
  std::shared_ptr<ICurrencyConverter> Gems() const {
    return static_cast<Wallet::Wallet&>(*platform->Wallet()).CreateCurrencyConverter("gems");
  }
  bool ExistsConversionsTo(const Lines& types) const override { return Gems()->ExistsConversionsTo(types); }
  CurrencyAmounts MissingCurrencies(const CurrencyAmounts& all) const override {
    return Gems()->MissingCurrencies(all);
  }
  CurrencyAmounts GetConversionCosts(const CurrencyAmounts& all) const override {
    return Gems()->GetConversionCosts(all);
  }
  std::vector<ConversionPair> GetConversionPairs(const CurrencyAmounts& all) const override {
    return Gems()->GetConversionPairs(all);
  }
  void ConvertCurrencies(const std::vector<ConversionPair>& pairs, Callback<> success, Callback<> failure) override {
    Gems()->ConvertCurrencies(pairs, success, failure);
  }

  // Keeps Open()'s listener alive. Each Open() replaces it with one on the current phone.
  Base::Subscription calls;
};

TEST_F(StoreTest, StartsBillingWithItsCatalogueAndKeepsThePrices) {
  // Listens from before the start, since Open() only begins to listen after it and would miss
  // Init.
  const auto watch = phone->Billing->Called.Subscribe([this](const std::string& call) {
    if (call.starts_with("Init")) Note(call);
  });
  Start(WalletBuilder().WithStore(options).WithPurchases({}));
  // The first list has both SKUs of the catalogue. The second leaves out sku.club, which the
  // catalogue marks as nonConsumable.
  EXPECT_THAT(Story(), ElementsAre("wallet: ready", "StoreContentUpdated",
                                   "Init([sku.pack sku.club], [sku.pack], [store], false)", "store: ready"));
  EXPECT_THAT(Parameter("PlatformSDKInitialized", "enabled_services"), EndsWith("Wallet;Store;Purchases"));

  platform->Store()->RequestStoreContent({}, failed);
  EXPECT_THAT(Story(), ElementsAre("StoreContentUpdated"));
  const auto content = platform->Store()->GetStoreContent();
  // The price comes from the phone's store, at its Init. A catalogue loaded again has new
  // products, and they must carry that price without a second Init.
  EXPECT_EQ(content->Products.at(4).LocalizedPrice.value().FormattedPrice, "$5");
  EXPECT_TRUE(content->Products.at(0).IsSubscription) << "a currency product beside an entry without a SKU";
  EXPECT_FALSE(content->Products.at(4).IsSubscription);
}

TEST_F(StoreTest, TheCatalogueKeepsWhatTheServiceSent) {
  // The same SKU is listed twice, with different values in each entry, to show which of them is
  // used where.
  backEnd.On(ContentRoute, Http(200, R"({"storeContent": {"sections": [{"id": "s", "metadata": {"n": null}}],
    "productSkus": [{"sku": "sku.pack", "referencePrice": 1, "fallbackPrice": "$1"},
                    {"sku": "sku.pack", "referencePrice": 4.99, "fallbackPrice": "4,99 EUR", "nonConsumable": true}],
    "refundConversion": {"currency": "gems", "realMoneyValue": 0.1},
    "products": [
      {"id": "pack", "type": "bundle", "price": {"sku": "sku.pack"}, "sectionIds": ["s"],
       "metadata": {"rank": 2, "tags": ["new"], "off": false, "gone": null},
       "content": {"items": [{"itemInfoId": "hat", "customFields": {"colour": "red"}}]},
       "availabilityStartTime": "2030-01-02T03:04:05+02:00", "initialSupply": 9, "supply": 4},
      {"id": "lost", "price": {"sku": "sku.lost"}, "content": {}}]}})"));
  Open();
  const SharedStoreContent content = platform->Store()->GetStoreContent();
  // One entry is left for the repeated SKU, and it has the values of the later one: 4.99, "4,99
  // EUR" and nonConsumable.
  ASSERT_THAT(content->ProductSkus, SizeIs(1));
  const ProductSku& sku = *content->ProductSkus.Find("sku.pack");
  EXPECT_EQ(sku.Price, "4.99");
  // The number passes through a float, so it equals 4.99f widened to double and not the literal
  // 4.99. The text in Price stays "4.99".
  EXPECT_EQ(sku.ReferencePrice, static_cast<double>(4.99f));
  EXPECT_EQ(sku.Fallback, "4,99 EUR");
  EXPECT_TRUE(sku.IsNonConsumable);
  EXPECT_EQ(content->RefundConversion.RealMoneyValue, static_cast<double>(0.1f));
  EXPECT_EQ(Base::ToJsonText(content->Sections.at(0).Metadata), R"({"n":null})");

  const Product& pack = content->Products.at(0);
  // Unlike the SKU list, the product takes its fallback price from the first entry of its SKU,
  // "$1".
  EXPECT_EQ(pack.FallbackPrice, "$1");
  EXPECT_FALSE(pack.IsSubscription);
  EXPECT_EQ(pack.Type, "bundle");
  EXPECT_THAT(pack.SectionIds, ElementsAre("s"));
  EXPECT_EQ(Base::ToJsonText(pack.Metadata), R"({"rank":2,"tags":["new"],"off":false,"gone":null})");
  EXPECT_EQ(Base::ToJsonText(pack.Content.Items.at(0).CustomFields), R"({"colour":"red"})");
  EXPECT_FALSE(pack.Content.Currencies);
  // The time was sent with an offset of two hours, so 03:04:05+02:00 is 01:04:05 UTC. A time that
  // wasn't sent stays a default DateTime.
  EXPECT_EQ(pack.AvailabilityStart, Base::DateTime::Utc({2030, 1, 2, 1, 4, 5}));
  EXPECT_EQ(pack.AvailabilityEnd, Base::DateTime());
  EXPECT_EQ(std::pair(pack.InitialSupply, pack.Supply), std::pair(9, 4));

  const Product& lost = content->Products.at(1);
  // Its SKU is in no entry of the list. The product is still kept, just without a fallback price.
  EXPECT_EQ(lost.FallbackPrice, std::nullopt);
  EXPECT_EQ(lost.AvailabilityStart, Base::DateTime());
}

TEST_F(StoreTest, AProductIsASubscriptionWhenASubscriptionEntryHasItsSkuOrBothHaveNone) {
  struct Case {
    std::string Name;
    std::string SubscriptionSkus;
    std::string Price;
    bool IsSubscription;
  };
  const std::vector<Case> cases{
      {"a real-money product listed", R"([{"sku": "sku.club"}])", R"({"sku": "sku.club"})", true},
      {"a real-money product not listed", R"([{"sku": "sku.club"}, {}])", R"({"sku": "sku.pack"})", false},
      {"a currency product beside an entry without a SKU", R"([{"sku": "sku.club"}, {}])",
       R"({"currencies": {"coins": 1}})", true},
      {"a currency product beside an entry of a null SKU", R"([{"sku": null}])", R"({"currencies": {"coins": 1}})",
       true},
      {"a currency product beside entries with SKUs", R"([{"sku": "sku.club"}, {"sku": ""}])",
       R"({"currencies": {"coins": 1}})", false},
      {"a currency product without subscription entries", "[]", R"({"currencies": {"coins": 1}})", false},
  };
  Open();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    // Braces are doubled for fmt, which turns each pair into one. The two single pairs take the
    // subscription entries and the price of the case.
    backEnd.On(ContentRoute, Http(200, fmt::format(R"({{"storeContent": {{"productSkus": [], "sections": [],
      "refundConversion": {{}}, "subscriptionSkus": {},
      "products": [{{"id": "p", "price": {}, "content": {{}}}}]}}}})",
                                                   test.SubscriptionSkus, test.Price)));
    // The catalogue is loaded again within one run, so each case also shows that the flag is
    // worked out anew from the latest answer.
    platform->Store()->RequestStoreContent({}, failed);
    EXPECT_THAT(Story(), ElementsAre("StoreContentUpdated"));
    EXPECT_EQ(platform->Store()->GetStoreContent()->Products.at(0).IsSubscription, test.IsSubscription);
  }
}

TEST_F(StoreTest, AnOwnAdapterBesideTheWalletIsWarnedOf) {
  Open();
  const auto warnings = console.TakeWarnings();
  EXPECT_THAT(warnings, Contains(StartsWith(
                            "Wallet has been enabled, but your game provided a currency converter through "
                            "StoreOptions.The currency converter provided through store options will be used instead "
                            "of the currency converter from Wallet.")));
  // The options bring a converter but no charger, so a warning about a charger would be wrong
  // here.
  EXPECT_THAT(warnings, Not(Contains(HasSubstr("provided a charger"))));
}

TEST_F(StoreTest, TheEconomyStartsAtTheFirstSignInOfTheRunThatSucceeds) {
  // Three answers for sign-in: no connection, a refusal, then an account. The start reports the
  // 403 and not the lost connection.
  backEnd.On("POST /accounts", Offline(), Http(403), AccountAnswer(AccountId, Token));
  EXPECT_THAT(Open(), ElementsAre("wallet: NotInitialized: ProtocolError (403)", "store: 403"));
  Buy("hat");
  EXPECT_THAT(Story(), ElementsAre("=> NotInitialized"));

  // Signs in three times, though one success is enough to start the economy. The story holds one
  // start and the catalogue is requested once, so the further sign-ins start nothing.
  for (int signIn = 0; signIn < 3; ++signIn) platform->Account().CreateOrAuthenticate({});
  EXPECT_THAT(Story(), ElementsAre("wallet: ready", "StoreContentUpdated", StartsWith("Init("),
                                   StartsWith("SetCustomPlayerId("), "store: ready"));
  Buy("hat");
  EXPECT_THAT(Outcomes(), ElementsAre("=> receipt"));
  EXPECT_THAT(backEnd.RequestsTo(ContentRoute), SizeIs(1));
}

TEST_F(StoreTest, AFailedStartUpSignInTellsEachStartUpCallbackWithTheAccountsError) {
  /// A start-up callback's answer: the service, whether it came with one, and the error's code and text.
  using Told = std::tuple<std::string, bool, std::string, std::string>;
  for (const bool withWallet : {true, false}) {
    SCOPED_TRACE(withWallet ? "with the wallet" : "without the wallet");
    // Restart() keeps the data folder, which is how the second round finds the account made in the
    // first. That is why both the route for new accounts and the one for known accounts are
    // scripted to refuse once.
    Restart();
    // The second case finds the account of the first, and authenticates it.
    backEnd.On("POST /accounts", Http(403), AccountAnswer(AccountId, Token));
    backEnd.On("POST /accounts:authenticate", Http(403), Http(200));
    std::vector<Told> told;
    std::optional<PlatformAccountError> accountError;
    Builder builder = NewBuilder();
    builder.WithAuthenticationResultHandler([&accountError](auto&, auto& result) { accountError = result.Error; })
        .WithAnalytics("app")
        .WithStore({.StoreInitialized = [&told](const IStore* store, const std::optional<Error>& error) {
          told.emplace_back("store", store, error ? error->Code : "", error ? error->Message : "ready");
        }});
    if (withWallet) {
      builder.WithWallet({[&told](const auto* wallet, const std::optional<Wallet::WalletError>& error) {
        told.emplace_back("wallet", wallet, error ? Base::EnumName(error->Error) : "", error ? error->Reason : "ready");
      }});
    }
    Start(std::move(builder));
    Settle();
    ASSERT_TRUE(accountError);
    // Despite the error the callback receives a store, marked by `true`. The app can keep it,
    // since the same store sells after a later sign-in.
    std::vector<Told> expected{{"store", true, std::to_string(accountError->Code), accountError->Message}};
    // Inserted at the front because the wallet's callback is told before the store's.
    if (withWallet) expected.insert(expected.begin(), {"wallet", true, "NotInitialized", accountError->Message});
    EXPECT_EQ(told, expected);

    // The sign-in that succeeds later starts them, and they tell so.
    platform->Account().CreateOrAuthenticate({});
    Settle();
    Settle();
    if (withWallet) expected.emplace_back("wallet", true, "", "ready");
    expected.emplace_back("store", true, "", "ready");
    EXPECT_EQ(told, expected);
  }
}

TEST_F(StoreTest, WithoutBillingAWalletOrAdaptersItSellsForFree) {
  // The bundled settings replace the fixture's, so the sandbox has no SKU to sell and billing
  // fails to start. The store reports that error but is still handed over.
  settings = Engine::DeploymentSettings::Bundled();
  Restart();
  Start(NewBuilder().WithAnalytics("app").WithStore({.StoreInitialized = options.StoreInitialized}));
  EXPECT_THAT(Story(), ElementsAre("store: PurchasesInitFailureOnStore:ProductsRetrievalFailed"));
  // A price of 2000 coins with no wallet to charge: the purchase goes through and nothing is
  // spent. "give" is absent because these options name no giver.
  Buy("yacht");
  EXPECT_THAT(Story(), ElementsAre("=> receipt"));
}

TEST_F(StoreTest, AStartAfterAFailedOneLeavesOneListenerToBilling) {
  backEnd.On(ContentRoute, Http(500), Http(200, Catalogue));
  EXPECT_THAT(Open(), Contains("no store: ResponseError"));
  // Initialize() is called a second time on the same store object. If the failed first start had
  // left a listener behind, one payment would be handled twice.
  Services().Store->Initialize(
      options, {Services().Purchases, Services().Analytics, Services().Identification, Services().NetworkClient});
  EXPECT_THAT(Story(), Contains("store: ready"));
  Device::Billing::Send("onPurchaseSuccess", "sku.pack;late");
  EXPECT_THAT(Story(), ElementsAre("give", "ClaimProductOrderStarted", "FinishTransaction(sku.pack)",
                                   "ClaimProductOrderSucceeded"));
  // Each listener would warn once about a payment that it didn't ask for, so exactly one warning
  // means exactly one listener.
  EXPECT_THAT(console.TakeWarnings(), Contains(HasSubstr("that was never request: sku.pack")).Times(1));
}

TEST_F(StoreTest, ALatePaymentIsClaimedGivenAndFinishedOnceWhenTheCatalogueSellsIt) {
  Open();
  // The text is the SKU and the transaction ID with a semicolon between, as the claim's body below
  // shows. It stands for a payment that arrives with no purchase running.
  Device::Billing::Send("onPurchaseSuccess", "sku.pack;late");
  EXPECT_THAT(Story(), ElementsAre("give", "ClaimProductOrderStarted", "FinishTransaction(sku.pack)",
                                   "ClaimProductOrderSucceeded"));
  EXPECT_EQ(LastBody(ClaimRoute), R"({"transactionId":"late","productId":"pack"})");
  EXPECT_EQ(Balances(), Purse(10, 5050));

  // A product that the catalogue doesn't sell stays open.
  Device::Billing::Send("onPurchaseSuccess", "sku.gone;other");
  // There is no FinishTransaction either, so the phone's store keeps the payment for a time when
  // the product is known.
  EXPECT_THAT(Story(), IsEmpty());
  EXPECT_THAT(console.TakeErrors(), Contains(HasSubstr("no product of the SKU sku.gone")));
  EXPECT_EQ(Gifts(), 1);
}

TEST_F(StoreTest, APaymentOfASharedSkuGivesTheProductThatWasBoughtWhenItComesLateOrAtTheNextStart) {
  const auto sharedSku = [this] {
    ScriptSuccess();
    backEnd.On(ContentRoute, Http(200, SharedSkuCatalogue));
  };
  const std::map<std::string, int> coins{{"few", 1}, {"many", 5000}};
  for (const auto& [product, amount] : coins) {
    SCOPED_TRACE(product);
    const int gifts = Gifts();
    sharedSku();
    Open();
    // At PayLater the purchase is reported as failed although its payment may still come. The
    // store has to remember which product was bought, because the payment names only the SKU that
    // both products share.
    phone->Billing->AtCheckout = Device::Billing::Checkout::PayLater;
    Buy(product);
    EXPECT_THAT(Outcomes(), ElementsAre("=> PurchaseFailed"));
    phone->Billing->CompleteLatePayments();
    EXPECT_THAT(Story(), Contains("give"));
    EXPECT_EQ(Balances(), Purse(10, 50 + amount));
    EXPECT_EQ(LastBody(ClaimRoute), fmt::format(R"({{"transactionId":"{}","productId":"{}"}})",
                                                Parameter("ClaimProductOrderStarted", "transaction_id"), product));

    // Paid, but not given before the game ended.
    phone->Billing->AtCheckout = Device::Billing::Checkout::Pay;
    canGive = false;
    Buy(product);
    EXPECT_THAT(Outcomes(), ElementsAre("=> PurchaseFailed"));
    canGive = true;
    Restart();
    sharedSku();
    EXPECT_THAT(Open(), Contains("give"));
    // Again 50 plus one gift and not two, because the new run loads its wallet from the service's
    // scripted answer. The count of gifts below comes from the disk and has both.
    EXPECT_EQ(Balances(), Purse(10, 50 + amount));
    EXPECT_THAT(LastBody(ClaimRoute), HasSubstr(fmt::format(R"("productId":"{}")", product)));
    EXPECT_EQ(Gifts(), gifts + 2);
    Restart();
  }

  // The phone's store refuses the second while the first waits for its payment.
  sharedSku();
  Open();
  phone->Billing->AtCheckout = Device::Billing::Checkout::PayLater;
  Buy("few");
  EXPECT_THAT(Outcomes(), ElementsAre("=> PurchaseFailed"));
  phone->Billing->AtCheckout = Device::Billing::Checkout::Pay;
  Buy("many");
  EXPECT_THAT(Outcomes(), ElementsAre("=> PurchaseFailed"));
  phone->Billing->CompleteLatePayments();
  EXPECT_THAT(Story(), Contains("give"));
  // 51 is 50 and the single coin of "few". If the refused purchase of "many" had replaced the
  // record, the late payment would have given 5000.
  EXPECT_EQ(Balances(), Purse(10, 51));

  // Nothing tells which of the two a payment from elsewhere is for.
  Device::Billing::Send("onPurchaseSuccess", "sku.pack;elsewhere");
  EXPECT_THAT(Story(), Not(Contains("give")));
  EXPECT_THAT(console.TakeErrors(), Contains(HasSubstr("2 products of the SKU sku.pack")));

  // The service knows the product of each order that it holds.
  backEnd.On(PendingRoute, Http(200, R"({"orders": [
    {"id": "o", "productId": "many", "iapOrder": {"transactionId": "t9", "sku": "sku.pack"}}]})"));
  backEnd.On(ClaimRoute, Http(200, R"({"content": {"currencies": {"coins": 5000}}})"));
  // The balance is compared with the one just before, since earlier gifts of this run are in it.
  const std::int64_t coinsBefore = Balances().second;
  Claim();
  EXPECT_THAT(Outcomes(), ElementsAre("=> claimed 1"));
  EXPECT_EQ(LastBody(ClaimRoute), R"({"transactionId":"t9","productId":"many"})");
  EXPECT_EQ(Balances().second, coinsBefore + 5000);
}

TEST_F(StoreTest, EachPaymentOfASharedSkuIsGivenAsTheProductThatItsPurchaseNamed) {
  namespace fs = std::filesystem;
  using enum Device::Billing::Checkout;
  std::size_t claimsBefore = 0;
  // The products that the claims of this case named, in order.
  const auto claimed = [&] {
    // The service's list of requests goes on across starts, so a case reads only the claims after
    // the number it noted at its beginning.
    Lines products;
    const auto claims = backEnd.RequestsTo(ClaimRoute);
    for (std::size_t claim = claimsBefore; claim < claims.size(); ++claim) {
      products.push_back(nlohmann::json::parse(claims[claim].Body).value("productId", ""));
    }
    return products;
  };
  const auto start = [this](const fs::path& contents) {
    StartOn(contents, SharedSkuCatalogue);
    std::ignore = Story();
  };
  const TemporaryFolder empty;

  {
    SCOPED_TRACE("killed after billing took a pending purchase, before its answer was saved");
    start(empty.Path());
    claimsBefore = backEnd.RequestsTo(ClaimRoute).size();
    const TemporaryFolder atTheCall;
    const auto copy = phone->Billing->Called.Subscribe([&](const std::string& call) {
      // Copies the data folder at the moment billing is called, before any answer. The listener
      // belongs to this start's phone, so purchases after the next start don't copy over it.
      if (call.starts_with("BuyProduct")) fs::copy(dataFolder.Path(), atTheCall.Path(), fs::copy_options::recursive);
    });
    phone->Billing->AtCheckout = PayLater;
    Buy("few");
    EXPECT_THAT(Outcomes(), ElementsAre("=> PurchaseFailed"));
    // The phone's store had it; the game's answer never reached the disk.
    fs::copy_file(Books(dataFolder.Path()), Books(atTheCall.Path()), fs::copy_options::overwrite_existing);
    start(atTheCall.Path());
    phone->Billing->AtCheckout = Pay;
    Buy("many");
    EXPECT_THAT(Outcomes(), ElementsAre("=> PurchaseFailed"));
    // The payment is for "few", so one coin is given although "many" was the last product asked
    // for. The SKU is then free, and buying "many" adds its 5000.
    phone->Billing->CompleteLatePayments();
    std::ignore = Story();
    EXPECT_EQ(GiftedCoins(), 1);
    Buy("many");
    EXPECT_THAT(Outcomes(), ElementsAre("=> receipt"));
    EXPECT_EQ(GiftedCoins(), 5001);
    EXPECT_THAT(claimed(), ElementsAre("few", "many"));
  }
  {
    SCOPED_TRACE("a pending payment that expires, then a late one of the other product");
    start(empty.Path());
    claimsBefore = backEnd.RequestsTo(ClaimRoute).size();
    phone->Billing->AtCheckout = PayLater;
    Buy("few");
    EXPECT_THAT(Outcomes(), ElementsAre("=> PurchaseFailed"));
    Restart();
    // Empties the phone's books, as if the pending payment had expired. The game's own record of
    // "few" stays, and must not claim the next payment of the SKU.
    Base::ReplaceFile(Books(dataFolder.Path()), "[]");
    const TemporaryFolder expired;
    // Goes through a second folder because StartOn() empties the data folder before it copies.
    fs::copy(dataFolder.Path(), expired.Path(), fs::copy_options::recursive);
    start(expired.Path());
    phone->Billing->AtCheckout = PayLater;
    Buy("many");
    EXPECT_THAT(Outcomes(), ElementsAre("=> PurchaseFailed"));
    phone->Billing->CompleteLatePayments();
    std::ignore = Story();
    EXPECT_EQ(GiftedCoins(), 5000);
    EXPECT_THAT(claimed(), ElementsAre("many"));
  }
  {
    SCOPED_TRACE("a pending payment that completes while the other product is bought");
    start(empty.Path());
    claimsBefore = backEnd.RequestsTo(ClaimRoute).size();
    phone->Billing->AtCheckout = PayLater;
    Buy("few");
    EXPECT_THAT(Outcomes(), ElementsAre("=> PurchaseFailed"));
    phone->Billing->AtCheckout = Pay;
    const auto paysMeanwhile = phone->Billing->Called.Subscribe([this](const std::string& call) {
      // Posted to the main thread instead of run here, so the payment of "few" completes after
      // billing has taken the call for "many" and while that purchase is still running.
      if (call.starts_with("BuyProduct")) Engine::MainThread::Post([this] { phone->Billing->CompleteLatePayments(); });
    });
    // The phone's store refuses it while the payment of "few" is open.
    Buy("many");
    EXPECT_THAT(Outcomes(), ElementsAre("=> PurchaseFailed"));
    EXPECT_EQ(GiftedCoins(), 1);
    EXPECT_THAT(claimed(), ElementsAre("few"));
    // Nothing stays open, and the SKU sells again.
    const TemporaryFolder after;
    Restart();
    fs::copy(dataFolder.Path(), after.Path(), fs::copy_options::recursive);
    start(after.Path());
    EXPECT_EQ(GiftedCoins(), 1);
    Buy("many");
    EXPECT_THAT(Outcomes(), ElementsAre("=> receipt"));
    EXPECT_EQ(GiftedCoins(), 5001);
    EXPECT_THAT(claimed(), ElementsAre("few", "many"));
  }
}

TEST_F(StoreTest, ACheckoutThatThePlayerCancelsForgetsThePurchasesOfItsSku) {
  namespace fs = std::filesystem;
  const TemporaryFolder empty;
  StartOn(empty.Path(), SharedSkuCatalogue);
  // Killed before billing had the purchase of "few".
  const TemporaryFolder atTheCall;
  const auto copy = phone->Billing->Called.Subscribe([&](const std::string& call) {
    // At this call the game has already saved which product it is buying, but the phone's store
    // has no order yet. Starting from the copy leaves a record with no payment behind it.
    if (call.starts_with("BuyProduct")) fs::copy(dataFolder.Path(), atTheCall.Path(), fs::copy_options::recursive);
  });
  Buy("few");
  std::ignore = Story();
  StartOn(atTheCall.Path(), SharedSkuCatalogue);
  std::ignore = Story();
  const auto& stored = Engine::StoredSettings::Current();
  // The record of the interrupted purchase survives the start, as a payment for it could still
  // arrive.
  EXPECT_THAT(stored.GetText("com.platform.store.open_purchases").value_or(""), HasSubstr("few"));

  // The player cancels the checkout of the other product. Billing got as far as a checkout, so no
  // payment of this SKU was waiting, and both records can go.
  phone->Billing->AtCheckout = Device::Billing::Checkout::Cancel;
  Buy("many");
  EXPECT_THAT(Outcomes(), ElementsAre("=> PurchaseFailed"));
  EXPECT_THAT(stored.GetText("com.platform.store.open_purchases").value_or(""), Not(HasSubstr("sku.pack")));
  // So a payment that names no product is not taken for the one that was cut short.
  const int coins = GiftedCoins();
  // With no record left, the SKU alone fits two products. The store reports that and gives
  // nothing, where a leftover record would have made it give "few".
  Device::Billing::Send("onPurchaseSuccess", "sku.pack;outside");
  EXPECT_THAT(Story(), Not(Contains("give")));
  EXPECT_THAT(console.TakeErrors(), Contains(HasSubstr("2 products of the SKU sku.pack")));
  EXPECT_EQ(GiftedCoins(), coins);
}

TEST_F(StoreTest, AnOrderWhoseTransactionMayStillBeOpenIsNotGivenAgainAfterManyOthers) {
  settings = settings.OverriddenBy(
      R"({"SandboxStore": [{"Sku": "sku.pack", "Price": "$5"}, {"Sku": "sku.chip", "Price": "$1"}]})");
  const auto books = dataFolder.Path() / "Device" / "sandbox_store.json";
  const auto open = [this] {
    Restart();
    ScriptSuccess();
    backEnd.On(ContentRoute, Http(200, TwoSkuCatalogue));
    return Open();
  };
  const auto buyChips = [this] {
    // Forty other deliveries, enough to show that the record of a delivered order isn't dropped
    // while its transaction may still be open.
    for (int chip = 0; chip < 40; ++chip) {
      Buy("chip");
      EXPECT_THAT(Outcomes(), ElementsAre("=> receipt"));
    }
  };

  // The phone's store could not finish it.
  open();
  std::optional<std::string> unfinished;
  const auto watch = phone->Billing->Called.Subscribe([&](const std::string& call) {
    // The call is heard before the phone's store acts on it, so these books still hold the paid
    // transaction. Putting them back later acts out a finish that didn't work.
    if (call == "FinishTransaction(sku.pack)") unfinished = Base::ReadFile(books);
  });
  Buy("pack");
  EXPECT_THAT(Outcomes(), ElementsAre("=> receipt"));
  buyChips();
  ASSERT_TRUE(unfinished);
  Base::ReplaceFile(books, *unfinished);
  EXPECT_THAT(open(), Contains("ClaimProductOrderSucceeded"));
  EXPECT_THAT(Base::ReadFile(books).value_or(""), Not(HasSubstr("sku.pack")));
  // One pack and forty chips. A 42nd gift would mean that the pack's reopened transaction was
  // delivered again.
  EXPECT_EQ(Gifts(), 41);

  // The service's pending orders gave it while its transaction was open.
  canGive = false;
  Buy("pack");
  EXPECT_THAT(Outcomes(), ElementsAre("=> PurchaseFailed"));
  canGive = true;
  // The service lists the same transaction that is open on the phone. The order is given through
  // this route, and the next start then meets it again through billing.
  backEnd.On(PendingRoute, Http(200, fmt::format(R"({{"orders": [{{"id": "o", "productId": "pack",
    "iapOrder": {{"transactionId": "{}", "sku": "sku.pack"}}}}]}})",
                                                 Parameter("IAPSucceeded", "transaction_id"))));
  Claim();
  EXPECT_THAT(Outcomes(), ElementsAre("=> claimed 1"));
  buyChips();
  EXPECT_THAT(open(), Contains("ClaimProductOrderStarted"));
  // The 41 gifts from before, the pack given through the pending orders, and forty more chips make
  // 82. The start claims the open transaction without giving it again.
  EXPECT_EQ(Gifts(), 41 + 1 + 40);
  EXPECT_THAT(Base::ReadFile(books).value_or(""), Not(HasSubstr("sku.pack")));
}

TEST_F(StoreTest, ADamagedRecordOfDeliveredOrdersIsKeptAsideAndNeverReplaced) {
  constexpr std::string_view Key = "com.platform.store.delivered_orders";
  Open();
  auto& stored = Engine::StoredSettings::Current();
  // One text is cut off and isn't JSON. The other is JSON, but with a number under "Claimed". Both
  // must count as damage.
  for (const std::string damage : {R"({"Unclaimed": [)", R"({"Claimed": 7})"}) {
    SCOPED_TRACE(damage);
    stored.Set(Key, damage);
    Buy("pack");
    EXPECT_THAT(Outcomes(), ElementsAre("=> receipt"));
    EXPECT_THAT(console.TakeWarnings(), Contains(HasSubstr(fmt::format("The stored \"{}\" can't be read", Key))));
    EXPECT_THAT(stored.GetText(Key).value_or(""), HasSubstr(Parameter("IAPSucceeded", "transaction_id")));
  }
  // The second damaged text gets a name of its own, so the first stays available. Neither is
  // overwritten by the new record.
  EXPECT_EQ(stored.GetText(fmt::format("{}.damaged", Key)), R"({"Unclaimed": [)");
  EXPECT_EQ(stored.GetText(fmt::format("{}.damaged.2", Key)), R"({"Claimed": 7})");
}

TEST_F(StoreTest, AGiftThatFailsLeavesThePaymentOpenUntilAStartGivesIt) {
  Open();
  canGive = false;
  Buy("pack");
  // The payment succeeded, but there is no "give", no claim and no FinishTransaction. With the
  // transaction left open, the phone's store reports it again at the next start.
  EXPECT_THAT(Story(), ElementsAre("BuyProductAttempted", "BuyProductStarted", "CreateIntentionToBuySucceeded",
                                   "IAPStarted", "BuyProduct(sku.pack, StoreListing)", "IAPSucceeded",
                                   "BuyProductFailed", "=> PurchaseFailed"));
  EXPECT_THAT(backEnd.RequestsTo(ClaimRoute), IsEmpty());
  EXPECT_THAT(console.TakeErrors(), Contains(HasSubstr("not granted")));

  canGive = true;
  Restart();
  ScriptSuccess();
  EXPECT_THAT(Open(), IsSupersetOf({"give", "ClaimProductOrderStarted", "ClaimProductOrderSucceeded"}));
  EXPECT_EQ(Gifts(), 1);
  EXPECT_THAT(backEnd.RequestsTo(ClaimRoute), SizeIs(1));
  // A further start shows that the delivery settled the matter: no second gift, and still one
  // claim in total.
  Restart();
  EXPECT_THAT(Open(), Not(Contains("give")));
  EXPECT_EQ(Gifts(), 1);
  EXPECT_THAT(backEnd.RequestsTo(ClaimRoute), SizeIs(1));
}

TEST_F(StoreTest, AKillAtAnyStepOfARealMoneyPurchaseGivesWhatWasPaidOnceAndFinishesItAfter) {
  // One complete start and stop first, so the copied folder already holds what a first start
  // saves. The rounds then count the steps of a purchase and not those of a first start.
  Open();
  Restart();
  const TemporaryFolder before;
  std::filesystem::copy(dataFolder.Path(), before.Path(), std::filesystem::copy_options::recursive);
  // The product bought is the second of its SKU in the shared catalogue; either one gives 5000 coins.
  KillAtEachStepOfBuying("pack", Catalogue, before.Path());
  KillAtEachStepOfBuying("many", SharedSkuCatalogue, before.Path());
}

TEST_F(StoreTest, APurchaseCutShortAtAnyStepLeavesTheNextPurchaseOfItsSkuItsOwnProduct) {
  Open();
  Restart();
  const TemporaryFolder before;
  std::filesystem::copy(dataFolder.Path(), before.Path(), std::filesystem::copy_options::recursive);
  KillAtEachStepOfBuying("few", SharedSkuCatalogue, before.Path(), [this] {
    const int coins = GiftedCoins();
    // The second product is paid late, so its payment relies on the saved record. A leftover
    // record of "few" would turn the 5000 coins into 1.
    phone->Billing->AtCheckout = Device::Billing::Checkout::PayLater;
    Buy("many");
    std::ignore = Story();
    phone->Billing->CompleteLatePayments();
    std::ignore = Story();
    EXPECT_EQ(GiftedCoins(), coins + 5000);
  });
}

TEST_F(StoreTest, APendingPurchaseCutShortAtAnyStepLeavesEachPaymentOfItsSkuItsOwnProduct) {
  Open();
  Restart();
  const TemporaryFolder before;
  std::filesystem::copy(dataFolder.Path(), before.Path(), std::filesystem::copy_options::recursive);
  const auto buyMany = [this] {
    const int coins = GiftedCoins();
    // Billing refuses it while the payment of "few" is pending, and that payment completes meanwhile.
    const bool fewWaits = HoldsOrder(dataFolder.Path(), "sku.pack", Device::SandboxStore::OrderState::AwaitingPayment);
    Buy("many");
    std::ignore = Story();
    phone->Billing->CompleteLatePayments();
    std::ignore = Story();
    // With "few" waiting, "many" is refused and the completed payment adds 1 coin. Otherwise
    // "many" is bought at once and adds 5000.
    EXPECT_EQ(GiftedCoins(), coins + (fewWaits ? 1 : 5000));
    if (!fewWaits) return;
    Buy("many");
    std::ignore = Story();
    // The SKU is free again after that payment, so the second try adds 5000, which makes 5001
    // since the start of this check.
    EXPECT_EQ(GiftedCoins(), coins + 5001);
  };
  KillAtEachStepOfBuying("few", SharedSkuCatalogue, before.Path(), buyMany, Device::Billing::Checkout::PayLater);
}

TEST_F(StoreTest, AKillAtAnyStepAfterAnUnfinishedTransactionAndFortyPurchasesGivesEachOnce) {
  settings = settings.OverriddenBy(
      R"({"SandboxStore": [{"Sku": "sku.pack", "Price": "$5"}, {"Sku": "sku.chip", "Price": "$1"}]})");
  Restart();
  ScriptSuccess();
  backEnd.On(ContentRoute, Http(200, TwoSkuCatalogue));
  Open();
  const auto books = dataFolder.Path() / "Device" / "sandbox_store.json";
  std::optional<std::string> unfinished;
  const auto watch = phone->Billing->Called.Subscribe([&](const std::string& call) {
    if (call == "FinishTransaction(sku.pack)") unfinished = Base::ReadFile(books);
  });
  Buy("pack");
  EXPECT_THAT(Outcomes(), ElementsAre("=> receipt"));
  for (int chip = 0; chip < 40; ++chip) {
    Buy("chip");
    EXPECT_THAT(Outcomes(), ElementsAre("=> receipt"));
  }
  Restart();
  // The phone's store could not finish the first.
  ASSERT_TRUE(unfinished);
  // Puts the pack's paid transaction back into the phone's books. Each round therefore starts with
  // an order that was already given and must only be finished.
  Base::ReplaceFile(books, *unfinished);
  const TemporaryFolder before;
  std::filesystem::copy(dataFolder.Path(), before.Path(), std::filesystem::copy_options::recursive);

  // Bought from a folder with 41 gifts. Each round checks for one more at most, and that the
  // pack's transaction is finished as well.
  KillAtEachStepOfBuying("chip", TwoSkuCatalogue, before.Path());
}

TEST_F(StoreTest, AGiverWithAFileOfItsOwnTellsARepeatedOrderByItsTransaction) {
  /// Saves what it gave in a file of its own, and the first time dies before the store could save.
  struct Inventory final : Corvana::Platform::Store::IContentGiver {
    // An order has to reach the giver with its transaction ID, through GiveOrder(). Without the ID
    // this giver couldn't recognise a repeat.
    void Give(IReadOnlyContent& /*content*/) override { ADD_FAILURE() << "an order given without its transaction"; }
    void GiveOrder(IReadOnlyContent& /*content*/, const std::string& transactionId) override {
      offered.push_back(transactionId);
      // A repeat returns normally, which tells the store that the content was given. The store can
      // then claim and finish the order.
      if (std::ranges::count(given, transactionId) > 0) return;
      given.push_back(transactionId);
      // Thrown after the transaction is recorded, so the giver has the gift but the store sees a
      // failure. The size is 1 only at the first delivery.
      if (given.size() == 1) throw std::runtime_error("killed after its own save");
    }
    std::vector<std::string> offered;
    std::vector<std::string> given;
  };
  const auto inventory = std::make_shared<Inventory>();
  options.ContentGiver = inventory;
  Open();
  Buy("pack");
  EXPECT_THAT(Outcomes(), ElementsAre("=> PurchaseFailed"));
  Restart();
  ScriptSuccess();
  EXPECT_THAT(Open(), Contains("ClaimProductOrderSucceeded"));

  const std::string transaction = Parameter("ClaimProductOrderStarted", "transaction_id");
  // Offered twice with the same ID, once before the restart and once after, and given once. The ID
  // has to stay the same across starts for this to work.
  EXPECT_THAT(inventory->offered, ElementsAre(transaction, transaction));
  EXPECT_THAT(inventory->given, ElementsAre(transaction));
  EXPECT_THAT(backEnd.RequestsTo(ClaimRoute), SizeIs(1));
}

TEST_F(StoreTest, ACurrencyGiftThatFailsGivesTheChargeBack) {
  Open();
  canGive = false;
  Buy("hat");
  // The charge is taken first and returned as "EarnCurrency" when the giver fails. The service is
  // asked only after a successful gift, so it has nothing to undo.
  EXPECT_THAT(Story(), ElementsAre("BuyProductAttempted", "SpendCurrency", "EarnCurrency", "BuyProductFailed",
                                   "=> PurchaseFailed"));
  EXPECT_EQ(Balances(), Purse(10, 50));
  EXPECT_THAT(backEnd.RequestsTo(BuyRoute), IsEmpty());

  canGive = true;
  Buy("hat");
  EXPECT_THAT(Outcomes(), ElementsAre("=> receipt"));
  EXPECT_EQ(Balances(), Purse(10, 30));
}

TEST_F(StoreTest, ACurrencyPurchaseChargesGivesAndThenSellsOut) {
  Open();
  Buy("hat");
  // Started while the first is still waiting for the service. The supply of 1 is already used up
  // by the first gift, so the second is refused before anything is charged.
  Buy("hat");
  EXPECT_THAT(Story(),
              ElementsAre("BuyProductAttempted", "SpendCurrency", "give", "BuyProductAttempted",
                          "=> ProductSupplyLimitReached", "BuyProductSucceeded", "PurchaseInfo", "=> receipt"));
  EXPECT_EQ(LastBody(BuyRoute), R"({"productId":"hat","customMetadata":{"__corvana_platform_productid":"hat"}})");
  EXPECT_EQ(Balances(), Purse(10, 30));
}

TEST_F(StoreTest, APurchaseConvertsWhatIsMissing) {
  Open();
  Buy("bike");
  // The price is 300 and the purse has 50, so 250 are converted for 3 gems. The service's answer
  // sets the purse to 7 gems and 300 coins, and the price leaves 0.
  EXPECT_THAT(Story(), ElementsAre("BuyProductAttempted", "confirm 3(gems) -> 250(coins)", "ConvertCurrency",
                                   "SpendCurrency", "give", "BuyProductSucceeded", "PurchaseInfo", "=> receipt"));
  EXPECT_THAT(LastBody(ConvertRoute), EndsWith(R"(:250,"reason":"AdapterCurrencyConversion"})"));
  EXPECT_THAT(Parameter("BuyProductSucceeded", "converted_currencies"), StrCaseEq("true"));
  EXPECT_EQ(Balances(), Purse(7, 0));
}

TEST_F(StoreTest, APurchaseTopsUpWhenTheConversionIsTooDear) {
  Open();
  Buy("yacht");
  // Converting 1950 coins would cost 20 gems and the player has 10, so 10 are missing and the
  // top-up begins. The pack brings the coins to 5050, and the price of 2000 leaves 3050 with the
  // gems untouched.
  EXPECT_THAT(Story(), ElementsAre("BuyProductAttempted", "confirm 20(gems) -> 1950(coins)", "top up 10 gems",
                                   "BuyProductStarted", "CreateIntentionToBuySucceeded", "IAPStarted",
                                   "BuyProduct(sku.pack, StoreListing)", "IAPSucceeded", "give",
                                   "ClaimProductOrderStarted", "FinishTransaction(sku.pack)", "SpendCurrency", "give",
                                   "ClaimProductOrderSucceeded", "BuyProductSucceeded", "PurchaseInfo", "=> receipt"));
  EXPECT_EQ(Parameter("BuyProductSucceeded", "suplimentary_iap_product_id"), "pack");
  EXPECT_EQ(Balances(), Purse(10, 3050));
}

TEST_F(StoreTest, ARealMoneyPurchaseIsDeclaredPaidGivenAndClaimed) {
  Open();
  Buy("pack");
  // The order protects the payment: the intention is declared before billing is asked, and the
  // gift is made before the claim and FinishTransaction. The buyer is told before the claim's
  // answer is noted.
  EXPECT_THAT(Story(), ElementsAre("BuyProductAttempted", "BuyProductStarted", "CreateIntentionToBuySucceeded",
                                   "IAPStarted", "BuyProduct(sku.pack, StoreListing)", "IAPSucceeded", "give",
                                   "ClaimProductOrderStarted", "FinishTransaction(sku.pack)", "BuyProductSucceeded",
                                   "PurchaseInfo", "=> receipt", "ClaimProductOrderSucceeded"));
  EXPECT_EQ(LastBody(IntentionRoute), R"({"purchaseIntention":{"productId":"pack","sku":"sku.pack"}})");
  EXPECT_THAT(payload, AllOf(HasSubstr("__corvana_platform_productid=pack"), HasSubstr(AccountId)));
  EXPECT_EQ(LastBody(ClaimRoute),
            fmt::format(R"({{"transactionId":"{}","productId":"pack"}})", Parameter("IAPSucceeded", "transaction_id")));
  EXPECT_THAT(Parameter("PurchaseInfo", "currency_cost"), MatchesRegex(".*gems.*2.*"));
  EXPECT_EQ(Balances(), Purse(10, 5050));
}

TEST_F(StoreTest, AClaimRefusedAfterTheGiftSaysSoAndThePendingOrdersSettleIt) {
  Open();
  std::vector<Error> errors;
  const Callback<Error> keep = [&errors](const Error& error) { errors.push_back(error); };
  // The first purchase is refused at the intention, before any payment. The second gets through to
  // the claim, which fails after the gift.
  backEnd.On(IntentionRoute, Http(409), Http(200));
  backEnd.On(ClaimRoute, Http(500), Http(200, Granted));
  for (int purchase = 0; purchase < 2; ++purchase) {
    platform->Store()->Buy({"pack", AnalyticsPlacement::StoreListing}, bought, keep);
    std::ignore = Story();
  }
  ASSERT_THAT(errors, SizeIs(2));
  EXPECT_EQ(errors[0].Code, "ResponseError");
  EXPECT_FALSE(errors[0].Metadata.Contains(Errors::ContentGivenKey));
  EXPECT_EQ(errors[1].Code, "ResponseError");
  // The mark tells the app that the player already has the content although the purchase ended in
  // an error. Without it the app couldn't tell this error from the first, as both have the same
  // code.
  EXPECT_EQ(errors[1].Metadata.Find(Errors::ContentGivenKey)->ToString(), "true");
  EXPECT_EQ(Gifts(), 1);

  const std::string transaction = Parameter("IAPSucceeded", "transaction_id");
  backEnd.On(PendingRoute, Http(200, fmt::format(R"({{"orders": [{{"id": "o", "productId": "pack",
    "iapOrder": {{"transactionId": "{}", "sku": "sku.pack"}}}}]}})",
                                                 transaction)));
  Claim();
  EXPECT_THAT(Outcomes(), ElementsAre("=> claimed 1"));
  EXPECT_EQ(LastBody(ClaimRoute), fmt::format(R"({{"transactionId":"{}","productId":"pack"}})", transaction));
  // The order is claimed again, this time with success, but the gift count stays at 1 because its
  // transaction is known to be delivered.
  EXPECT_EQ(Gifts(), 1);
}

TEST_F(StoreTest, EveryFailureAfterTheGiftSaysSo) {
  // Too poor for a yacht, even with every gem converted, as each case starts.
  const auto spendAllButFifty = [this] {
    platform->Wallet()->DeductFunds({"test", {{"coins", Balances().second - 50}}}, {}, {},
                                    Wallet::WalletUpdatePolicy::CacheOnly);
  };
  struct Case {
    std::string Name;
    std::string Product;
    std::function<void()> Arrange;
  };
  const std::vector<Case> cases{
      {"a currency purchase that the service refuses", "hat", [this] { backEnd.On(BuyRoute, Http(500)); }},
      {"a payment whose record can't be saved after the gift", "pack", [this] { failsDiskAfterGift = true; }},
      {"a claim that the service refuses", "pack", [this] { backEnd.On(ClaimRoute, Http(500)); }},
      {"a giver that fails", "pack", [this] { canGive = false; }},
      {"a top-up whose product can't be given then", "yacht",
       [this, spendAllButFifty] {
         spendAllButFifty();
         // Lets the top-up pack be given and makes the next gift, the yacht, fail. The error must
         // still be marked, because the pack's content was given.
         giftsLeft = 1;
       }},
      {"a top-up whose claim the service refuses", "yacht",
       [this, spendAllButFifty] {
         spendAllButFifty();
         backEnd.On(ClaimRoute, Http(500));
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    Restart();
    ScriptSuccess();
    Open();
    ASSERT_EQ(Balances().first, 10);
    const int gifts = Gifts();
    test.Arrange();
    std::vector<Error> errors;
    platform->Store()->Buy({test.Product, AnalyticsPlacement::StoreListing}, bought,
                           [&errors](const Error& error) { errors.push_back(error); });
    std::ignore = Story();
    // Brings the working disk and giver back before the next case restarts, so one case's failure
    // can't reach into the next.
    failingDisk.reset();
    failsDiskAfterGift = false;
    canGive = true;
    giftsLeft = std::numeric_limits<int>::max();
    std::ignore = console.TakeErrors();
    ASSERT_THAT(errors, SizeIs(1));
    const bool isGiven = Gifts() > gifts;
    EXPECT_EQ(isGiven, test.Name != "a giver that fails");
    const auto* const given = errors[0].Metadata.Find(Errors::ContentGivenKey);
    // The mark is present only if something was given. It is absent, not "false", when the giver
    // failed from the start.
    EXPECT_EQ(given ? given->ToString() : "absent", isGiven ? "true" : "absent") << errors[0].Code;
  }
}

TEST_F(StoreTest, OneRealMoneyPurchaseRunsAtATimeAndEveryFailureFreesItsPlace) {
  Open();
  backEnd.On(IntentionRoute, Http(409), Http(200));
  Buy("pack");
  EXPECT_THAT(Story(), ElementsAre("BuyProductAttempted", "BuyProductStarted", "CreateIntentionToBuySucceeded",
                                   "CreateIntentionToBuyFailed", "BuyProductFailed", "=> ResponseError"));
  phone->Billing->AtCheckout = Device::Billing::Checkout::Cancel;
  Buy("pack");
  // Started while the first is at work, so it is refused at once, and so is the subscription after
  // it. Their outcomes come before that of the first, which is still to be cancelled.
  Buy("pack");
  Buy("club");
  EXPECT_THAT(Outcomes(),
              ElementsAre("=> ConcurrentIapPurchaseNotAllowed", "=> SubscriptionsNotSupported", "=> PurchaseFailed"));
  phone->Billing->AtCheckout = Device::Billing::Checkout::Pay;
  canGive = false;
  // Reaches the giver and fails there, which shows that the cancelled purchase freed the place. A
  // place still taken would give ConcurrentIapPurchaseNotAllowed.
  Buy("pack");
  EXPECT_THAT(Outcomes(), ElementsAre("=> PurchaseFailed"));
  EXPECT_THAT(backEnd.RequestsTo(ClaimRoute), IsEmpty());
}

TEST_F(StoreTest, EachOutcomeOfARealMoneyPurchaseSendsItsEventsInOrder) {
  struct Case {
    std::string Outcome;
    std::string Product;
    std::function<void()> Arrange;
    Lines Events;
  };
  const std::vector<Case> cases{
      {"a subscription product", "club", [] {}, {}},
      {"another real-money purchase running",
       "pack",
       [this] {
         // The first purchase stays open for lack of an answer, and its own events are dropped, so
         // the list holds those of the refused one.
         backEnd.On(IntentionRoute, NoAnswerYet());
         Buy("pack");
         std::ignore = Story();
       },
       {"BuyProductStarted", "ConcurrentIAPNotAllowed"}},
      {"an intention refused",
       "pack",
       [this] { backEnd.On(IntentionRoute, Http(409)); },
       {"BuyProductStarted", "CreateIntentionToBuySucceeded", "CreateIntentionToBuyFailed"}},
      {"a billing purchase that fails",
       "pack",
       [this] { phone->Billing->AtCheckout = Device::Billing::Checkout::Cancel; },
       {"BuyProductStarted", "CreateIntentionToBuySucceeded", "IAPStarted", "IAPStoreFailed"}},
      {"a billing purchase that succeeds",
       "pack",
       [] {},
       {"BuyProductStarted", "CreateIntentionToBuySucceeded", "IAPStarted", "IAPSucceeded"}},
  };
  const std::set<std::string> purchaseEvents{"BuyProductStarted",
                                             "ConcurrentIAPNotAllowed",
                                             "CreateIntentionToBuySucceeded",
                                             "CreateIntentionToBuyFailed",
                                             "IAPStarted",
                                             "IAPStoreFailed",
                                             "IAPSucceeded"};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Outcome);
    Restart();
    ScriptSuccess();
    Open();
    test.Arrange();
    Buy(test.Product);
    Lines events = Story();
    // Leaves only the events named in the set. Gifts, claims, billing calls and outcomes are
    // covered by other tests.
    std::erase_if(events, [&purchaseEvents](const std::string& line) { return !purchaseEvents.contains(line); });
    EXPECT_EQ(events, test.Events);
  }
}

TEST_F(StoreTest, ThePendingFlagSpansARealMoneyPurchase) {
  Open();
  const ServiceSet& sdk = Services();
  // Built by hand from the running SDK's services, because the flag belongs to this class and
  // isn't reached through the store.
  PurchaseIapInternal iap(std::make_shared<PurchaseIapProvider>(
      sdk.Identification, std::make_shared<Corvana::Platform::Store::AnalyticsSender>(sdk.Analytics, sdk.Threading),
      sdk.Purchases, sdk.Logger, std::make_shared<PurchaseIapHandler>(sdk.NetworkClient), sdk.Threading));
  std::vector<bool> changes;
  const auto watch = iap.OnIapPendingInSessionChanged().Subscribe(Into(changes));
  iap.BuyProduct({.Id = "pack", .Price = {.Sku = "sku.pack"}}, {}, {}, failed);
  EXPECT_TRUE(iap.IsIapPendingInSession());
  // The success callback is empty and `failed` would have left a line, so no outcome here means
  // success. Taking the story is also what lets the purchase run to its end.
  EXPECT_THAT(Outcomes(), IsEmpty());
  EXPECT_FALSE(iap.IsIapPendingInSession());
  EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(StoreTest, TheLastOneSoldWhileThePlayerIsAskedIsNotSoldAgain) {
  Open();
  Callback<> accept;
  // Keeps the player's "yes" for later, so the first purchase waits at the question while the
  // second one runs.
  answer = [&accept](const auto& yes, const auto&) { accept = yes; };
  // Empties the purse so that the first "hat" needs a conversion. The 20 coins added next pay for
  // the second "hat" directly, which takes the last one.
  platform->Wallet()->DeductFunds({"test", {{"coins", 50}}}, {}, {}, Wallet::WalletUpdatePolicy::CacheOnly);
  Buy("hat");
  platform->Wallet()->AddFunds({"test", {{"coins", 20}}}, {}, {});
  Buy("hat");
  // The supply has to be checked again after the player's answer, since the check made at the
  // start is out of date by now.
  accept();
  EXPECT_THAT(Outcomes(), UnorderedElementsAre("=> receipt", "=> ProductSupplyLimitReached"));
  EXPECT_THAT(backEnd.RequestsTo(BuyRoute), SizeIs(1));
}

TEST_F(StoreTest, AProductThatLeavesTheCatalogueMeanwhileIsStillBoughtOnce) {
  Open();
  backEnd.On(ContentRoute, Http(200, EmptyCatalogue));
  platform->Store()->RequestStoreContent({}, failed);
  // Begins while the empty catalogue is still on its way. The purchase keeps the product it
  // started with, and only the next one finds that it's gone.
  Buy("pack");
  EXPECT_THAT(Outcomes(), ElementsAre("=> receipt"));
  Buy("pack");
  EXPECT_THAT(Story(), ElementsAre("=> ProductNotFound"));
}

TEST_F(StoreTest, AnExtensionPointThatThrowsOrNeverAnswersFailsThePurchaseOnce) {
  Open();
  Buy("moon");
  // Neither callback is called. The purchase must still end, and it does so as a declined
  // conversion, just as when the hook throws.
  answer = [](const auto&, const auto&) {};
  Buy("bike");
  answer = [](const auto&, const auto&) { throw std::runtime_error("no popup"); };
  Buy("bike");
  EXPECT_THAT(Outcomes(), ElementsAre("=> InsufficientCurrencies", "=> CurrencyConversionDeclined",
                                      "=> CurrencyConversionDeclined"));
  EXPECT_EQ(Balances(), Purse(10, 50));
}

TEST_F(StoreTest, AnOfferSkipsTheCatalogueAndReachesConversion) {
  Open();
  backEnd.On("POST /v1/offers/products/buy", Http(200, Granted));
  Product offer{.Id = "deal", .Source = "belvane", .Price = {.Currencies = CurrencyAmounts{{"coins", 300}}}};
  platform->Store()->Buy(offer, {.ProductId = "deal"}, bought, failed);
  // The source is compared with its case: "belvane" is refused and "Belvane" accepted.
  offer.Source = "Belvane";
  platform->Store()->Buy(offer, {.ProductId = "other"}, bought, failed);
  EXPECT_THAT(Outcomes(), ElementsAre("=> UnrecognizedSource", "=> receipt"));
  // The product's ID comes from the offer itself, "deal", and not from the "other" in the second
  // argument.
  EXPECT_EQ(LastBody("POST /v1/offers/products/buy"),
            R"({"productId":"deal","offerId":"undefined","source":"Belvane","customMetadata":{}})");
  EXPECT_EQ(Balances(), Purse(7, 0));
}

TEST_F(StoreTest, APendingOrderIsGivenItsProductBeforeItIsClaimedAndOnlyOnce) {
  Open();
  canGive = false;
  Claim();
  // Two orders can't be given, but the caller hears of one failure.
  EXPECT_THAT(Outcomes(), ElementsAre("=> PurchaseFailed"));
  // The service keeps what it was not asked to claim.
  EXPECT_THAT(backEnd.RequestsTo(ClaimRoute), IsEmpty());
  canGive = true;
  Claim();
  EXPECT_THAT(Story(), ElementsAre("give", "ClaimProductOrderStarted", "give", "ClaimProductOrderStarted",
                                   "ClaimProductOrderSucceeded", "=> claimed 2", "ClaimProductOrderSucceeded"));
  // The script still lists both orders after their claims. They are recognised by their
  // transactions and not given again, so the coins stay at 2 x 5000.
  Claim();
  EXPECT_THAT(Story(), Not(Contains("give")));
  EXPECT_EQ(Gifts(), 2);
  EXPECT_EQ(GiftedCoins(), 10000);
  EXPECT_EQ(LastBody(ClaimRoute), R"({"transactionId":"t2","productId":"pack"})");
  EXPECT_THAT(platform->Store()->GetPendingOrders().value(),
              ElementsAre(Field(&Order::Id, "a"), Field(&Order::Id, "b"), Field(&Order::Id, "m")));

  // Neither can be given, so neither is claimed.
  backEnd.On(PendingRoute,
             Http(200, R"({"orders": [{"id": "c", "productId": "gone", "iapOrder": {"transactionId": "t3"}},
    {"id": "d", "productId": "pack", "iapOrder": {}}]})"));
  const std::size_t claims = backEnd.RequestsTo(ClaimRoute).size();
  Claim();
  // One order names a product that isn't in the catalogue, and the other has no transaction ID to
  // claim it by.
  EXPECT_THAT(Outcomes(), ElementsAre("=> PurchaseFailed"));
  EXPECT_THAT(backEnd.RequestsTo(ClaimRoute), SizeIs(claims));
  EXPECT_EQ(Gifts(), 2);
}

/// The service lists the order as pending until a claim of it reaches the service.
class PendingOrderTest : public StoreTest {
 protected:
  static constexpr auto Listed = R"({"orders": [{"id": "o9", "productId": "pack",
    "iapOrder": {"transactionId": "t9", "sku": "sku.pack"}}]})";

  /// Claims the pending orders at the service's word of the moment.
  void ClaimAsTheServiceLists() {
    const auto claims = backEnd.RequestsTo(ClaimRoute);
    // Only claims since the last NewService() count. The quotes are part of the text searched for,
    // so a longer ID that begins with t9 wouldn't match.
    const bool isClaimed =
        std::any_of(claims.begin() + static_cast<std::ptrdiff_t>(claimsBefore), claims.end(),
                    [](const auto& request) { return request.Body.find(R"("t9")") != std::string::npos; });
    backEnd.On(PendingRoute, Http(200, isClaimed ? R"({"orders": []})" : Listed));
    Claim();
  }

  /// The service starts anew, without the claims that it had.
  void NewService() { claimsBefore = backEnd.RequestsTo(ClaimRoute).size(); }

 private:
  std::size_t claimsBefore = 0;
};

TEST_F(PendingOrderTest, AGiftThatFailsLeavesTheOrderToTheNextClaim) {
  Open();
  canGive = false;
  ClaimAsTheServiceLists();
  EXPECT_THAT(Outcomes(), ElementsAre("=> PurchaseFailed"));
  canGive = true;
  ClaimAsTheServiceLists();
  EXPECT_THAT(Outcomes(), ElementsAre("=> claimed 1"));
  Restart();
  Open();
  ClaimAsTheServiceLists();
  // The service no longer lists the order after its claim, so there is nothing to claim and this
  // isn't an error.
  EXPECT_THAT(Outcomes(), ElementsAre("=> claimed 0"));
  EXPECT_EQ(Gifts(), 1);
  EXPECT_EQ(GiftedCoins(), 5000);
}

TEST_F(PendingOrderTest, AKillAtAnyStepOfClaimingGivesTheOrderOnce) {
  Open();
  Restart();
  const TemporaryFolder before;
  std::filesystem::copy(dataFolder.Path(), before.Path(), std::filesystem::copy_options::recursive);
  for (int steps = 0;; ++steps) {
    SCOPED_TRACE(fmt::format("after {} steps", steps));
    StartOn(before.Path(), Catalogue);
    // The claims of earlier rounds are still in the list of requests. Without this the order would
    // look claimed from the second round on and wouldn't be offered.
    NewService();
    const std::size_t claims = backEnd.RequestsTo(ClaimRoute).size();
    const TemporaryFolder wreck;
    bool hasDied = false;
    {
      const FailingDisk disk(steps, dataFolder.Path(), wreck.Path());
      ClaimAsTheServiceLists();
      std::ignore = Story();
      hasDied = disk.HasFailed();
    }
    std::ignore = console.TakeErrors();
    if (!hasDied) {
      // A run that lives through with so few steps would mean that the failing disk wasn't
      // counting.
      EXPECT_GT(steps, 2);
      EXPECT_EQ(GiftedCoins(), 5000);
      break;
    }
    // Started again on what the disk held, and claimed at that start and the next.
    StartOn(wreck.Path(), Catalogue);
    // The first start settles the order, whether the kill came before or after the gift was saved.
    // The second shows that nothing is repeated.
    for (int start = 0; start < 2; ++start) {
      ClaimAsTheServiceLists();
      std::ignore = Story();
      std::ignore = console.TakeErrors();
      EXPECT_EQ(Gifts(), 1);
      EXPECT_EQ(GiftedCoins(), 5000);
      // Counts the dead run's claim too: one claim in all, whether it was made before the kill or
      // after it.
      EXPECT_THAT(backEnd.RequestsTo(ClaimRoute), SizeIs(claims + 1));
      Restart();
      ScriptSuccess();
      Open();
    }
  }
}

TEST_F(StoreTest, QuittingDropsAPurchaseAtAnyStep) {
  for (const int frames : {0, 1, 2, 3}) {
    Open();
    Buy("yacht");
    RunFrames(frames);
    // Lines from before the quit are thrown away, so whatever is found below was noted during the
    // restart or after it.
    journal->Story.clear();
    Restart();
    EXPECT_THAT(Outcomes(), IsEmpty()) << frames;
  }
}

TEST_F(StoreTest, DroppingTheSdkDuringAPaymentFailsItOnce) {
  for (const int frames : {0, 1}) {
    Open();
    Buy("pack");
    RunFrames(frames);
    // Only the SDK goes away and the app keeps running, so the caller must still hear of the
    // failure, unlike at a quit. The outcome comes once, whether or not a frame had passed.
    platform.reset();
    EXPECT_THAT(Outcomes(), ElementsAre("=> PurchaseFailed")) << frames;
    Restart();
  }
}

TEST_F(StoreTest, ADisposedStoreSellsNothing) {
  Open();
  platform->Dispose();
  for (const char* product : {"hat", "pack"}) {
    // The store can still be called after Dispose() and answers with an error, before any request
    // is sent or anything is given.
    Buy(product);
    EXPECT_THAT(Story(), ElementsAre("=> NotInitialized")) << product;
  }
  Claim();
  EXPECT_THAT(Outcomes(), ElementsAre("=> NotInitialized"));
  EXPECT_EQ(Gifts(), 0);
  EXPECT_THAT(backEnd.RequestsTo(IntentionRoute), IsEmpty());
  EXPECT_THAT(console.TakeErrors(), Contains(HasSubstr("the SDK was disposed")));
}

TEST_F(StoreTest, TheTestOperationsReachTheirRoutes) {
  Open();
  const auto network = Services().NetworkClient;
  const auto done = [this] { Note("done"); };
  for (const char* route : {"POST /v1/subscriptions", "POST /v1/subscriptions/renew", "PUT /v1/subscriptions/end"}) {
    backEnd.On(route, Http(200, "{}"));
  }
  // An answer with status 200 whose body isn't JSON, so the restore must end in ResponseError.
  backEnd.On("PUT /v1/subscriptions/restore", Http(200, "<html>"));
  StoreCheats cheats(
      std::make_shared<StoreCheatsProvider>(Services().Logger, std::make_shared<StoreCheatsHandler>(network)));
  cheats.Subscribe("sku.club", done, failed);
  cheats.RenewSubscription("t", done, failed);
  cheats.EndSubscription("t", done, failed);
  cheats.RestoreSubscription("t", done, failed);
  StoreConfigurationHandler(network, std::make_shared<StoreEncoder>())
      .RequestStoreSubscriptions([this](const auto& all) { Note(all.at(0).Sku); }, failed);
  EXPECT_THAT(Story(), ElementsAre("done", "done", "done", "=> ResponseError", "sku.club"));
  EXPECT_EQ(LastBody("POST /v1/subscriptions"), R"({"sku":"sku.club"})");
  EXPECT_EQ(LastBody("PUT /v1/subscriptions/end"), R"({"transactionId":"t"})");

  // The notifier accepts status 200 but not 201, so the first of the two calls fails.
  backEnd.On("POST /v1/webhooks/purchases", Http(201), Http(200));
  WebhookNotifier notifier(std::make_shared<ServiceRouteProvider>(), network, Services().Identification);
  for (int time = 0; time < 2; ++time) notifier.SendNewPurchase("t", "sku.pack", "pack", {{"say", "\""}}, done, failed);
  EXPECT_THAT(Story(), ElementsAre("=> WebhookNotifierError", "done"));
  const Engine::WebRequest request = backEnd.Requests().back();
  EXPECT_EQ(request.Url, "https://store.corvana.invalid:8002/v1/webhooks/purchases");
  // The credential in the settings is sent as it stands.
  EXPECT_EQ(request.Headers.Get("Authorization"), "Basic c2VjcmV0");
  EXPECT_EQ(request.Headers.Get("Corvana-Platform-Player-Id"), AccountId);
  EXPECT_THAT(request.Headers.Get("Corvana-Platform-Tenant-Id"), Optional(EndsWith(":development")));
  EXPECT_THAT(console.TakeWarnings(), Not(Contains(HasSubstr("cannot be overwritten"))));
  // The quote in the custom payload must arrive escaped, and the product's ID is added behind the
  // app's own entries.
  EXPECT_THAT(request.Body,
              StartsWith(R"({"purchaseRequest":{"customGamePayload":{"say":"\"","__corvana_platform_productid")"));
}

TEST_F(StoreTest, WhicheverRequestFailsThereIsExactlyOneOutcome) {
  struct Case {
    /// A product to buy, or none to claim the pending orders.
    std::string Product;
    std::string Route;
    std::string Outcome = "ResponseError";
  };
  // A player whose wallet could not start may well have the coins.
  const std::vector<Case> cases{{"hat", "GET /v1/wallet/init", "NotInitialized"},
                                {"hat", ContentRoute, "NotInitialized"},
                                {"hat", BuyRoute},
                                {"bike", ConvertRoute, "CurrencyConversionFailed"},
                                {"bike", BuyRoute},
                                {"yacht", IntentionRoute},
                                {"yacht", ClaimRoute},
                                {"yacht", BuyRoute},
                                {"pack", IntentionRoute},
                                {"pack", ClaimRoute},
                                {"", PendingRoute},
                                {"", ClaimRoute}};
  for (const auto& [product, route, outcome] : cases) {
    for (const auto& bad : BadAnswers()) {
      SCOPED_TRACE(Message() << product << ", " << route << ", " << bad);
      Restart();
      ScriptSuccess();
      backEnd.On(route, bad);
      // The text is part of both "store: ..." and "no store: ...", so this asks for one start-up
      // callback, whichever way the start went.
      EXPECT_THAT(Open(), Contains(HasSubstr("store: ")).Times(1));
      product.empty() ? Claim() : Buy(product);
      // A 200 among the bad answers has a body that can't be read. The intention's body isn't
      // used, so that purchase goes on to its receipt.
      const bool isUnread = route == IntentionRoute && bad.StatusCode == 200;
      EXPECT_THAT(Outcomes(), ElementsAre("=> " + (isUnread ? "receipt" : outcome)));
    }
  }
}

}  // namespace
}  // namespace Testing
