#include "Runtime/Services/DeepLink/DeepLinkApi.h"

#include <stdexcept>

#include "Runtime/Core/Networking/AwaitOnRoute.h"
#include "Runtime/Core/Networking/PlatformServices.h"
#include "Runtime/Core/Networking/UrlEncoding.h"

namespace Corvana::Platform::DeepLink {
namespace {

using PlatformServices::DeepLinkHost;

/// A status outside 200 to 299 fails without a message of its own. The value is the answer, or what it extends.
template <class Answer, class Value = Answer>
Result<Value> Read(const PlatformNetworkResponse<Answer>& response) {
  if (response.Error) return Result<Value>::Error(std::runtime_error(response.Error->Message));
  if (response.StatusCode < 200 || response.StatusCode > 299) return Result<Value>::Error(std::runtime_error(""));
  if (!response.Data) return Result<Value>::Error(std::runtime_error("The answer could not be read."));
  return Result<Value>::Success(*response.Data);
}

template <class Answer, class Value = Answer>
Engine::Task<Result<Value>> Send(IPlatformNetworking& networking, RouteRequest request) {
  return AwaitOnRoute<Answer>(networking, std::move(request), Read<Answer, Value>);
}

template <class Answer>
Engine::Task<Result<Answer>> Refuse(std::string message) {
  co_return Result<Answer>::Error(std::invalid_argument(message));
}

}  // namespace

Engine::Task<Result<CreateDeepLinkResponse>> DeepLinkApi::CreateDeepLink(CreateDeepLinkRequest request) {
  return Send<CreatedDeepLinkResponse, CreateDeepLinkResponse>(
      *networking, {.Route = {HTTPMethod::Post, DeepLinkHost.Url("/deeplink")}, .Body = request});
}

Engine::Task<Result<CreateDeepLinkResponse>> DeepLinkApi::GetDeepLink(std::string shortId) {
  // Its escapes stay, so an id must not turn into another path where the server decodes them.
  if (!IsOneSegmentDecoded(shortId)) return Refuse<CreateDeepLinkResponse>("The short id is not one segment.");
  const std::string url = DeepLinkHost.Url("/deeplink/") + PercentEncodeKeepingEscapes(shortId);
  return Send<CreateDeepLinkResponse>(*networking, {.Route = {HTTPMethod::Get, url}});
}

Engine::Task<Result<CreateInstallEventResponse>> DeepLinkApi::CreateInstallEvent(CreateInstallEventRequest request) {
  return Send<CreateInstallEventResponse>(*networking,
                                          {.Route = {HTTPMethod::Post, DeepLinkHost.Url("/install")}, .Body = request});
}

}  // namespace Corvana::Platform::DeepLink
