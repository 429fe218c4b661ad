/*
 * Buys a product for in-game currency and gives the caller the content it received. The product's
 * source picks the offer or the catalogue request, which differ in route and body but share one
 * answer type, so a single callback encodes the content for both.
 */
#include "Runtime/Services/Store/Handlers/PurchaseUsingCurrencyHandler.h"

#include "Runtime/Services/Store/CustomPayloadKeys.h"
#include "Runtime/Services/Store/Handlers/HandlerUtils.h"

namespace Corvana::Platform::Store {
namespace {

using namespace HandlerUtils;
using namespace Service;

// Works on a copy, so the caller's params stay unchanged, and starts from an empty map if they
// hold no metadata. The product id is written after the caller's entries.
Base::TextMap GeneratePurchaseCustomMetadata(IReadOnlyProduct& product, const PurchaseParams& params) {
  Base::TextMap metadata = params.CustomMetadata.value_or(Base::TextMap());
  metadata.Set(CustomPayloadKeyProductId, product.Id);
  return metadata;
}

}  // namespace

void PurchaseUsingCurrencyHandler::BuyProduct(IReadOnlyProduct& product, const PurchaseParams& params,
                                              Callback<Content> success, Callback<Error> failure) {
  // The lambda holds its own reference to the encoder, so the encoder lives until the answer
  // arrives even if this handler is gone by then.
  const auto encode = [encoder = encoder, success = std::move(success)](const BuyProductResponse& answer) {
    Notify(success, encoder->ToEntity(*answer.Content));
  };
  auto request = TakesOfferRoute(product) ? BuyOfferProduct(product, params) : BuyCatalogueProduct(product, params);
  Requests::Send<BuyProductResponse>(*networkClient, std::move(request), encode, std::move(failure));
}

RouteRequest PurchaseUsingCurrencyHandler::BuyCatalogueProduct(IReadOnlyProduct& product,
                                                               const PurchaseParams& params) const {
  const BuyProductRequest body{product.Id, GeneratePurchaseCustomMetadata(product, params)};
  return {.Route = storeServiceRouter.BuyProductRoute(), .Body = body};
}

RouteRequest PurchaseUsingCurrencyHandler::BuyOfferProduct(IReadOnlyProduct& product,
                                                           const PurchaseParams& params) const {
  // An absent offer id goes out as "undefined", and the caller's metadata goes as it is, present
  // or not.
  const BuyOfferProductRequest body{product.Id, OrUndefined(product.OfferId), OrUndefined(product.Source),
                                    params.CustomMetadata};
  return {.Route = storeServiceRouter.BuyOfferProductRoute(), .Body = body};
}

}  // namespace Corvana::Platform::Store
