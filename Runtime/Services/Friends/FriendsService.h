#pragma once

#include <memory>
#include <string>

#include "API/Analytics/IAnalytics.h"
#include "API/DeepLink/IDeepLinkService.h"
#include "API/Friends/IFriendsService.h"
#include "Runtime/Core/Account/AuthenticatedSignal.h"
#include "Runtime/Services/Friends/FriendsAPI.h"

namespace Corvana::Platform::Friends {

/// What the service keeps of the deep-link service's answer to a link.
struct GenerateLinkResponse {
  bool Success = false;
  DeepLink::ShortLink ShortLink;
  std::string Error;
};

/// Makes invite links, and claims the token of every invite link that the deep-link service resolves while it lives.
class FriendsService final : public IFriendsService {
 public:
  /// The action id of invite links.
  static constexpr auto InviteActionId = "friendsinvitetoken";

  /// Claims the invite link that the deep-link service resolved already, if any. Analytics may be null.
  FriendsService(std::shared_ptr<IAnalytics> analytics, std::shared_ptr<IPlatformNetworking> networking,
                 IPlatformAccountManagerInternal& accountManager,
                 std::shared_ptr<DeepLink::IDeepLinkService> deepLinkService, FriendsOptions options);

  [[nodiscard]] Engine::Task<Result<std::string>> GenerateInviteLink(bool copyToClipboard) override;

 private:
  const AuthenticatedSignal authenticated;
  const std::shared_ptr<IFriendsAPI> api;
  const std::shared_ptr<DeepLink::IDeepLinkService> deepLinkService;
  const std::shared_ptr<IAnalytics> analytics;
  const FriendsOptions options;
  Base::Subscription inviteLinks;
};

}  // namespace Corvana::Platform::Friends
