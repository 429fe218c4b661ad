/*
 * Bridges an awaited link result to a pair of callbacks.
 */
#include "API/DeepLink/IDeepLinkService.h"

#include "base/Console.h"

namespace Corvana::Platform::DeepLink {
namespace {

// Takes its arguments by value: the coroutine can outlive the call to ReportLink, and references
// to that function's parameters would dangle.
Engine::Task<> Report(Engine::Task<Result<DeepLink>> generation, Callback<ShortLink> success,
                      Callback<std::string> failure) {
  const Result<DeepLink> result = co_await generation;
  // Returns here on failure, so at most one of the two callbacks is notified.
  if (!result.IsSuccessful()) co_return Notify(failure, Base::MessageOf(result.Exception()));
  const DeepLink& link = result.Value();
  const auto expiration = Base::DateTime::FromUnixSeconds(link.ExpirationTimestamp);
  Notify(success, ShortLink{.URL = link.ShortLink, .ExpirationDate = Base::DateTime::Unspecified(expiration.Civil())});
}

}  // namespace

void IDeepLinkService::ReportLink(Engine::Task<Result<DeepLink>> generation, Callback<ShortLink> success,
                                  Callback<std::string> failure) {
  Report(std::move(generation), std::move(success), std::move(failure)).Forget();
}

}  // namespace Corvana::Platform::DeepLink
