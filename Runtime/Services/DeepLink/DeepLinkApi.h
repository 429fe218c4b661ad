#pragma once

#include <memory>
#include <string>

#include "API/Core/Result.h"
#include "API/Networking/IPlatformNetworking.h"
#include "Runtime/Services/DeepLink/DeepLinkData.h"
#include "engine/tasks/Task.h"

namespace Corvana::Platform::DeepLink {

/// The deep-link back end. Each call completes on the main thread with an error result for any failure: no answer, a
/// status outside 200 to 299, or an answer that does not decode.
class IDeepLinkApi {
 public:
  virtual ~IDeepLinkApi() = default;

  [[nodiscard]] virtual Engine::Task<Result<CreateDeepLinkResponse>> CreateDeepLink(CreateDeepLinkRequest request) = 0;
  /// The short id is one segment of the path; its escapes stay as they are. One that decodes to more or other than one
  /// segment ("/", "\", "." or "..") fails without a request.
  [[nodiscard]] virtual Engine::Task<Result<CreateDeepLinkResponse>> GetDeepLink(std::string shortId) = 0;
  [[nodiscard]] virtual Engine::Task<Result<CreateInstallEventResponse>> CreateInstallEvent(
      CreateInstallEventRequest request) = 0;
};

/// On the host of the setting "DeepLinkHost", which gets the platform headers.
class DeepLinkApi final : public IDeepLinkApi {
 public:
  explicit DeepLinkApi(std::shared_ptr<IPlatformNetworking> networking) : networking(std::move(networking)) {}

  [[nodiscard]] Engine::Task<Result<CreateDeepLinkResponse>> CreateDeepLink(CreateDeepLinkRequest request) override;
  [[nodiscard]] Engine::Task<Result<CreateDeepLinkResponse>> GetDeepLink(std::string shortId) override;
  [[nodiscard]] Engine::Task<Result<CreateInstallEventResponse>> CreateInstallEvent(
      CreateInstallEventRequest request) override;

 private:
  const std::shared_ptr<IPlatformNetworking> networking;
};

}  // namespace Corvana::Platform::DeepLink
