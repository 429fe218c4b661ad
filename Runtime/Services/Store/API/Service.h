/*
 * Gives the bodies of the store service's requests and responses their shape, wrapping the structs
 * from Models under named keys. As there, Fields is what ties each member to its key. Where
 * several calls have the same body they share one struct through an alias, so a change to it
 * reaches all of them.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Runtime/Core/Networking/Required.h"
#include "Runtime/Services/Store/API/Models.h"

namespace Corvana::Platform::Store::Service {

// The intention is nested, not flattened: product p with sku s gives {"purchaseIntention":
// {"productId": "p", "sku": "s"}}.
struct CreatePurchaseIntention {
  Models::PurchaseIntention PurchaseIntention;

  static constexpr auto Fields =
      std::tuple{Base::Key{"purchaseIntention", &CreatePurchaseIntention::PurchaseIntention}};
};

// The offer's id and source stand beside the nested intention, not inside it.
struct CreateOfferPurchaseIntention {
  Models::PurchaseIntention PurchaseIntention;
  std::string OfferId;
  std::string Source;

  static constexpr auto Fields =
      std::tuple{Base::Key{"purchaseIntention", &CreateOfferPurchaseIntention::PurchaseIntention},
                 Base::Key{"offerId", &CreateOfferPurchaseIntention::OfferId},
                 Base::Key{"source", &CreateOfferPurchaseIntention::Source}};
};

struct BuyProductRequest {
  std::string ProductId;
  Base::TextMap CustomMetadata;

  static constexpr auto Fields = std::tuple{Base::Key{"productId", &BuyProductRequest::ProductId},
                                            Base::Key{"customMetadata", &BuyProductRequest::CustomMetadata}};
};

struct BuyOfferProductRequest {
  std::string ProductId;
  std::string OfferId;
  std::string Source;
  // Optional here, unlike in BuyProductRequest, so absent metadata can be told from an empty map.
  std::optional<Base::TextMap> CustomMetadata;

  static constexpr auto Fields = std::tuple{Base::Key{"productId", &BuyOfferProductRequest::ProductId},
                                            Base::Key{"offerId", &BuyOfferProductRequest::OfferId},
                                            Base::Key{"source", &BuyOfferProductRequest::Source},
                                            Base::Key{"customMetadata", &BuyOfferProductRequest::CustomMetadata}};
};

struct ClaimIapOrderRequest {
  std::string TransactionId;
  std::string ProductId;

  static constexpr auto Fields = std::tuple{Base::Key{"transactionId", &ClaimIapOrderRequest::TransactionId},
                                            Base::Key{"productId", &ClaimIapOrderRequest::ProductId}};
};

struct CreateSubscriptionRequest {
  std::string Sku;

  static constexpr auto Fields = std::tuple{Base::Key{"sku", &CreateSubscriptionRequest::Sku}};
};

// Also the body for ending and restoring a subscription, so a field added for renewal alone would
// appear in those two as well. Split the aliases first if they must differ.
struct RenewSubscriptionRequest {
  std::string TransactionId;

  static constexpr auto Fields = std::tuple{Base::Key{"transactionId", &RenewSubscriptionRequest::TransactionId}};
};

using EndSubscriptionRequest = RenewSubscriptionRequest;
using RestoreSubscriptionRequest = RenewSubscriptionRequest;

struct GetStoreContentResponse {
  Models::StoreContent StoreContent;

  static constexpr auto Fields = std::tuple{Base::Key{"storeContent", &GetStoreContentResponse::StoreContent}};
};

struct GetPendingOrdersResponse {
  Required<std::vector<Models::Order>> Orders;

  static constexpr auto Fields = std::tuple{Base::Key{"orders", &GetPendingOrdersResponse::Orders}};
};

// Claiming an in-app purchase order answers with this same struct, so both ways of buying yield
// their content under one key.
struct BuyProductResponse {
  Required<Models::Content> Content;

  static constexpr auto Fields = std::tuple{Base::Key{"content", &BuyProductResponse::Content}};
};

using ClaimIapOrderResponse = BuyProductResponse;

}  // namespace Corvana::Platform::Store::Service
