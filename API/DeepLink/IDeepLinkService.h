#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "API/Core/Callback.h"
#include "API/Core/Result.h"
#include "base/DateTime.h"
#include "base/Event.h"
#include "base/JsonMapping.h"
#include "engine/tasks/Task.h"

namespace Corvana::Platform::DeepLink {

/// A link that was resolved or created. Its texts are absent where the back end gave none.
struct DeepLink {
  /// What the link is for, and the key under which the app asks for it.
  std::optional<std::string> ActionId{};
  /// The last segment of the link's path.
  std::optional<std::string> ShortId{};
  std::optional<std::string> CreatorAccountId{};
  std::optional<std::string> Domain{};
  /// The whole URL.
  std::optional<std::string> ShortLink{};
  /// The payload as JSON text.
  std::optional<std::string> PayloadString{};
  /// In Unix seconds.
  std::int32_t ExpirationTimestamp = 0;

  /// Throws Base::JsonError when the payload is not a T.
  template <class T>
  [[nodiscard]] T Payload() const {
    return Base::FromJsonText<T>(PayloadString.value_or(""));
  }

  bool operator==(const DeepLink&) const = default;
};

/// What the callback forms of GenerateLink give.
struct ShortLink {
  std::optional<std::string> URL{};
  /// The expiration in UTC, as a reading without a zone; the start of 1970 for a link that does not expire.
  Base::DateTime ExpirationDate{};

  bool operator==(const ShortLink&) const = default;
};

/// How the install was attributed to a link.
struct Attribution {
  /// The attribution service's tracker token.
  std::string TrackerId{};
  /// The attribution service's click label, as it came.
  std::string Payload{};
  /// As the back end returned it; empty when it could not be asked.
  DeepLink OriginatingDeepLink{};

  bool operator==(const Attribution&) const = default;
};

/// Short links that carry a payload under an action id: made here, followed when the app is opened through one, and
/// handed to whoever asked for their action id. A payload is anything that base/JsonMapping.h maps. Main thread only,
/// except that any thread may subscribe to the two events.
class IDeepLinkService {
 public:
  virtual ~IDeepLinkService() = default;

  /// Absent until the install's attribution has been reported in this run.
  [[nodiscard]] virtual std::optional<Platform::DeepLink::Attribution> Attribution() const = 0;
  /// Raised on the main thread for each attribution to a link, also when the back end could not be asked.
  [[nodiscard]] virtual Base::Event<const Platform::DeepLink::Attribution&>& OnAttribution() = 0;
  /// Raised on the main thread for each link that is resolved.
  [[nodiscard]] virtual Base::Event<const DeepLink&>& OnDeepLink() = 0;

  /// The payload of the last link resolved for the action id in this run. Absent when there is none, or when it is not
  /// a T (which is logged at debug level).
  template <class T>
  [[nodiscard]] std::optional<T> GetSessionParameter(const std::string& actionId) {
    std::optional<T> parameter;
    ReadSessionParameter(actionId,
                         [&parameter](const std::string& payload) { parameter = Base::FromJsonText<T>(payload); });
    return parameter;
  }

  /// Calls back with the payload of every later link of the action id. A payload that is not a T, or a callback that
  /// throws, is logged at debug level. Links that came before are not replayed: GetSessionParameter has them.
  template <class T>
  [[nodiscard]] Base::Subscription Subscribe(const std::string& actionId, Callback<T> callback) {
    return SubscribeToPayloads(actionId, [callback = std::move(callback)](const std::string& payload) {
      const T parameter = Base::FromJsonText<T>(payload);
      Notify(callback, parameter);
    });
  }

  // Creation of a link. Without a domain the first configured one is used; without an expiry the link does not expire,
  // and a negative one counts as none. The callback forms are given the failure's message.

  template <class T>
  void GenerateLink(const std::string& actionId, const T& payload, Callback<ShortLink> success,
                    Callback<std::string> failure) {
    ReportLink(GenerateLinkFromJson(std::nullopt, actionId, 0, Writer(payload)), std::move(success),
               std::move(failure));
  }

  template <class T>
  void GenerateLink(const std::string& domain, const std::string& actionId, const T& payload,
                    Callback<ShortLink> success, Callback<std::string> failure) {
    ReportLink(GenerateLinkFromJson(domain, actionId, 0, Writer(payload)), std::move(success), std::move(failure));
  }

  template <class T>
  void GenerateLink(const std::string& domain, const std::string& actionId, std::int32_t expirationTimeInSeconds,
                    const T& payload, Callback<ShortLink> success, Callback<std::string> failure) {
    ReportLink(GenerateLinkFromJson(domain, actionId, expirationTimeInSeconds, Writer(payload)), std::move(success),
               std::move(failure));
  }

  template <class T>
  [[nodiscard]] Engine::Task<Result<DeepLink>> GenerateLink(const std::string& actionId, const T& payload) {
    return GenerateLinkFromJson(std::nullopt, actionId, 0, Writer(payload));
  }

  template <class T>
  [[nodiscard]] Engine::Task<Result<DeepLink>> GenerateLink(const std::string& domain, const std::string& actionId,
                                                            const T& payload) {
    return GenerateLinkFromJson(domain, actionId, 0, Writer(payload));
  }

  template <class T>
  [[nodiscard]] Engine::Task<Result<DeepLink>> GenerateLink(const std::string& domain, const std::string& actionId,
                                                            std::int32_t expirationTimeInSeconds, const T& payload) {
    return GenerateLinkFromJson(domain, actionId, expirationTimeInSeconds, Writer(payload));
  }

 protected:
  using PayloadReader = std::function<void(const std::string& payload)>;
  /// Gives the payload's JSON text. It may throw.
  using PayloadWriter = std::function<std::string()>;

  /// Hands the payload to the reader, unless there is none, and logs what the reader throws.
  virtual void ReadSessionParameter(const std::string& actionId, const PayloadReader& read) = 0;
  /// Hands the reader each later payload of the action id, and logs what it throws.
  [[nodiscard]] virtual Base::Subscription SubscribeToPayloads(const std::string& actionId, PayloadReader read) = 0;
  /// Completes with an error result, never with an exception. An absent domain is the default one.
  [[nodiscard]] virtual Engine::Task<Result<DeepLink>> GenerateLinkFromJson(std::optional<std::string> domain,
                                                                            std::string actionId,
                                                                            std::int32_t expirationTimeInSeconds,
                                                                            PayloadWriter payload) = 0;

 private:
  template <class T>
  [[nodiscard]] static PayloadWriter Writer(const T& payload) {
    return [payload] { return Base::ToJsonText(payload); };
  }

  static void ReportLink(Engine::Task<Result<DeepLink>> generation, Callback<ShortLink> success,
                         Callback<std::string> failure);
};

}  // namespace Corvana::Platform::DeepLink
