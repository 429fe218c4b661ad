/*
 * Builds the evaluation request for one player of one game and posts it, leaving the reading of
 * the answer to the static response handler. Game, player, address and token are constant members,
 * so a change in one of them needs a new client.
 */
#include "Runtime/Services/Audience/AudiencesClient.h"

#include "Runtime/Core/Networking/AwaitOnRoute.h"

namespace Corvana::Platform::Audience {
namespace {

struct EvaluateRequest {
  std::int32_t GameId = 0;
  std::string PlayerId;
  std::optional<Attributes> Attributes;

  static constexpr auto Fields =
      std::tuple{Base::Key{"game_id", &EvaluateRequest::GameId}, Base::Key{"player_id", &EvaluateRequest::PlayerId},
                 Base::Key{"attributes", &EvaluateRequest::Attributes}};
};

}  // namespace

// Inside the parentheses each name means the parameter, not the member, so the strings are moved
// from the arguments.
AudiencesClient::AudiencesClient(std::int32_t gameId, std::string playerId, std::string url, std::string apiToken,
                                 std::shared_ptr<IPlatformNetworking> platformNetworking)
    : gameId(gameId),
      playerId(std::move(playerId)),
      url(std::move(url)),
      apiToken(std::move(apiToken)),
      networking(std::move(platformNetworking)) {}

Engine::Task<Result<EvaluateResponse>> AudiencesClient::Evaluate(std::optional<Attributes> attributes) {
  // The player id is copied, since the client needs it again for the next call; the attributes
  // belong to this call alone and are moved.
  const EvaluateRequest body{.GameId = gameId, .PlayerId = playerId, .Attributes = std::move(attributes)};
  return AwaitOnRoute<EvaluateResponse>(*networking,
                                        {.Route = {HTTPMethod::Post, url + EncodedPath("/api/v1/segments/evaluate")},
                                         .Body = body,
                                         .Headers = {{"Authorization", "keypair " + apiToken}}},
                                        HandlePlatformNetworkResponse<EvaluateResponse>);
}

}  // namespace Corvana::Platform::Audience
