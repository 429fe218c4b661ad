/*
 * Turns each store event into one protobuf message and sends it. The builders in the unnamed
 * namespace stack up by the ids that a message carries: OfSku sets two, OfTransaction adds a third
 * and OfOrder a fourth, while OfAttempt serves the messages keyed by purchase id. WithPlacement
 * and WithError then add their fields to a built message. Every public method ends in Send, which
 * hands the message to DispatchEvent with the threading and analytics services; nothing is
 * remembered between calls.
 */
#include "Runtime/Services/Store/Analytics/AnalyticsSender.h"

#include "Runtime/Core/Utilities/DispatchEvent.h"
#include "catalog/modules/store/buy_product_attempted.pb.h"
#include "catalog/modules/store/buy_product_failed.pb.h"
#include "catalog/modules/store/buy_product_started.pb.h"
#include "catalog/modules/store/buy_product_succeeded.pb.h"
#include "catalog/modules/store/claim_product_order_failed.pb.h"
#include "catalog/modules/store/claim_product_order_started.pb.h"
#include "catalog/modules/store/claim_product_order_succeeded.pb.h"
#include "catalog/modules/store/concurrent_iap_not_allowed.pb.h"
#include "catalog/modules/store/create_intention_to_buy_failed.pb.h"
#include "catalog/modules/store/create_intention_to_buy_succeeded.pb.h"
#include "catalog/modules/store/iap_initialization_failed.pb.h"
#include "catalog/modules/store/iap_initialization_succeeded.pb.h"
#include "catalog/modules/store/iap_started.pb.h"
#include "catalog/modules/store/iap_store_failed.pb.h"
#include "catalog/modules/store/iap_succeeded.pb.h"
#include "catalog/modules/store/initialize_iap.pb.h"
#include "catalog/modules/store/purchase_info.pb.h"
#include "catalog/modules/store/store_content_updated.pb.h"

