/*
 * Plays a phone store's billing service on top of a sandbox store and answers the SDK by messages
 * to a scene object. Init, the purchases and the restore are posted to the main thread, while the
 * product list and FinishTransaction are handled inside the call. An order goes from checkout to
 * Unfinished, is delivered, and becomes Owned or is removed when the SDK finishes it. Without a
 * store the requests are still answered, with a failure.
 */
#include "device/Billing.h"

#include <algorithm>
#include <system_error>

#include <fmt/format.h>

#include "device/StateFolder.h"
#include "engine/Application.h"
#include "engine/host/Host.h"
#include "engine/loop/MainThread.h"
#include "engine/scene/World.h"

namespace Device {
namespace {

using namespace Engine;
using Order = SandboxStore::Order;
using enum SandboxStore::OrderState;

constexpr auto Unavailable = "Billing is unavailable on this device.";

struct RestoreResult {
  bool Success = false;
  std::vector<Order> RestoredPurchases;

  static constexpr auto Fields = std::tuple{Base::Key{"Success", &RestoreResult::Success},
                                            Base::Key{"RestoredPurchases", &RestoreResult::RestoredPurchases}};
};

/// With the purchase's payload, as the phone's store gives it back.
void Deliver(const Order& order) {
  // The third field is there only for an order with a payload: order "sandbox-7" for "coins" gives
  // "coins;sandbox-7", and a payload adds ";" and its JSON.
  const std::string payload = order.Payload.empty() ? "" : ";" + Base::ToJsonText(order.Payload);
  Billing::Send("onPurchaseSuccess", fmt::format("{};{}{}", order.Sku, order.OrderId, payload));
}

void Refuse(std::string_view result, std::string_view reason) {
  Billing::Send("onPurchaseError", fmt::format("{};{}", result, reason));
}

}  // namespace

Billing::Billing() : store(SandboxStore::Open(Application::Current().Info().Settings, StateFolder())) {}

void Billing::Register() {
  JavaBridge::Current().Register("com.corvanaworks.platform_engine.services.purchases.BillingWrapper", Members());
}

// Loops over a copy of the orders, because Put changes the store meanwhile. The state is changed
// in the copy too, so a failed Put leaves the stored order awaiting payment for a later call.
void Billing::CompleteLatePayments() {
  if (!store) return;
  for (Order order : std::vector(store->Orders())) {
    if (order.State != AwaitingPayment) continue;
    order.State = Unfinished;
    try {
      store->Put(order);
    } catch (const std::system_error& error) {
      // Still awaiting its payment.
      Send("onException", error.what());
      continue;
    }
    Deliver(order);
  }
}

void Billing::Send(std::string method, std::string text) {
  World::SendMessage("JyvBillingManagerBinding", std::move(method), std::move(text));
}

// Every lambda holds a shared pointer to this object, which therefore lives as long as the
// registered members and must be owned by a shared_ptr before Register is called.
JavaMembers Billing::Members() {
  const auto self = shared_from_this();
  const auto init = [self](const JavaObject& /*activity*/, const Texts& all, const Texts& consumable,
                           const Texts& services, bool flag) {
    self->Called.Raise(fmt::format("Init([{}], [{}], [{}], {})", fmt::join(all, " "), fmt::join(consumable, " "),
                                   fmt::join(services, " "), flag));
    // The lists are kept at once rather than in Connect, so GetProductsList can already answer
    // before the posted job has run.
    self->skus = all;
    self->consumables = consumable;
    self->Later(&Billing::Connect);
  };
  const auto setPayload = [self](const JavaObject& map) {
    self->Called.Raise(fmt::format("SetCustomPayload({})", map.Call<std::string>("toString")));
    // Cleared first, so that no key of an earlier map gets into the next purchase.
    self->nextPayload = {};
    for (const std::string& key : map.Call<Texts>("keySet")) {
      self->nextPayload.Set(key, map.Call<std::string>("get", key));
    }
  };
  const auto setPlayerId = [self](const std::string& id) {
    self->Called.Raise(fmt::format("SetCustomPlayerId({})", id));
  };
  const auto buyProduct = [self](const JavaObject& /*activity*/, const std::string& sku, const std::string& location) {
    self->Called.Raise(fmt::format("BuyProduct({}, {})", sku, location));
    // The payload is taken during the call, not when the job runs. A SetCustomPayload that comes
    // in between belongs to the next purchase, and a purchase without one doesn't inherit this
    // payload.
    self->Later([sku, payload = std::exchange(self->nextPayload, {})](Billing& billing) {
      billing.Buy(sku, std::nullopt, payload);
    });
  };
  const auto buySubscription = [self](const JavaObject& /*activity*/, const std::string& sku,
                                      const std::string& location, const std::optional<std::string>& replaced) {
    self->Called.Raise(fmt::format("BuySubscription({}, {}, {})", sku, location, replaced.value_or("null")));
    self->Later([sku, replaced, payload = std::exchange(self->nextPayload, {})](Billing& billing) {
      billing.Buy(sku, replaced, payload);
    });
  };
  const auto restore = [self] {
    self->Called.Raise("RestorePurchases()");
    self->Later(&Billing::Restore);
  };
  const auto finish = [self](const std::string& sku) {
    self->Called.Raise(fmt::format("FinishTransaction({})", sku));
    self->Finish(sku);
  };
  return JavaMembers()
      .Method("Init", init)
      .Method("GetProductsList", [self] { return self->ProductsList(); })
      .Method("SetCustomPayload", setPayload)
      .Method("SetCustomPlayerId", setPlayerId)
      .Method("BuyProduct", buyProduct)
      .Method("BuySubscription", buySubscription)
      .Method("RestorePurchases", restore)
      .Method("FinishTransaction", finish);
}

void Billing::Later(std::function<void(Billing&)> work) {
  MainThread::Post([self = shared_from_this(), work = std::move(work)] { work(*self); });
}

// An empty text reports success. After it come the orders that were paid but never finished,
// perhaps in an earlier run, so the SDK gets another chance to grant and finish them.
void Billing::Connect() {
  Send("onProductsUpdateFinished", store ? "" : Unavailable);
  if (!store) return;
  for (const Order& order : store->Orders()) {
    if (order.State == Unfinished) Deliver(order);
  }
}

// Null without a store, for a product that Init didn't name, and for one that the store doesn't
// know.
const SandboxStore::Product* Billing::FindListed(const std::string& sku) const {
  return store && std::ranges::count(skus, sku) > 0 ? store->FindProduct(sku) : nullptr;
}

bool Billing::IsConsumable(const std::string& sku) const { return std::ranges::count(consumables, sku) > 0; }

// Products are separated by "|" and their fields by ";", as in
// "Coins;coins;$0.99;USD;990000;consumable". Products that FindListed doesn't find are left out,
// so the text is empty without a store.
std::string Billing::ProductsList() const {
  Texts entries;
  for (const std::string& sku : skus) {
    if (const auto* product = FindListed(sku)) {
      entries.push_back(fmt::format("{};{};{};{};{};{}", product->Name, sku, product->Price, product->CurrencyCode,
                                    product->PriceMicros, IsConsumable(sku) ? "consumable" : "durable"));
    }
  }
  return fmt::to_string(fmt::join(entries, "|"));
}

void Billing::Buy(const std::string& sku, const std::optional<std::string>& replacedSku, const Base::TextMap& payload) {
  if (!store) return Refuse("FAILED", Unavailable);
  if (!FindListed(sku)) return Refuse("SKU_INVALID", "The store does not sell this product.");
  // Any order blocks another purchase of the product. A consumable can be bought again once Finish
  // has removed its order; until then it counts as owned.
  if (const auto order = store->FindOrder(sku)) {
    if (order->State == AwaitingPayment) return Refuse("PURCHASE_PENDING", "The payment is pending.");
    return Refuse("PRODUCT_ALREADY_OWNED", "The player already owns this product.");
  }
  try {
    CheckOut(*store, {.Sku = sku,
                      .OrderId = "sandbox-" + Host::Current().NewGuid(),
                      .ReplacedSku = replacedSku,
                      .Payload = payload});
  } catch (const std::system_error& error) {
    Refuse("FAILED", error.what());
  }
}

// AtCheckout is read when the posted job runs. Cancel and Decline store nothing, so the product
// can be bought again at once, while PayLater leaves an order that CompleteLatePayments picks up.
void Billing::CheckOut(SandboxStore& sandbox, Order order) {
  switch (AtCheckout) {
    case Checkout::Cancel: return Refuse("USER_CANCELED", "The player cancelled the purchase.");
    case Checkout::Decline: return Refuse("FAILED", "The payment was declined.");
    case Checkout::PayLater:
      order.State = AwaitingPayment;
      sandbox.Put(order);
      return Refuse("PURCHASE_PENDING", "The payment is pending.");
    case Checkout::Pay:
      order.State = Unfinished;
      // Stored before it is delivered: Finish looks the order up, and when Put throws, Buy refuses
      // the purchase instead.
      sandbox.Put(order);
      return Deliver(order);
  }
}

void Billing::Restore() const {
  RestoreResult result{.Success = store.has_value()};
  if (store) {
    // Whatever is restored gets finished, so an unfinished order is left to its own delivery.
    std::ranges::copy_if(store->Orders(), std::back_inserter(result.RestoredPurchases),
                         [](const Order& order) { return order.State == Owned; });
  }
  Send("onPurchasesRestoreFinished", Base::ToJsonText(result));
}

void Billing::Finish(const std::string& sku) {
  auto order = store ? store->FindOrder(sku) : std::nullopt;
  // Repeating the call does no harm, since the first one has removed the order or made it Owned.
  // An order that awaits payment can't be finished either.
  if (!order || order->State != Unfinished) return;
  try {
    if (IsConsumable(sku)) return store->Remove(sku);
    // The replaced subscription goes only now, so until the new one is finished the store holds
    // both orders.
    if (order->ReplacedSku) store->Remove(*order->ReplacedSku);
    order->State = Owned;
    store->Put(*order);
  } catch (const std::system_error& error) {
    Send("onException", error.what());
  }
}

}  // namespace Device
