/*
 * Turns an opened URL or a click label into a short id, asks the link API what the id stands for,
 * and hands the resolved link to the app's handlers. Both sources meet in ProcessDeepLink; a click
 * label also reports an install, whose answer becomes the attribution. The state sits in Links,
 * which the service owns and running requests reach only through a weak pointer, so an answer that
 * comes after the service is gone is dropped. Links are stored by action id before they are
 * announced, so a reader can come late or subscribe in advance. Creating a link takes a separate
 * path that leaves this state untouched.
 */
#include "Runtime/Services/DeepLink/DeepLinkService.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "API/Adjust/AdjustDelegate.h"
#include "Runtime/Config/DeepLinkConfig.h"
#include "Runtime/Core/Utilities/CallApp.h"
#include "Runtime/Core/Utilities/Weakly.h"
#include "engine/Application.h"
#include "engine/loop/MainThread.h"
#include "engine/web/Url.h"

namespace Corvana::Platform::DeepLink {
namespace {

using DeepLinkDataExtension::ToDeepLink;

/// The short id of a URL on one of the configured domains whose path goes beyond the root: the path's last segment as
/// it is written, without the slashes that end the path.
std::optional<std::string> GetShortLinkIdFromUrl(const std::string& text) {
  // Text that does not parse, a foreign host and a path of nothing but slashes all give nullopt,
  // so an unrelated URL starts no request.
  const auto url = Engine::Url::Parse(text);
  if (!url) return std::nullopt;
  const auto& domains = Config::DeepLinkConfig::Instance().DomainsList();
  if (std::ranges::find(domains, url->Host) == domains.end()) return std::nullopt;
  const std::string_view path = url->Path;
  const std::size_t end = path.find_last_not_of('/');
  if (end == std::string_view::npos) return std::nullopt;
  // For the path "/a/xyz/", end is 5 and the slash before it is at 2, so start is 3 and the three
  // characters "xyz" are returned. With no slash before the segment, rfind gives npos, and adding
  // 1 wraps it to 0, the start of the path.
  const std::size_t start = path.rfind('/', end) + 1;
  return std::string(path.substr(start, end + 1 - start));
}

// Keeps a payload that the reader cannot take from breaking the caller: a std::exception ends here
// as a debug message. Session reads and subscriptions both go through it.
void ReadPayload(IPlatformLogger& logger, const std::string& payload,
                 const std::function<void(const std::string&)>& read) {
  try {
    read(payload);
  } catch (const std::exception& error) {
    logger.LogDebug("[DeepLink] Failed to deserialize session parameter: {0}", error.what());
  }
}

}  // namespace

/// The links and the attribution of this run, and their events.
class DeepLinkService::Links : public std::enable_shared_from_this<Links> {
 public:
  // The handler may capture this, because its subscription is a member declared after the event
  // and is therefore destroyed before it. A weak pointer could not be had here: weak_from_this is
  // still empty while the constructor runs.
  Links(std::shared_ptr<IPlatformLogger> logger, std::shared_ptr<IDeepLinkApi> api,
        std::shared_ptr<IPlatformIdentification> identification)
      : Logger(std::move(logger)), Api(std::move(api)), Identification(std::move(identification)) {
    // The first handler, so that the app's handlers find the new attribution stored.
    storingAttribution = AttributionEvent.Subscribe(
        [this](const Platform::DeepLink::Attribution& attribution) { Reported = attribution; });
  }

  void OnDeeplink(const std::string& url) {
    if (const auto shortId = GetShortLinkIdFromUrl(url)) ProcessDeepLink(*shortId);
  }

  // A label without the prefix is ignored altogether. "DPSID-abc" gives the short id "abc", which
  // starts two independent requests, so the app may hear of the link and of the attribution in
  // either order.
  void OnAdjustAttribution(const AdjustAttribution& attribution) {
    if (!attribution.ClickLabel.starts_with(AdjustLabelPrefix)) return;
    const std::string shortId = attribution.ClickLabel.substr(AdjustLabelPrefix.size());
    ProcessDeepLink(shortId);
    SendInstallEvent(shortId, attribution);
  }

