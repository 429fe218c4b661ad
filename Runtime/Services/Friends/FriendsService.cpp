/*
 * Connects invite tokens with deep links in both directions. To invite, it creates a token, wraps
 * it as the payload of a link and returns the URL; to accept, it takes the token out of a resolved
 * link and claims it. The work runs in free coroutines that hold shared pointers of their own, so
 * a request under way does not depend on the service object.
 */
#include "Runtime/Services/Friends/FriendsService.h"

#include <stdexcept>

#include "base/Console.h"
#include "engine/host/Host.h"
#include "engine/loop/MainThread.h"

namespace Corvana::Platform::Friends {
namespace {

void SendEvent(IAnalytics* analytics, const std::string& eventId) {
  if (analytics) analytics->SendEvent(eventId, {}, /*oneTime=*/false);
}

// Success and failure both send an event and both reach the callback. The analytics event goes
// first, so it is sent whatever the app's callback does.
Engine::Task<> Claim(std::shared_ptr<IFriendsInviteAPI> invites, std::shared_ptr<IAnalytics> analytics,
                     Callback<Result<FriendshipStarted>> onInviteClaimed, std::string token) {
  const Result<FriendshipStarted> result = co_await invites->ClaimToken(std::move(token));
  SendEvent(analytics.get(), result.IsSuccessful() ? "friends:LinkClaimed" : "friends:LinkClaimFailed");
  Base::Console::CallAndReport([&] { Notify(onInviteClaimed, result); });
}

/// Not a coroutine, so that the callbacks hold the only copies of the source: when the deep-link service drops them
/// unanswered, the task is cancelled.
Engine::Task<GenerateLinkResponse> LinkFor(DeepLink::IDeepLinkService& links, const std::string& token) {
  // The copies in the two callbacks share one state, so whichever is called first completes the
  // task.
  const Engine::CompletionSource<GenerateLinkResponse> answered;
  links.GenerateLink(
      FriendsService::InviteActionId, CreateTokenResponse{token},
      [answered](const DeepLink::ShortLink& link) { answered.TrySetResult({.Success = true, .ShortLink = link}); },
      [answered](const std::string& error) { answered.TrySetResult({.Success = false, .Error = error}); });
  return answered.GetTask();
}

Engine::Task<Result<std::string>> Generate(std::shared_ptr<IFriendsInviteAPI> invites,
                                           std::shared_ptr<DeepLink::IDeepLinkService> links,
                                           std::shared_ptr<IAnalytics> analytics, bool copyToClipboard) {
  const Result<std::string> token = co_await invites->CreateToken();
  // Without a token there is nothing to link to, so the token's own failure is returned and no
  // link is requested.
  if (!token.IsSuccessful()) co_return token;

  GenerateLinkResponse link;
  try {
    link = co_await LinkFor(*links, token.Value());
  } catch (const Engine::OperationCanceled& canceled) {
    // Success is still false here, so a dropped request ends as a failed result that carries the
    // cancellation's text, not as a cancelled task.
    link.Error = canceled.what();
  }
  const std::string url = link.ShortLink.URL.value_or("");
  // An answer marked successful but without a URL counts as a failure too, so the clipboard and
  // the event below are reached only with a usable link.
  if (!link.Success || url.empty()) {
    co_return Result<std::string>::Error(std::runtime_error("failed to generate invite link: " + link.Error));
  }
  if (copyToClipboard) Engine::Host::Current().SetClipboardText(url);
  SendEvent(analytics.get(), "friends:LinkGenerated");
  co_return Result<std::string>::Success(url);
}

}  // namespace

// The API is built from the authenticated signal, so that member must stay declared before it. In
// the body the parameters have been moved from, hence the access through this.
FriendsService::FriendsService(std::shared_ptr<IAnalytics> analytics, std::shared_ptr<IPlatformNetworking> networking,
                               IPlatformAccountManagerInternal& accountManager,
                               std::shared_ptr<DeepLink::IDeepLinkService> deepLinkService, FriendsOptions options)
    : authenticated(accountManager),
      api(std::make_shared<FriendsAPI>(authenticated.Authenticated(), std::move(networking))),
      deepLinkService(std::move(deepLinkService)),
      analytics(std::move(analytics)),
      options(std::move(options)) {
  const auto claim = [invites = api->Invites(), analytics = this->analytics,
                      onInviteClaimed = this->options.OnInviteClaimed](const CreateTokenResponse& invite) {
    Claim(invites, analytics, onInviteClaimed, invite.Token).Forget();
  };
  // The subscription below hands on only links resolved later, so one that arrived before this
  // service existed, such as a launch link, has to be picked up here.
  if (const auto invite = this->deepLinkService->GetSessionParameter<CreateTokenResponse>(InviteActionId)) {
    claim(*invite);
  }
  inviteLinks = this->deepLinkService->Subscribe<CreateTokenResponse>(InviteActionId, claim);
}

Engine::Task<Result<std::string>> FriendsService::GenerateInviteLink(bool copyToClipboard) {
  Engine::RequireMainThread();
  return Generate(api->Invites(), deepLinkService, analytics, copyToClipboard);
}

}  // namespace Corvana::Platform::Friends
