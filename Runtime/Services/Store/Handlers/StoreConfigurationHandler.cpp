/*
 * Fetches the store content and hands the caller either the whole of it or one part, as entities.
 * Each public method supplies a small function that picks and encodes its part, and RequestView
 * does the rest. The service has one route for this, so each call downloads the full content,
 * however small the part.
 */
#include "Runtime/Services/Store/Handlers/StoreConfigurationHandler.h"

#include "Runtime/Services/Store/Handlers/HandlerUtils.h"

namespace Corvana::Platform::Store {

// Pick is called with the encoder and the wire content, and its result must convert to View. View
// cannot be deduced from a moved callback with certainty, so the callers name it.
template <class View>
void StoreConfigurationHandler::RequestView(auto pick, Callback<View> success, Callback<Error> failure) {
  using Answer = Service::GetStoreContentResponse;
  // Captures the encoder and not this, so the answer can arrive after the handler is gone.
  const auto encode = [encoder = encoder, pick, success = std::move(success)](const Answer& answer) {
    Notify(success, pick(*encoder, answer.StoreContent));
  };
  HandlerUtils::Requests::Send<Answer>(*networkClient, {.Route = storeServiceRouter.GetStoreContentRoute()}, encode,
                                       std::move(failure));
}

void StoreConfigurationHandler::RequestStoreContent(Callback<StoreContent> success, Callback<Error> failure) {
  const auto pick = [](const IStoreEncoder& by, const auto& content) { return by.ToEntity(content); };
  RequestView<StoreContent>(pick, std::move(success), std::move(failure));
}

void StoreConfigurationHandler::RequestStoreSubscriptions(Callback<std::vector<Subscription>> success,
                                                          Callback<Error> failure) {
  // Encodes the SKU list alone, so the rest of the content need not be complete.
  const auto pick = [](const IStoreEncoder& by, const auto& content) { return by.ToEntity(content.SubscriptionSkus); };
  RequestView<std::vector<Subscription>>(pick, std::move(success), std::move(failure));
}

void StoreConfigurationHandler::RequestStoreSections(Callback<std::vector<Section>> success, Callback<Error> failure) {
  // Encodes the full content and keeps its sections, so products and SKUs must be complete here
  // too.
  const auto pick = [](const IStoreEncoder& by, const auto& content) { return by.ToEntity(content).Sections; };
  RequestView<std::vector<Section>>(pick, std::move(success), std::move(failure));
}

void StoreConfigurationHandler::RequestStoreRefundConversion(Callback<RefundConversion> success,
                                                             Callback<Error> failure) {
  // Needs the refund conversion to be present, but nothing else of the content.
  const auto pick = [](const IStoreEncoder& by, const auto& content) { return by.ToEntity(*content.RefundConversion); };
  RequestView<RefundConversion>(pick, std::move(success), std::move(failure));
}

}  // namespace Corvana::Platform::Store
