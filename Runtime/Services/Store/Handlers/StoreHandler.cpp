/*
 * Requests pending orders and store content through the injected route provider. Orders are
 * encoded before they reach the caller, while the content is passed on as the wire model that
 * came.
 */
#include "Runtime/Services/Store/Handlers/StoreHandler.h"

#include "Runtime/Services/Store/Handlers/HandlerUtils.h"

namespace Corvana::Platform::Store {

using namespace HandlerUtils;
using namespace Service;

void StoreHandler::RequestPendingOrders(Callback<PendingOrders> success, Callback<Error> failure) {
  // The orders are dereferenced unchecked, so an answer without the list breaks this; an empty
  // list is fine.
  const auto encode = [encoder = encoder, success = std::move(success)](const GetPendingOrdersResponse& answer) {
    Notify(success, encoder->ToEntity(*answer.Orders));
  };
  Requests::Send<GetPendingOrdersResponse>(*networkClient, {.Route = serviceRouteProvider->GetPendingOrdersRoute()},
                                           encode, std::move(failure));
}

void StoreHandler::RequestStoreContent(Callback<Models::StoreContent> success, Callback<Error> failure) {
  const auto handOn = [success = std::move(success)](const GetStoreContentResponse& answer) {
    Notify(success, answer.StoreContent);
  };
  Requests::Send<GetStoreContentResponse>(*networkClient, {.Route = serviceRouteProvider->GetStoreContentRoute()},
                                          handOn, std::move(failure));
}

}  // namespace Corvana::Platform::Store
