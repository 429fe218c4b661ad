/*
 * Holds the failure body of the clan service and, in a nested namespace, the records of the
 * recommendation service. The two services report failures under different keys, so each has its
 * own ErrorResponse, and the enclosing namespace decides which one an unqualified name means.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Runtime/Core/Networking/Required.h"
#include "base/JsonMapping.h"
#include "base/OrderedMap.h"

namespace Corvana::Platform::Clans::API::Service {

/// The clan service's body of a failure.
struct ErrorResponse {
  // Optional, since a failure body may lack the key; a caller then needs a message of its own.
  std::optional<std::string> Reason;

  static constexpr auto Fields = std::tuple{Base::Key{"reason", &ErrorResponse::Reason}};
};

}  // namespace Corvana::Platform::Clans::API::Service

// The clan-recommendation service's records.
namespace Corvana::Platform::Clans::API::Service::Qel {

using Base::Key;

/// Written without an absent region or description.
struct ClanRecommendationRequest {
  std::int32_t ClanMaxPlayers = 0;
  // Left unset to keep the key out of the body; an empty text is a value and does not count as
  // absent.
  std::optional<std::string> Region;
  std::optional<std::string> Description;
  std::int32_t Size = 0;

  static constexpr auto Fields = std::tuple{Key{"clanMaxPlayers", &ClanRecommendationRequest::ClanMaxPlayers},
                                            Key{"region", &ClanRecommendationRequest::Region},
                                            Key{"description", &ClanRecommendationRequest::Description},
                                            Key{"size", &ClanRecommendationRequest::Size}};
};

// Inside this namespace the type hides the outer one of the same name. The member's spelling
// differs from its key, and the key is what is read.
struct ErrorResponse {
  std::optional<std::string> Descrption;

  static constexpr auto Fields = std::tuple{Key{"description", &ErrorResponse::Descrption}};
};

/// A text that counts only when it is valid.
struct OptionalField {
  bool Valid = false;
  std::optional<std::string> String;

  // Both parts must agree: Valid false with String "abc" gives nothing, Valid true with "abc"
  // gives "abc", and Valid true without a String gives nothing again.
  [[nodiscard]] std::optional<std::string> Value() const { return Valid ? String : std::nullopt; }

  static constexpr auto Fields = std::tuple{Key{"Valid", &OptionalField::Valid}, Key{"String", &OptionalField::String}};
};

struct RecommendedClan {
  std::optional<std::string> Name;
  std::optional<Base::TextMap> Metadata;
  std::int32_t MembershipCount = 0;
  std::optional<std::string> PublicID;
  bool AllowApplication = false;
  bool AutoJoin = false;
  // Objects here, not plain texts as in the clan service's own records; read them through Value(),
  // because String alone may hold a text that does not count.
  OptionalField Region;
  OptionalField Description;

  static constexpr auto Fields = std::tuple{Key{"name", &RecommendedClan::Name},
                                            Key{"metadata", &RecommendedClan::Metadata},
                                            Key{"membershipCount", &RecommendedClan::MembershipCount},
                                            Key{"publicID", &RecommendedClan::PublicID},
                                            Key{"allowApplication", &RecommendedClan::AllowApplication},
                                            Key{"autoJoin", &RecommendedClan::AutoJoin},
                                            Key{"region", &RecommendedClan::Region},
                                            Key{"description", &RecommendedClan::Description}};
};

/// The answer is there for its list: one without it recommends nothing, unlike an empty list.
struct ClanRecommendationResponse {
  bool NewStrategy = false;
  std::optional<std::string> Strategy;
  Required<std::vector<RecommendedClan>> Clans;

  // The spelling follows the service key by key: "Strategy" has a capital while its neighbours do
  // not.
  static constexpr auto Fields = std::tuple{Key{"isNewStrategy", &ClanRecommendationResponse::NewStrategy},
                                            Key{"Strategy", &ClanRecommendationResponse::Strategy},
                                            Key{"clans", &ClanRecommendationResponse::Clans}};
};

}  // namespace Corvana::Platform::Clans::API::Service::Qel
