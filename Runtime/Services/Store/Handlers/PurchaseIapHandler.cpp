/*
 * Announces to the service that a product is about to be bought for money. The product's source
 * picks the offer route or the plain one, a helper builds the matching request, and both are sent
 * the same way, with an answer that carries nothing.
 */
#include "Runtime/Services/Store/Handlers/PurchaseIapHandler.h"

#include "Runtime/Services/Store/Handlers/HandlerUtils.h"

namespace Corvana::Platform::Store {

using namespace HandlerUtils;

void PurchaseIapHandler::IntentToBuy(IReadOnlyProduct& product, const std::string& sku, Callback<> success,
                                     Callback<Error> failure) {
  RouteRequest request = TakesOfferRoute(product) ? IntentToBuyOffer(product, sku) : IntentToBuyProduct(product, sku);
  SendCommand<Models::Empty>(*networkClient, std::move(request), std::move(success), std::move(failure));
}

RouteRequest PurchaseIapHandler::IntentToBuyProduct(IReadOnlyProduct& product, const std::string& sku) const {
  const Service::CreatePurchaseIntention body{{product.Id, sku}};
  return {.Route = storeServiceRouter.CreateIntentToBuyRoute(), .Body = body};
}

RouteRequest PurchaseIapHandler::IntentToBuyOffer(IReadOnlyProduct& product, const std::string& sku) const {
  // The offer id can still be "undefined" here, as the source alone led to this route. The source
  // itself cannot, because TakesOfferRoute has ruled that out.
  const Service::CreateOfferPurchaseIntention body{
      {product.Id, sku}, OrUndefined(product.OfferId), OrUndefined(product.Source)};
  return {.Route = storeServiceRouter.CreateIntentToBuyOfferRoute(), .Body = body};
}

}  // namespace Corvana::Platform::Store
