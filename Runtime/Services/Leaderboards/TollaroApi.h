#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "API/Leaderboards/ILeaderboardsService.h"
#include "API/Networking/IPlatformNetworking.h"

namespace Corvana::Platform::Leaderboards {

/// The leaderboard back end's answer. Its metadata has been read as the asking handle's type.
struct TollaroResponse {
  /// The back end's own flag, which nothing reads.
  bool Success = false;
  std::optional<std::vector<Entity<Base::JsonValue>>> Members;
  /// Why it failed.
  std::optional<std::string> Reason;

  static constexpr auto Fields =
      std::tuple{Base::Key{"success", &TollaroResponse::Success}, Base::Key{"members", &TollaroResponse::Members},
                 Base::Key{"reason", &TollaroResponse::Reason}};
};

/// The four queries of the leaderboard back end. Each waits until the player is authenticated, and fails with a
/// LeaderboardException. A 200 is a success whatever its body says; one whose body does not decode, also for a
/// metadata that is not the type's, has no members.
class ITollaroApi {
 public:
  virtual ~ITollaroApi() = default;

  [[nodiscard]] Engine::Task<Result<TollaroResponse>> GetMemberScoreAndRank(const std::string& leaderboardId,
                                                                            const std::string& entityId,
                                                                            MetadataType type);
  /// The ids go in their order, repeats and all.
  [[nodiscard]] Engine::Task<Result<TollaroResponse>> GetMultipleMembersScoreAndRank(
      const std::string& leaderboardId, const std::vector<std::string>& entityIds, MetadataType type);
  [[nodiscard]] Engine::Task<Result<TollaroResponse>> GetMembersAroundMember(const std::string& leaderboardId,
                                                                             const std::string& entityId,
                                                                             std::int32_t pageSize, MetadataType type);
  [[nodiscard]] Engine::Task<Result<TollaroResponse>> GetTopNMembers(const std::string& leaderboardId,
                                                                     std::int32_t pageSize, MetadataType type);

 protected:
  [[nodiscard]] virtual Engine::Task<Result<TollaroResponse>> GetRequest(std::string url,
                                                                         NameValueCollection queryParams,
                                                                         MetadataType type) = 0;
};

/// On the host of the setting "LeaderboardsHost", which gets the platform headers. Ids go in the path as one segment
/// each; the HTTP client refuses "." and "..".
class TollaroApi final : public ITollaroApi {
 public:
  TollaroApi(std::shared_ptr<IPlatformNetworking> networking, Engine::Task<bool> authenticated)
      : networking(std::move(networking)), isAuthenticated(std::move(authenticated)) {}

  [[nodiscard]] static Result<TollaroResponse> HandlePlatformNetworkResponse(
      IPlatformNetworkResponse<TollaroResponse>& response);

 protected:
  [[nodiscard]] Engine::Task<Result<TollaroResponse>> GetRequest(std::string url, NameValueCollection queryParams,
                                                                 MetadataType type) override;

 private:
  const std::shared_ptr<IPlatformNetworking> networking;
  const Engine::Task<bool> isAuthenticated;
};

}  // namespace Corvana::Platform::Leaderboards
