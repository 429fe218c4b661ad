/*
 * Buys coin packs through a sandbox store that can pay, decline, cancel or pay later, and checks
 * that each paid order is credited once. An order is credited, saved to disk and only then
 * finished with the store; an unfinished one comes back at a later start. To prove that order, the
 * fixture reads the settings file at each moment a transaction is finished. The tests restart the
 * game on the same data folder, so coins carry over from one start to the next.
 */
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/ShellTest.h"

namespace UI {
namespace {

using namespace Engine;
using namespace testing;
using namespace Testing;
using Checkout = Device::Billing::Checkout;

/// The shop with billing, over the sandbox store. The player starts with 1000 coins.
class PaymentsTest : public ShellTest {
 protected:
  // Set in the constructor, as both are needed before the game starts. The third offer has no
  // product in the store, and the second product has a price with a comma; both matter to the
  // faces of the packs.
  PaymentsTest() {
    configuration = R"({"Shop": {"LoadIaps": true, "CoinOffers": [{"SKU": "small", "AmountCoins": 500},
                                                                 {"SKU": "large", "AmountCoins": 9000},
                                                                 {"SKU": "unlisted", "AmountCoins": 1}]}})";
    settings = settings.OverriddenBy(
        R"({"SandboxStore": [{"Sku": "small", "Name": "Small", "Price": "$0.99", "PriceMicros": 990000},
                             {"Sku": "large", "Name": "Large", "Price": "$9,99", "PriceMicros": 9990000}]})");
  }

  // Subscribes anew at each launch, after the base class has set the phone up, so that
  // transactions finished during a restart are recorded too.
  void Launch() override {
    ShellTest::Launch();
    billingCalls = phone->Billing->Called.Subscribe([this](const std::string& call) {
      if (call.starts_with("FinishTransaction")) {
        // Read inside the call itself: a save that came only afterwards would not show up here.
        savedAtFinish.push_back(*Base::ReadFile(dataFolder / StoredSettings::FileName));
      }
    });
  }

  // Starts from what is stored, so a second call within a test keeps the coins of the first.
  void OpenShop(Checkout checkout) {
    Start();
    GoTo("Shop");
    phone->Billing->AtCheckout = checkout;
  }

  void Buy(std::string_view pack) {
    Tap(pack);
    RunFor(0.5s);
  }

  // The player's data is JSON kept as text inside the JSON of the settings file, hence the
  // backslashes before its quotes. The comma at the end keeps 1500 from matching 15000.
  static auto HoldsCoins(int coins) { return HasSubstr(fmt::format(R"(\"Coins\":{},)", coins)); }

  /// Both taps reach the screen before the next frame.
  void TapInOneFrame(std::string_view first, std::string_view second) {
    for (const std::string_view path : {first, second}) {
      // The events are pushed directly, with no frame between the taps, so the second one arrives
      // before the shop can react to the first.
      const Vector2 point = Find(path)->Require<RectTransform>().ScreenPoint(Anchor::Center);
      for (const auto kind : {PointerEvent::Kind::Down, PointerEvent::Kind::Up}) {
        Input::Current().Push(PointerEvent{kind, point});
      }
    }
    RunFrames();
  }

  /// The messages that come up from now on, each answered as the player reads it.
  std::vector<std::string> Told() {
    std::vector<std::string> told;
    // Runs a fixed number of frames instead of stopping at the first one without a popup, so that
    // a message told twice or with a delay is caught as well.
    for (int frame = 0; frame < 60; ++frame) {
      RunFrames();
      if (!Find("GenericPopup")) continue;
      told.push_back(TextOf("GenericPopup/Message"));
      Tap("GenericPopup/Accept");
    }
    return told;
  }

  /// The stored settings on disk at each moment that a transaction was finished.
  std::vector<std::string> savedAtFinish;
  Base::Subscription billingCalls;
};

TEST_F(PaymentsTest, APackIsOnDiskBeforeItsTransactionIsFinished) {
  OpenShop(Checkout::Pay);
  EXPECT_EQ(TextOf("Pack1/Face"), "$0.99");
  // The store's price for this pack, with its comma, is not shown, and the third pack has no price
  // at all. Both fall back to the same text.
  EXPECT_EQ(TextOf("Pack2/Face"), "Get It!");
  EXPECT_EQ(TextOf("Pack3/Face"), "Get It!");

  Buy("Pack1");

  EXPECT_EQ(TextOf("GenericPopup/Message"), "Thank you! You got 500 coins!");
  // One finish, and by then the file already held 1000 + 500 coins.
  EXPECT_THAT(savedAtFinish, ElementsAre(HoldsCoins(1500)));
}

