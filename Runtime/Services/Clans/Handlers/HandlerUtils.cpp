#include "Runtime/Services/Clans/Handlers/HandlerUtils.h"

#include <array>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Runtime/Services/Clans/API/Service.h"
#include "base/Text.h"

namespace Corvana::Platform::Clans::HandlerUtils {
namespace {

using enum ClanErrorType;

constexpr auto UnknownReason = "Unknown reason";

struct PhraseRule {
  std::string_view Phrase;
  ClanErrorType Type;
  bool OnlyWithStatus500 = false;
};

/// In order: the first phrase that the reason holds names the type.
constexpr std::array PhraseRules{
    PhraseRule{"a search term was not provided to find a clan", InvalidInputData},
    PhraseRule{"doesn't own clan", Forbidden},
    PhraseRule{"game was not found", AppNotFound},
    PhraseRule{"player was not found", UserNotFound},
    PhraseRule{"clan was not found", ClanNotFound},
    PhraseRule{"membership was not found", MembershipNotFound},
    PhraseRule{"reached max clans", MaxClansReached},
    PhraseRule{"reached max members", MaxMembersReached},
    PhraseRule{"text index required", AppNotFound, /*OnlyWithStatus500=*/true},
    PhraseRule{"cannot delete membership for player", Forbidden},
    PhraseRule{"cannot promote member that is already level", MaxLevelReached},
    PhraseRule{"cannot demote member that is already level", MinLevelReached},
    PhraseRule{"cannot deny membership that was already approved or denied", AlreadyProcessed},
    PhraseRule{"cannot approve membership that was already approved or denied", AlreadyProcessed},
    PhraseRule{"cannot deny membership for player", Forbidden},
    PhraseRule{"cannot approve membership for player", Forbidden},
};

/// The body's text under the key; "Unknown reason" for a body without one, or whose value is not a text.
template <class ErrorBody>
std::string ReasonIn(const RawNetworkResponse& response, const char* key,
                     std::optional<std::string> ErrorBody::* reason) {
  if (!response.RawData) return UnknownReason;
  try {
    const Base::Json body = Base::ParseJson(*response.RawData);
    const auto member = body.is_object() ? body.find(key) : body.end();
    if (member == body.end() || !member->is_string()) return UnknownReason;
    return (Base::FromJson<ErrorBody>(Base::JsonReader(body)).*reason).value_or(UnknownReason);
  } catch (const Base::JsonError&) {
    return UnknownReason;
  }
}

std::string ClanServiceReason(const RawNetworkResponse& response) {
  return ReasonIn(response, "reason", &API::Service::ErrorResponse::Reason);
}

}  // namespace

std::optional<ClanError> DefaultErrors(const RawNetworkResponse& response, bool isDecoded) {
  if (!response.Error) return ClanError{ServerError, "An unknown error happened when making a request"};
  if (response.StatusCode == 401) return ClanError{Forbidden, "Unauthorized request to Clans service"};
  if (!isDecoded) return ClanError{ServerError, "Deserialization exception for request to Clans service"};
  if (response.StatusCode == 400) return ClanError{InvalidInputData, ClanServiceReason(response)};
  return std::nullopt;
}

ClanError ConvertResponseErrorToClansError(const RawNetworkResponse& response, bool isDecoded) {
  if (auto error = DefaultErrors(response, isDecoded)) return *std::move(error);
  std::string reason = ClanServiceReason(response);
  const std::string matched = Base::ToLower(reason);
  for (const PhraseRule& rule : PhraseRules) {
    if (matched.find(rule.Phrase) == std::string::npos) continue;
    if (rule.OnlyWithStatus500 && response.StatusCode != 500) continue;
    return {rule.Type, std::move(reason)};
  }
  return {ServerError, std::move(reason)};
}

ClanError ConvertRecommendationResponseErrorToClansError(const RawNetworkResponse& response, bool isDecoded) {
  if (auto error = DefaultErrors(response, isDecoded)) return *std::move(error);
  std::string reason = ReasonIn(response, "description", &API::Service::Qel::ErrorResponse::Descrption);
  return {response.StatusCode == 404 ? AppNotFound : ServerError, std::move(reason)};
}

}  // namespace Corvana::Platform::Clans::HandlerUtils
