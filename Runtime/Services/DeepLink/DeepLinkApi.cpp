#include "Runtime/Services/DeepLink/DeepLinkApi.h"

#include <stdexcept>

#include "Runtime/Core/Networking/AwaitResponse.h"
#include "Runtime/Core/Networking/PlatformServices.h"
#include "Runtime/Core/Networking/UrlEncoding.h"

namespace Corvana::Platform::DeepLink {
namespace {

using PlatformServices::DeepLinkHost;

template <class Answer>
Engine::Task<Result<Answer>> Send(std::shared_ptr<IPlatformNetworking> networking, NetworkRequest request) {
  const PlatformNetworkResponse<Answer> response = co_await AwaitResponse<Answer>(*networking, std::move(request));
  if (response.Error) co_return Result<Answer>::Error(std::runtime_error(response.Error->Message));
  if (response.StatusCode < 200 || response.StatusCode > 299) co_return Result<Answer>::Error(std::runtime_error(""));
  if (!response.Data) co_return Result<Answer>::Error(std::runtime_error("The answer could not be read."));
  co_return Result<Answer>::Success(*response.Data);
}

template <class Answer>
Engine::Task<Result<Answer>> Refuse(std::string message) {
  co_return Result<Answer>::Error(std::invalid_argument(message));
}

}  // namespace

Engine::Task<Result<CreateDeepLinkResponse>> DeepLinkApi::CreateDeepLink(CreateDeepLinkRequest request) {
  return Send<CreateDeepLinkResponse>(
      networking, {.Method = HTTPMethod::Post, .Url = DeepLinkHost.Url("/deeplink"), .Body = request});
}

Engine::Task<Result<CreateDeepLinkResponse>> DeepLinkApi::GetDeepLink(std::string shortId) {
  // Its escapes stay, so an id must not turn into another path where the server decodes them.
  if (!IsOneSegmentDecoded(shortId)) return Refuse<CreateDeepLinkResponse>("The short id is not one segment.");
  const std::string url = DeepLinkHost.Url("/deeplink/") + PercentEncodeKeepingEscapes(shortId);
  return Send<CreateDeepLinkResponse>(networking, {.Method = HTTPMethod::Get, .Url = url});
}

Engine::Task<Result<CreateInstallEventResponse>> DeepLinkApi::CreateInstallEvent(CreateInstallEventRequest request) {
  return Send<CreateInstallEventResponse>(
      networking, {.Method = HTTPMethod::Post, .Url = DeepLinkHost.Url("/install"), .Body = request});
}

}  // namespace Corvana::Platform::DeepLink
