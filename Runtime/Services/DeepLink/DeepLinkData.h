#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "API/Core/PlatformEnvironment.h"
#include "API/DeepLink/IDeepLinkService.h"
#include "API/DeepLink/InstallEvent.h"
#include "base/JsonMapping.h"
#include "base/Text.h"

// The deep-link back end's records. Requests write their members in this order.
namespace Corvana::Platform::DeepLink {

/// A link as the back end keeps it.
struct DeepLinkData {
  std::optional<std::string> ShortId;
  std::optional<std::string> ActionId;
  std::optional<std::string> CreatorAccountId;
  std::optional<std::string> ProjectId;
  /// Comes as a number or as a name in any letter case.
  PlatformEnvironment Environment{};
  std::optional<std::string> Domain;
  /// The payload's JSON text.
  std::optional<std::string> PayloadString;
  std::optional<std::string> ShortLink;
  /// In Unix seconds.
  std::int32_t ExpirationTimestamp = 0;

  static constexpr auto Fields = std::tuple{Base::Key{"short_id", &DeepLinkData::ShortId},
                                            Base::Key{"action_id", &DeepLinkData::ActionId},
                                            Base::Key{"creator_account_id", &DeepLinkData::CreatorAccountId},
                                            Base::Key{"platform_project_id", &DeepLinkData::ProjectId},
                                            Base::Key{"platform_environment", &DeepLinkData::Environment},
                                            Base::Key{"domain", &DeepLinkData::Domain},
                                            Base::Key{"payload", &DeepLinkData::PayloadString},
                                            Base::Key{"short_link", &DeepLinkData::ShortLink},
                                            Base::Key{"expiration_timestamp", &DeepLinkData::ExpirationTimestamp}};
};

struct CreateDeepLinkRequest {
  std::string Domain;
  std::string ProjectId;
  /// In lower case.
  std::string Environment;
  std::string AccountId;
  std::string ActionId;
  /// The payload's JSON text, sent as a JSON string.
  std::string Payload;
  std::int32_t SecondsToExpire = 0;

  static constexpr auto Fields = std::tuple{Base::Key{"domain", &CreateDeepLinkRequest::Domain},
                                            Base::Key{"platform_project_id", &CreateDeepLinkRequest::ProjectId},
                                            Base::Key{"platform_environment", &CreateDeepLinkRequest::Environment},
                                            Base::Key{"player_account_id", &CreateDeepLinkRequest::AccountId},
                                            Base::Key{"action_id", &CreateDeepLinkRequest::ActionId},
                                            Base::Key{"payload", &CreateDeepLinkRequest::Payload},
                                            Base::Key{"seconds_to_expire", &CreateDeepLinkRequest::SecondsToExpire}};
};

/// The answer of a creation and of a look-up.
struct CreateDeepLinkResponse {
  Platform::DeepLink::DeepLinkData DeepLinkData;

  static constexpr auto Fields = std::tuple{Base::Key{"deep_link", &CreateDeepLinkResponse::DeepLinkData}};
};

/// The answer of a creation, which is there for its short link: one without it is no created link.
struct CreatedDeepLinkResponse : CreateDeepLinkResponse {
  [[nodiscard]] bool IsComplete() const { return DeepLinkData.ShortLink && !Base::IsBlank(*DeepLinkData.ShortLink); }
};

struct CreateInstallEventRequest {
  std::string OriginatingDeepLinkShortId;
  std::string DeviceId;
  std::string ProjectId;
  /// In lower case.
  std::string Environment;
  std::string AccountId;

  static constexpr auto Fields =
      std::tuple{Base::Key{"originating_deeplink_short_id", &CreateInstallEventRequest::OriginatingDeepLinkShortId},
                 Base::Key{"device_id", &CreateInstallEventRequest::DeviceId},
                 Base::Key{"platform_project_id", &CreateInstallEventRequest::ProjectId},
                 Base::Key{"platform_environment", &CreateInstallEventRequest::Environment},
                 Base::Key{"account_id", &CreateInstallEventRequest::AccountId}};
};

struct CreateInstallEventResponse {
  Platform::Attribution::InstallEvent Event;
  DeepLinkData OriginatingDeepLink;

  static constexpr auto Fields =
      std::tuple{Base::Key{"install_event", &CreateInstallEventResponse::Event},
                 Base::Key{"originating_deeplink", &CreateInstallEventResponse::OriginatingDeepLink}};
};

namespace DeepLinkDataExtension {

/// Throws Base::JsonError when the payload is not a T.
template <class T>
[[nodiscard]] T Payload(const DeepLinkData& data) {
  return Base::FromJsonText<T>(data.PayloadString.value_or(""));
}

/// Without the project and the environment.
[[nodiscard]] DeepLink ToDeepLink(const DeepLinkData& data);

}  // namespace DeepLinkDataExtension

}  // namespace Corvana::Platform::DeepLink