TEST_F(PaymentsTest, APaidPackIsToldOnceWhateverIsUpWhenItIsPaid) {
  static constexpr auto Thanks = "Thank you! You got 500 coins!";
  static constexpr auto NotYet = "Your payment is not complete yet. Its coins arrive as soon as it is.";
  struct Case {
    std::string Name;
    std::function<void()> Pay;
    std::vector<std::string> Told;
  };
  const std::vector<Case> cases{
      {"a pack tapped twice in one frame", [this] { TapInOneFrame("Pack1", "Pack1"); }, {Thanks}},
      {"two packs tapped in one frame", [this] { TapInOneFrame("Pack1", "Pack2"); }, {Thanks}},
      {"a late payment under its own notice",
       [this] {
         phone->Billing->AtCheckout = Checkout::PayLater;
         Buy("Pack1");
         // A failed assertion leaves only this lambda; the checks after Pay still run.
         ASSERT_EQ(TextOf("GenericPopup/Message"), NotYet);
         phone->Billing->CompleteLatePayments();
       },
       {NotYet, Thanks}},
      {"a late payment under the popup of a won level",
       [this] {
         phone->Billing->AtCheckout = Checkout::PayLater;
         Buy("Pack1");
         Tap("GenericPopup/Accept");
         GoTo("Home");
         Play();
         Game().Shell->OnLevelWon(30, {}).Forget();
         RunFrames();
         phone->Billing->CompleteLatePayments();
         RunFor(0.5s);
         // The thanks wait behind the popup of the win and come up once that is answered.
         EXPECT_FALSE(Find("GenericPopup"));
         Tap("WonPopup/Accept");
       },
       {Thanks}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    OpenShop(Checkout::Pay);
    // Read after each start, as the coins of the earlier cases are still there.
    const int coins = Player().Coins();
    test.Pay();
    EXPECT_THAT(Told(), ElementsAreArray(test.Told));
    EXPECT_EQ(Player().Coins(), coins + 500 + (test.Name.ends_with("won level") ? 30 : 0));
    EXPECT_THAT(console.TakeErrors(), IsEmpty());
  }
}

TEST_F(PaymentsTest, APurchaseThatIsNotPaidGivesNothing) {
  // In the last case the checkout would pay, but the store does not know the product.
  const std::pair<Checkout, const char*> cases[] = {
      {Checkout::Cancel, "Pack1"}, {Checkout::Decline, "Pack1"}, {Checkout::Pay, "Pack3"}};
  for (const auto& [checkout, pack] : cases) {
    OpenShop(checkout);
    Buy(pack);

    EXPECT_EQ(TextOf("GenericPopup/Message"), "Your purchase wasn't successful. Please try again later.");
    EXPECT_EQ(Player().Coins(), 1000);
  }
}

TEST_F(PaymentsTest, ALatePaymentIsCreditedInALevelOrAfterARestart) {
  OpenShop(Checkout::PayLater);
  Buy("Pack1");
  Tap("GenericPopup/Accept");
  GoTo("Home");
  Play();
  phone->Billing->CompleteLatePayments();
  RunFor(0.5s);
  EXPECT_EQ(Player().Coins(), 1500);
  // The level stands still under the thanks, so that it can't end unseen behind them.
  EXPECT_TRUE(Game().Level->IsPaused());
  Tap("GenericPopup/Accept");
  EXPECT_FALSE(Game().Level->IsPaused());

  OpenShop(Checkout::PayLater);
  Buy("Pack2");
  // No frame runs between the payment and the new start, so the credit falls to the next run.
  phone->Billing->CompleteLatePayments();
  Start();

  EXPECT_EQ(TextOf("GenericPopup/Message"), "Thank you! You got 9000 coins!");
  // The second amount builds on the first: 1500 + 9000 = 10500.
  EXPECT_THAT(savedAtFinish, ElementsAre(HoldsCoins(1500), HoldsCoins(10500)));
}

TEST_F(PaymentsTest, AfterAFailedSaveAnOrderIsCreditedExactlyOnce) {
  // In the first round the disk works again while the game is still running; in the second the
  // game quits while writes still fail, so nothing of the order reaches the disk.
  for (const bool isSavedLater : {true, false}) {
    SCOPED_TRACE(isSavedLater);
    OpenShop(Checkout::PayLater);
    const int coinsBefore = Player().Coins();
    Buy("Pack1");
    EXPECT_EQ(TextOf("GenericPopup/Message"), "Your payment is not complete yet. Its coins arrive as soon as it is.");
    Tap("GenericPopup/Accept");
    phone->Billing->CompleteLatePayments();
    {
      // Writes fail for as long as this object lives, so its scope marks how long the disk is
      // broken.
      const FailingDisk disk;
      RunFor(0.5s);
      // The coins shown are those kept.
      EXPECT_EQ(Player().Coins(), coinsBefore);
      EXPECT_EQ(TextOf("GenericPopup/Message"),
                "Your payment went through. Its coins arrive the next time the game starts.");
      if (!isSavedLater) application->Quit();
    }
    EXPECT_THAT(console.TakeErrors(), Contains(HasSubstr("not saved yet")));
    // An order whose credit is not on disk must stay unfinished, or the store would not bring it
    // back and the coins would be lost.
    EXPECT_THAT(savedAtFinish, IsEmpty());

    Start();

    EXPECT_EQ(Player().Coins(), coinsBefore + 500);
    // Taken out and emptied, so that the next round counts its own transactions alone.
    EXPECT_THAT(std::exchange(savedAtFinish, {}), SizeIs(1));
  }
}

TEST_F(PaymentsTest, AnOrderThatTheStoreCouldNotFinishIsNotCreditedAgainAfterManyOthers) {
  OpenShop(Checkout::Pay);
  const auto books = dataFolder / "Device" / "sandbox_store.json";
  std::optional<std::string> unfinished;
  // Keeps the store's books as they are at the moment of the call, with the first order still open
  // in them.
  const auto watch = phone->Billing->Called.Subscribe([&](const std::string& call) {
    if (call == "FinishTransaction(small)") unfinished = Base::ReadFile(books);
  });
  Buy("Pack1");
  Tap("GenericPopup/Accept");
  // The record of credited orders has to outlast many later ones; if it kept just the latest few,
  // the first order would be credited again below.
  for (int pack = 0; pack < 40; ++pack) {
    Buy("Pack2");
    Tap("GenericPopup/Accept");
  }
  const int coins = 1000 + 500 + 40 * 9000;
  EXPECT_EQ(Player().Coins(), coins);

  // The books as they stood when the store failed to finish the first order.
  ASSERT_TRUE(unfinished);
  Base::ReplaceFile(books, *unfinished);
  Start();
  RunFor(0.5s);
  EXPECT_EQ(Player().Coins(), coins);
  // The returning order adds no coins, yet it is finished this time and leaves the books.
  EXPECT_THAT(Base::ReadFile(books).value_or(""), Not(HasSubstr("small")));
}

TEST_F(PaymentsTest, AnOfferOfASkuThatAnEarlierOfferHasIsLeftOut) {
  configuration = R"({"Shop": {"LoadIaps": true, "CoinOffers": [{"SKU": "small", "AmountCoins": 500},
                                                               {"SKU": "small", "AmountCoins": 25000},
                                                               {"SKU": "large", "AmountCoins": 9000}]}})";
  OpenShop(Checkout::Pay);
  EXPECT_THAT(console.TakeWarnings(), ElementsAre(HasSubstr(R"(the SKU "small" of an earlier offer)")));
  EXPECT_EQ(TextOf("Pack1/Amount"), "500");
  // The offer left out takes up no pack, so the large one moves up to second place. Buying it
  // below shows that the pack still leads to the right product.
  EXPECT_EQ(TextOf("Pack2/Amount"), "9000");
  EXPECT_FALSE(Find("Pack3"));

  Buy("Pack2");
  EXPECT_EQ(TextOf("GenericPopup/Message"), "Thank you! You got 9000 coins!");
  EXPECT_EQ(Player().Coins(), 10000);
}

TEST_F(PaymentsTest, APaymentForAWithdrawnOfferStaysOpen) {
  Start();

  // The message carries the product and the order, parted by a semicolon.
  Device::Billing::Send("onPurchaseSuccess", "withdrawn;order-1");
  RunFor(0.5s);

  EXPECT_THAT(console.TakeErrors(), Contains(HasSubstr("no such offer")));
  // The order is not finished, since the player got nothing for it.
  EXPECT_THAT(savedAtFinish, IsEmpty());
}

}  // namespace
}  // namespace UI
