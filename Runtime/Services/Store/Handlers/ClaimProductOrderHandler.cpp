/*
 * Claims a paid order by sending its transaction id and product id to the claim route, then hands
 * the content in the answer to the caller as a wire model, not as an entity.
 */
#include "Runtime/Services/Store/Handlers/ClaimProductOrderHandler.h"

#include "Runtime/Services/Store/Handlers/HandlerUtils.h"

namespace Corvana::Platform::Store {

void ClaimProductOrderHandler::ClaimProductOrder(IReadOnlyIapOrder& order, Callback<Models::Content> success,
                                                 Callback<Error> failure) {
  using Answer = Service::ClaimIapOrderResponse;
  const Service::ClaimIapOrderRequest body{order.TransactionId, order.ProductId};
  // The content is dereferenced unchecked, so a successful answer must carry it.
  const auto handOn = [success = std::move(success)](const Answer& answer) { Notify(success, *answer.Content); };
  HandlerUtils::Requests::Send<Answer>(
      *networkClient, {.Route = storeServiceRouter.ClaimProductOrderRoute(), .Body = body}, handOn, std::move(failure));
}

}  // namespace Corvana::Platform::Store
