/*
 * Drives subscriptions directly through the service: starting, renewing, ending and restoring
 * them. Each public method pairs a route with its request body and passes both to one private
 * method, which sends them and expects an empty answer.
 */
#include "Runtime/Services/Store/Handlers/StoreCheatsHandler.h"

#include <google/protobuf/empty.pb.h>

#include "Runtime/Services/Store/Handlers/HandlerUtils.h"

namespace Corvana::Platform::Store {

using namespace Service;

// Starts from a SKU, as there is no transaction yet; the other three methods need the transaction
// id of an existing subscription.
void StoreCheatsHandler::Subscribe(const std::string& sku, Callback<> success, Callback<Error> failure) {
  Send(storeServiceRouter.SubscribeRoute(), CreateSubscriptionRequest{sku}, std::move(success), std::move(failure));
}

void StoreCheatsHandler::RenewSubscription(const std::string& transactionId, Callback<> success,
                                           Callback<Error> failure) {
  Send(storeServiceRouter.RenewRoute(), RenewSubscriptionRequest{transactionId}, std::move(success),
       std::move(failure));
}

void StoreCheatsHandler::EndSubscription(const std::string& transactionId, Callback<> success,
                                         Callback<Error> failure) {
  // The route is named for cancelling, but it is the one that ends a subscription.
  Send(storeServiceRouter.CancelRoute(), EndSubscriptionRequest{transactionId}, std::move(success), std::move(failure));
}

void StoreCheatsHandler::RestoreSubscription(const std::string& transactionId, Callback<> success,
                                             Callback<Error> failure) {
  Send(storeServiceRouter.RestoreRoute(), RestoreSubscriptionRequest{transactionId}, std::move(success),
       std::move(failure));
}

// The request structs convert to Base::JsonValue at the call, so this needs no template for the
// body types.
void StoreCheatsHandler::Send(ServiceRoute route, Base::JsonValue body, Callback<> success, Callback<Error> failure) {
  HandlerUtils::SendCommand<google::protobuf::Empty>(
      *networkClient, {std::move(route), std::move(body), PlatformNetworkingOptions::Default}, std::move(success),
      std::move(failure));
}

}  // namespace Corvana::Platform::Store
