// What the Java side of billing tells the binding. Each line is one message: "products" and the text that the store
// answers for the product list, or a message's method name and its text. Every purchase and restore waits for one.

#include "Runtime/Core/Logging/SilentLogger.h"
#include "Runtime/Services/Purchases/Binding/PurchasesAndroidBinding.h"
#include "base/Text.h"
#include "device/Phone.h"
#include "engine/java/JavaBridge.h"
#include "engine/scene/World.h"
#include "fuzz/support/Fuzzing.h"

namespace {

using namespace Corvana::Platform;
using namespace Corvana::Platform::Purchases;

// Bounds the work of one input. Lines that are skipped count too.
constexpr std::size_t MaxMessages = 32;

/// The Java class, answering the product list with the input's text and taking every other call.
struct Store {
  // Stays until the next "products" message, even across inputs, as the machine that holds it is
  // static.
  std::string ProductsList;

  // The product list's closure keeps this object's address, so the object must stay in place while
  // the class is registered. Purchases and restores are taken without an answer; theirs comes from
  // Deliver.
  void Register() {
    Engine::JavaBridge::Current().Register(
        "com.corvanaworks.platform_engine.services.purchases.BillingWrapper",
        Engine::JavaMembers()
            .Method("Init", [](const Engine::JavaObject&, const std::vector<std::string>&,
                               const std::vector<std::string>&, const std::vector<std::string>&, bool) {})
            .Method("GetProductsList", [this] { return ProductsList; })
            .Method("SetCustomPayload", [](const Engine::JavaObject&) {})
            .Method("SetCustomPlayerId", [](const std::string&) {})
            .Method("BuyProduct", [](const Engine::JavaObject&, const std::string&, const std::string&) {})
            .Method("RestorePurchases", [] {})
            .Method("FinishTransaction", [](const std::string&) {}));
  }
};

struct Machine {
  Fuzzing::Headless Engine;
  Device::Phone Phone;
  Store Java;
  // Registers in the constructor's body, when the engine and the phone already exist.
  Machine() { Java.Register(); }
};

void Deliver(Machine& machine, const std::shared_ptr<PurchasesAndroidBinding>& binding, std::string_view method,
             std::string_view text) {
  const auto ignore = [](const auto&) {};
  // The product list is not sent but asked for, so the text is put in place first and the binding
  // then fetches it.
  if (method == "products") {
    machine.Java.ProductsList = text;
    std::ignore = binding->GetProductsList();
    return;
  }
  // These messages answer a call, so the call is made first; other method names are delivered with
  // nothing started for them.
  if (method == "onPurchaseSuccess" || method == "onPurchaseError") {
    binding->BuyProduct({.Sku = "coins_100", .PurchaseLocation = "shop"}, ignore, ignore);
  } else if (method == "onPurchasesRestoreFinished") {
    binding->RestorePurchases(ignore, ignore);
  }
  Engine::World::SendMessage("JyvBillingManagerBinding", std::string(method), std::string(text));
  machine.Engine.RunFrames();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Machine machine;
  const auto binding = PurchasesAndroidBinding::Create(OrSilent(nullptr));
  // Subscribed before Initialize, so that a purchase reported during it is settled too.
  const auto granted = binding->PendingPurchaseSucceeded().Subscribe(
      [&binding](const Purchase& purchase) { binding->Settle(purchase, [](const Purchase&) {}); });
  binding->Initialize({{"coins_100", ProductType::ConsumableInAppPurchase}}, {}, 8, {}, {});

  const auto lines = Base::Split(Fuzzing::TextOf(data, size), '\n');
  for (std::size_t index = 0; index < std::min(lines.size(), MaxMessages); ++index) {
    const std::size_t space = lines[index].find(' ');
    // Only the first space divides a line: "onPurchaseError a b" gives the text "a b". A line
    // without a space is skipped, while one that ends in its only space delivers an empty text.
    if (space == std::string_view::npos) continue;
    Deliver(machine, binding, lines[index].substr(0, space), lines[index].substr(space + 1));
  }
  machine.Engine.RunFrames();
  return 0;
}
