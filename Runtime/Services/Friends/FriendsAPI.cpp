/*
 * Sends the two invite-token requests to the friends host and turns their answers into results.
 * Each call passes through AwaitOnRoute with the authentication task, then HandleResponse judges
 * the status and the body, and a small coroutine reduces the decoded answer to what callers need.
 * Failures keep their exception on the way through.
 */
#include "Runtime/Services/Friends/FriendsAPI.h"

#include <stdexcept>

#include "Runtime/Core/Networking/AwaitOnRoute.h"
#include "Runtime/Core/Networking/PlatformServices.h"

namespace Corvana::Platform::Friends {
namespace {

using PlatformServices::FriendsHost;

// Known statuses get a fixed text; any other carries its number, so 503 gives "unexpected error:
// 503".
std::runtime_error Failure(int statusCode) {
  switch (statusCode) {
    case 400: return std::runtime_error("bad request");
    case 401: return std::runtime_error("unauthorized");
    case 404: return std::runtime_error("not found");
    case 500: return std::runtime_error("internal server error");
    default: return std::runtime_error(fmt::format("unexpected error: {0}", statusCode));
  }
}

template <class Answer>
Result<Answer> HandleResponse(const PlatformNetworkResponse<Answer>& response) {
  // All three conditions count: another 2xx status such as 204 fails, and so does a 200 without
  // decoded data, which then reads "unexpected error: 200".
  if (response.Error || response.StatusCode != 200 || !response.Data) {
    return Result<Answer>::Error(Failure(response.StatusCode));
  }
  return Result<Answer>::Success(*response.Data);
}

Engine::Task<Result<FriendshipStarted>> Started(Engine::Task<Result<ClaimTokenResponse>> claim) {
  const Result<ClaimTokenResponse> answer = co_await claim;
  if (!answer.IsSuccessful()) co_return Result<FriendshipStarted>::Error(answer.Exception());
  co_return Result<FriendshipStarted>::Success(FriendshipStarted(answer.Value().IsFirstTime));
}

Engine::Task<Result<std::string>> TokenOf(Engine::Task<Result<CreateTokenResponse>> creation) {
  const Result<CreateTokenResponse> answer = co_await creation;
  if (!answer.IsSuccessful()) co_return Result<std::string>::Error(answer.Exception());
  // The request itself went through with a 200, so an empty token is reported as "unexpected
  // error: 200" and never reaches an invite link.
  if (answer.Value().Token.empty()) co_return Result<std::string>::Error(Failure(200));
  co_return Result<std::string>::Success(answer.Value().Token);
}

}  // namespace

Engine::Task<Result<FriendshipStarted>> FriendsInviteAPI::ClaimToken(std::string token) {
  return Started(
      AwaitOnRoute<ClaimTokenResponse>(networking, authenticated,
                                       {.Route = {HTTPMethod::Post, FriendsHost.Url("/api/v1/invites/token/claim")},
                                        .Body = ClaimTokenRequest{std::move(token)}},
                                       HandleResponse<ClaimTokenResponse>));
}

Engine::Task<Result<std::string>> FriendsInviteAPI::CreateToken() {
  // Sent without a body, unlike the claim, which carries the token in one.
  return TokenOf(AwaitOnRoute<CreateTokenResponse>(
      networking, authenticated, {.Route = {HTTPMethod::Post, FriendsHost.Url("/api/v1/invites/token")}},
      HandleResponse<CreateTokenResponse>));
}

}  // namespace Corvana::Platform::Friends