  // Checks and gathers all that a new link needs. A refusal, like an exception from the payload
  // writer or the configuration, comes back as a failed result and is not thrown.
  [[nodiscard]] Result<CreateDeepLinkRequest> LinkRequest(std::optional<std::string> domain, std::string actionId,
                                                          std::int32_t expirationTimeInSeconds,
                                                          const PayloadWriter& payload) const {
    try {
      // Only an absent domain falls back to the default; an empty one that the caller passed is
      // refused below.
      if (!domain) domain = Config::DeepLinkConfig::Instance().DefaultDomain();
      if (!domain || domain->empty()) return Failure("Domain can't be null");
      if (actionId.empty()) return Failure("ActionId can't be null");
      // A missing writer yields empty text and so fails like a payload that could not be written.
      // The text "null" is JSON for no value and is refused too.
      std::string text = payload ? payload() : "";
      if (text.empty() || text == "null") return Failure("Failed to serialize the payload");
      // A negative lifetime is raised to zero: -5 becomes 0, while 3600 stays as it is.
      return Result<CreateDeepLinkRequest>::Success({.Domain = std::move(*domain),
                                                     .ProjectId = Identification->GameTokenId(),
                                                     .Environment = EnvironmentText(),
                                                     .AccountId = Identification->Player().AccountId,
                                                     .ActionId = std::move(actionId),
                                                     .Payload = std::move(text),
                                                     .SecondsToExpire = std::max(expirationTimeInSeconds, 0)});
    } catch (const std::exception&) {
      return Result<CreateDeepLinkRequest>::Error(std::current_exception());
    }
  }

  // Static, with its arguments held by value, so that the coroutine needs neither the service nor
  // Links once it is running. A refused request is returned through the task without a call to the
  // API.
  static Engine::Task<Result<DeepLink>> CreateLink(std::shared_ptr<IDeepLinkApi> api,
                                                   Result<CreateDeepLinkRequest> request) {
    if (!request.IsSuccessful()) co_return Result<DeepLink>::Error(request.Exception());
    Result<CreateDeepLinkResponse> created;
    std::exception_ptr failure;
    try {
      created = co_await api->CreateDeepLink(request.Value());
    } catch (const Engine::OperationCanceled&) {
      // Cancellation passes through, so the awaiting caller can tell it from a failure. This
      // handler has to stand before the general one, as handlers are tried in order; every other
      // std::exception becomes a failed result.
      throw;
    } catch (const std::exception&) {
      failure = std::current_exception();
    }
    if (failure) co_return Result<DeepLink>::Error(failure);
    if (!created.IsSuccessful()) co_return Result<DeepLink>::Error(created.Exception());
    co_return Result<DeepLink>::Success(ToDeepLink(created.Value().DeepLinkData));
  }

  const std::shared_ptr<IPlatformLogger> Logger;
  const std::shared_ptr<IDeepLinkApi> Api;
  const std::shared_ptr<IPlatformIdentification> Identification;
  Base::Event<const Platform::DeepLink::Attribution&> AttributionEvent;
  Base::Event<const DeepLink&> DeepLinkEvent;
  // Empty until the first attribution is raised, then replaced by each later one. The type is
  // written with Platform:: because the plain name would find the service's method Attribution,
  // and DeepLink alone would find the struct.
  std::optional<Platform::DeepLink::Attribution> Reported;
  /// By action id, the last link resolved for it. Main thread only, as the answers arrive there.
  std::map<std::string, DeepLinkData, std::less<>> SessionLinks;

 private:
  static Result<CreateDeepLinkRequest> Failure(const char* message) {
    return Result<CreateDeepLinkRequest>::Error(std::invalid_argument(message));
  }

  [[nodiscard]] std::string EnvironmentText() const {
    return std::string(ToLowercaseString(Identification->Environment()));
  }

  // Nobody awaits the task. It gets a weak pointer, so that a slow request does not keep Links
  // alive.
  void ProcessDeepLink(std::string shortId) { Resolve(weak_from_this(), Api, std::move(shortId)).Forget(); }

  // The player's and the device's ids are read when the label arrives, not when the answer does.
  // The attribution travels along because its tracker token and label are needed again after the
  // answer.
  void SendInstallEvent(const std::string& shortId, AdjustAttribution attribution) {
    CreateInstallEventRequest request{.OriginatingDeepLinkShortId = shortId,
                                      .DeviceId = Identification->DeviceId(),
                                      .ProjectId = Identification->GameTokenId(),
                                      .Environment = EnvironmentText(),
                                      .AccountId = Identification->Player().AccountId};
    ReportInstall(weak_from_this(), Api, std::move(request), std::move(attribution)).Forget();
  }

  static Engine::Task<> Resolve(std::weak_ptr<Links> target, std::shared_ptr<IDeepLinkApi> api, std::string shortId) {
    const Result<CreateDeepLinkResponse> answer = co_await api->GetDeepLink(std::move(shortId));
    // Locked only after the wait, and then held to the end, so Links cannot vanish while the
    // handlers run.
    const auto links = target.lock();
    if (links && answer.IsSuccessful()) links->Store(answer.Value().DeepLinkData);
  }

