#include "Runtime/Services/Leaderboards/TollaroApi.h"

#include <fmt/format.h>

#include "Runtime/Core/Networking/AwaitOnRoute.h"
#include "Runtime/Core/Networking/PlatformServices.h"

namespace Corvana::Platform::Leaderboards {
namespace {

using PlatformServices::LeaderboardsHost;

/// A member whose metadata is not the type's makes the whole body one that did not decode.
void ReadMetadata(PlatformNetworkResponse<TollaroResponse>& response, MetadataType type) {
  if (!response.Data || !response.Data->Members) return;
  try {
    for (auto& member : *response.Data->Members) member.Metadata = type.Normalize(member.Metadata);
  } catch (const std::exception&) {
    response.Data.reset();
    response.DeserializationException = std::current_exception();
  }
}

NameValueCollection PageSizeQuery(std::int32_t pageSize) { return {{"pageSize", std::to_string(pageSize)}}; }

}  // namespace

Engine::Task<Result<TollaroResponse>> ITollaroApi::GetMemberScoreAndRank(const std::string& leaderboardId,
                                                                         const std::string& entityId,
                                                                         MetadataType type) {
  return GetMultipleMembersScoreAndRank(leaderboardId, {entityId}, type);
}

Engine::Task<Result<TollaroResponse>> ITollaroApi::GetMultipleMembersScoreAndRank(
    const std::string& leaderboardId, const std::vector<std::string>& entityIds, MetadataType type) {
  return GetRequest(LeaderboardsHost.Url("/l/{}/members", leaderboardId),
                    {{"ids", fmt::to_string(fmt::join(entityIds, ","))}}, type);
}

Engine::Task<Result<TollaroResponse>> ITollaroApi::GetMembersAroundMember(const std::string& leaderboardId,
                                                                          const std::string& entityId,
                                                                          std::int32_t pageSize, MetadataType type) {
  return GetRequest(LeaderboardsHost.Url("/l/{}/members/{}/around", leaderboardId, entityId), PageSizeQuery(pageSize),
                    type);
}

Engine::Task<Result<TollaroResponse>> ITollaroApi::GetTopNMembers(const std::string& leaderboardId,
                                                                  std::int32_t pageSize, MetadataType type) {
  // Always the first page: nothing asks for a later one.
  return GetRequest(LeaderboardsHost.Url("/l/{}/top/1", leaderboardId), PageSizeQuery(pageSize), type);
}

Result<TollaroResponse> TollaroApi::HandlePlatformNetworkResponse(IPlatformNetworkResponse<TollaroResponse>& response) {
  const std::exception_ptr& inner = response.DeserializationException;
  switch (response.StatusCode) {
    case 200: return Result<TollaroResponse>::Success(response.Data.value_or(TollaroResponse()));
    case 400: return Result<TollaroResponse>::Error(LeaderboardException::BadRequest());
    case 401: return Result<TollaroResponse>::Error(LeaderboardException::Unauthorized(inner));
    case 404: return Result<TollaroResponse>::Error(LeaderboardException::NotFound(inner));
    case 500: return Result<TollaroResponse>::Error(LeaderboardException::InternalServerError(inner));
    default: break;
  }
  const std::string reason = response.Data ? response.Data->Reason.value_or("") : "";
  const std::string networkError = response.Error ? response.Error->Message : "";
  return Result<TollaroResponse>::Error(
      LeaderboardException::Unknown(reason + "\n" + networkError, response.StatusCode, inner));
}

Engine::Task<Result<TollaroResponse>> TollaroApi::GetRequest(std::string url, NameValueCollection queryParams,
                                                             MetadataType type) {
  const auto read = [type](PlatformNetworkResponse<TollaroResponse> response) {
    ReadMetadata(response, type);
    return HandlePlatformNetworkResponse(response);
  };
  return AwaitOnRoute<TollaroResponse>(
      networking, isAuthenticated, {.Route = {HTTPMethod::Get, std::move(url)}, .Query = std::move(queryParams)}, read);
}

}  // namespace Corvana::Platform::Leaderboards