namespace Corvana::Platform::Store {
namespace {

namespace Events = catalog::modules::store;
using catalog::modules::wallet::WalletCurrency;

// The message type can't be deduced from the arguments, so callers name it, as in
// OfAttempt<Events::BuyProductFailed>. A type that lacks one of the three setters fails to
// compile. A missing placement is sent as an empty string.
template <class Event>
Event OfAttempt(const std::string& productId, const std::string& purchaseId, const Placement& placement) {
  Event event;
  event.set_purchase_id(purchaseId);
  event.set_product_id(productId);
  event.set_placement(ValueOf(placement));
  return event;
}

// Both arguments are strings, so swapping them compiles and sends each id under the other's name.
// Here the SKU comes first, while OfAttempt starts with the product.
template <class Event>
Event OfSku(const std::string& sku, const std::string& productId) {
  Event event;
  event.set_sku(sku);
  event.set_product_id(productId);
  return event;
}

template <class Event>
Event OfTransaction(const std::string& sku, const std::string& productId, const std::string& transactionId) {
  auto event = OfSku<Event>(sku, productId);
  event.set_transaction_id(transactionId);
  return event;
}

// Goes through OfTransaction and OfSku, so order o1, SKU s1, product p1 and transaction t1 are set
// in three small steps. The order id is the first argument but the last one set.
template <class Event>
Event OfOrder(const std::string& orderId, const std::string& sku, const std::string& productId,
              const std::string& transactionId) {
  auto event = OfTransaction<Event>(sku, productId, transactionId);
  event.set_order_id(orderId);
  return event;
}

// Takes the message by value and returns it, so that it can wrap a builder's result in a single
// expression. The message type is deduced here, unlike in the builders.
auto WithPlacement(auto event, const Placement& placement) {
  event.set_placement(ValueOf(placement));
  return event;
}

// Code and reason go in as they are, also when they are empty.
auto WithError(auto event, const std::string& code, const std::string& reason) {
  event.set_error_code(code);
  event.set_error_reason(reason);
  return event;
}

// The entry {"gold", 5} becomes a currency of type gold with amount 5. The type of the argument
// picks this overload in the loop below.
WalletCurrency Encode(const CurrencyAmounts::value_type& entry) {
  WalletCurrency currency;
  currency.set_currency_type(entry.first);
  currency.set_amount(entry.second);
  return currency;
}

catalog::modules::shared::Content Encode(IReadOnlyContent& content) {
  catalog::modules::shared::Content message;
  // value_or returns a temporary, which the loop keeps alive until it ends. Absent currencies
  // become an empty map, so nothing is added.
  for (const auto& entry : content.Currencies.value_or(CurrencyAmounts())) *message.add_currencies() = Encode(entry);
  for (const Item& item : content.Items) {
    auto& encoded = *message.add_items();
    encoded.set_item_id(item.ItemInfoId);
    // Each Item counts as a single unit, so three items with the same id give three entries of
    // amount 1, not one of amount 3.
    encoded.set_amount(1);
    // Sent as one JSON text, so the message needs no schema for the fields.
    encoded.set_custom_fields(Base::ToJsonText(item.CustomFields));
  }
  return message;
}

}  // namespace

// A member template defined here and not in the header, so only this file can use it. It takes the
// message by value and moves it on, which is why callers with a local event pass it with
// std::move. The threading service is dereferenced on each call and must not be null.
void AnalyticsSender::Send(auto event) { DispatchEvent(*threading, analytics, std::move(event)); }

void AnalyticsSender::BuyProductAttempted(const std::string& productId, const std::string& purchaseId,
                                          const Placement& placement) {
  Send(OfAttempt<Events::BuyProductAttempted>(productId, purchaseId, placement));
}

void AnalyticsSender::BuyProductSucceeded(bool convertedCurrencies, const std::string& productId,
                                          const std::string& purchaseId, const Placement& placement,
                                          const std::string& supplementaryIapProductId) {
  auto event = OfAttempt<Events::BuyProductSucceeded>(productId, purchaseId, placement);
  event.set_order_id("not_implemented");
  event.set_converted_currencies(convertedCurrencies);
  event.set_suplimentary_iap_product_id(supplementaryIapProductId);
  Send(std::move(event));
}

void AnalyticsSender::BuyProductFailed(const std::string& productId, const std::string& purchaseId,
                                       const Placement& placement, const std::string& reason) {
  auto event = OfAttempt<Events::BuyProductFailed>(productId, purchaseId, placement);
  event.set_reason(reason);
  Send(std::move(event));
}

void AnalyticsSender::StoreContentUpdated(IReadOnlyStoreContent& storeContent) {
  Events::StoreContentUpdated event;
  // Only the ids go out, in the order of the store's list. An empty store still sends the event,
  // with no ids.
  for (const Product& product : storeContent.Products) event.add_product_ids(product.Id);
  Send(std::move(event));
}

// The one event that carries both a purchase id and a transaction id, and so ties the purchase
// events to the payment events.
void AnalyticsSender::PurchaseInfo(const std::string& productId, const std::string& purchaseId, const std::string& sku,
                                   const std::string& transactionId, IReadOnlyContent& content,
                                   const CurrencyAmounts& currencyCost, double skuReferencePrice) {
  auto event = OfTransaction<Events::PurchaseInfo>(sku, productId, transactionId);
  event.set_purchase_id(purchaseId);
  *event.mutable_content() = Encode(content);
  // An empty cost has no first entry to read, so currency_cost stays unset, which a receiver can
  // tell from a cost of 0.
  if (!currencyCost.empty()) *event.mutable_currency_cost() = Encode(*currencyCost.begin());
  event.set_sku_reference_price(skuReferencePrice);
  Send(std::move(event));
}

void AnalyticsSender::ClaimProductOrderStarted(const std::string& orderId, const std::string& sku,
                                               const std::string& productId, const std::string& transactionId) {
  Send(OfOrder<Events::ClaimProductOrderStarted>(orderId, sku, productId, transactionId));
}

void AnalyticsSender::ClaimProductOrderSucceeded(const std::string& orderId, const std::string& sku,
                                                 const std::string& productId, const std::string& transactionId) {
  Send(OfOrder<Events::ClaimProductOrderSucceeded>(orderId, sku, productId, transactionId));
}

// The ids are the same four as in ClaimProductOrderStarted, so a failed claim can be matched with
// its start.
void AnalyticsSender::ClaimProductOrderFailed(const std::string& orderId, const std::string& sku,
                                              const std::string& productId, const std::string& transactionId,
                                              const std::string& errorCode, const std::string& errorReason) {
  Send(WithError(OfOrder<Events::ClaimProductOrderFailed>(orderId, sku, productId, transactionId), errorCode,
                 errorReason));
}

// The placement sits between the two strings here, but comes last in IapStarted.
void AnalyticsSender::BuyProductStarted(const std::string& sku, const Placement& placement,
                                        const std::string& productId) {
  Send(WithPlacement(OfSku<Events::BuyProductStarted>(sku, productId), placement));
}

void AnalyticsSender::ConcurrentIapNotAllowed(const std::string& sku, const std::string& productId) {
  Send(OfSku<Events::ConcurrentIAPNotAllowed>(sku, productId));
}

void AnalyticsSender::CreateIntentionToBuySucceeded(const std::string& sku, const std::string& productId) {
  Send(OfSku<Events::CreateIntentionToBuySucceeded>(sku, productId));
}

void AnalyticsSender::CreateIntentionToBuyFailed(const std::string& sku, const std::string& productId,
                                                 const std::string& errorCode, const std::string& errorReason) {
  Send(WithError(OfSku<Events::CreateIntentionToBuyFailed>(sku, productId), errorCode, errorReason));
}

void AnalyticsSender::IapStarted(const std::string& sku, const std::string& productId, const Placement& placement) {
  Send(WithPlacement(OfSku<Events::IAPStarted>(sku, productId), placement));
}

void AnalyticsSender::IapSucceeded(const std::string& sku, const std::string& productId,
                                   const std::string& transactionId) {
  Send(OfTransaction<Events::IAPSucceeded>(sku, productId, transactionId));
}

// The message type is IAPStoreFailed, so look for that name among the sent events, not for the
// method's.
void AnalyticsSender::IapFailed(const std::string& sku, const std::string& productId, const std::string& transactionId,
                                const std::string& errorCode, const std::string& errorReason) {
  Send(WithError(OfTransaction<Events::IAPStoreFailed>(sku, productId, transactionId), errorCode, errorReason));
}

void AnalyticsSender::InitializeIap(const std::vector<std::string>& skus) {
  Events::InitializeIAP event;
  // Added as given, duplicates included; an empty list still sends the event.
  for (const std::string& sku : skus) event.add_skus(sku);
  Send(std::move(event));
}

// There is nothing to fill in: the message type alone tells what happened.
void AnalyticsSender::IapInitializationSucceeded() { Send(Events::IAPInitializationSucceeded()); }

void AnalyticsSender::IapInitializationFailed(const std::string& errorCode, const std::string& errorReason) {
  // No SKU or product is involved, so WithError wraps a default-constructed message instead of a
  // builder's.
  Send(WithError(Events::IAPInitializationFailed(), errorCode, errorReason));
}

}  // namespace Corvana::Platform::Store