  static Engine::Task<> ReportInstall(std::weak_ptr<Links> target, std::shared_ptr<IDeepLinkApi> api,
                                      CreateInstallEventRequest request, AdjustAttribution attribution) {
    // A failed report still attributes the install, to an empty link.
    const Result<CreateInstallEventResponse> answer = co_await api->CreateInstallEvent(std::move(request));
    const auto links = target.lock();
    if (!links) co_return;
    const Platform::DeepLink::Attribution reported{
        .TrackerId = attribution.TrackerToken,
        .Payload = attribution.ClickLabel,
        .OriginatingDeepLink = ToDeepLink(answer.Value().OriginatingDeepLink)};
    // The handler subscribed in the constructor runs within this call and sets Reported, so no
    // separate store is needed here.
    CallApp(*links->Logger, [&] { links->AttributionEvent.Raise(reported); });
  }

  // A link without an action id is neither kept nor announced, since readers find links by that id
  // alone.
  void Store(const DeepLinkData& data) {
    if (!data.ActionId || data.ActionId->empty()) return;
    // Stored before the event is raised, so a handler that reads the session parameter finds this
    // link and not its predecessor. A second link for the same action replaces the first.
    SessionLinks.insert_or_assign(*data.ActionId, data);
    const DeepLink link = ToDeepLink(data);
    CallApp(*Logger, [&] { DeepLinkEvent.Raise(link); });
  }

  Base::Subscription storingAttribution;
};

DeepLinkService::DeepLinkService(std::shared_ptr<IPlatformLogger> logger, std::shared_ptr<IDeepLinkApi> deepLinkApi,
                                 std::shared_ptr<IPlatformIdentification> identification)
    : links(std::make_shared<Links>(std::move(logger), std::move(deepLinkApi), std::move(identification))) {
  // Both subscriptions go through a weak pointer to Links, so the delegate and the application do
  // not extend its life.
  attributionSubscription =
      AdjustDelegate::AttributionChangedDelegate().Subscribe(Weakly(links, &Links::OnAdjustAttribution));
  Engine::Application& application = Engine::Application::Current();
  linkSubscription = application.LinkOpened.Subscribe(Weakly(links, &Links::OnDeeplink));
  // The launch URL takes the same path as a link opened later. Its answer may come before the app
  // has subscribed; the stored copy serves those who ask afterwards.
  if (const std::string& url = application.Info().LaunchUrl; !url.empty()) links->OnDeeplink(url);
}

std::optional<Platform::DeepLink::Attribution> DeepLinkService::Attribution() const { return links->Reported; }

Base::Event<const Platform::DeepLink::Attribution&>& DeepLinkService::OnAttribution() {
  Engine::RequireMainThread();
  return links->AttributionEvent;
}

Base::Event<const DeepLink&>& DeepLinkService::OnDeepLink() { return links->DeepLinkEvent; }

// Requests already under way are not stopped: while the service object exists, their answers are
// still stored and raised.
void DeepLinkService::Dispose() {
  attributionSubscription.Reset();
  linkSubscription.Reset();
}

// With no link for the action, the reader is not called at all. A link that carries no payload
// does call it, with empty text.
void DeepLinkService::ReadSessionParameter(const std::string& actionId, const PayloadReader& read) {
  Engine::RequireMainThread();
  const auto found = links->SessionLinks.find(actionId);
  if (found == links->SessionLinks.end()) return;
  const std::string payload = found->second.PayloadString.value_or("");
  ReadPayload(*links->Logger, payload, read);
}

Base::Subscription DeepLinkService::SubscribeToPayloads(const std::string& actionId, PayloadReader read) {
  Engine::RequireMainThread();
  // Captures the logger and not Links: Links owns the event that holds this handler, and a strong
  // pointer back would keep both alive for good.
  const auto handOn = [logger = links->Logger, actionId, read = std::move(read)](const DeepLink& link) {
    if (link.ActionId == actionId) ReadPayload(*logger, link.PayloadString.value_or(""), read);
  };
  // Hands on only links resolved from now on; an earlier one has to be fetched with
  // ReadSessionParameter.
  return links->DeepLinkEvent.Subscribe(handOn);
}

Engine::Task<Result<DeepLink>> DeepLinkService::GenerateLinkFromJson(std::optional<std::string> domain,
                                                                     std::string actionId,
                                                                     std::int32_t expirationTimeInSeconds,
                                                                     PayloadWriter payload) {
  Engine::RequireMainThread();
  // The request is built before the coroutine starts, so the payload writer runs during this call,
  // on the main thread, and is not needed afterwards.
  return Links::CreateLink(
      links->Api, links->LinkRequest(std::move(domain), std::move(actionId), expirationTimeInSeconds, payload));
}

}  // namespace Corvana::Platform::DeepLink
