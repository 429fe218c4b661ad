#include "Runtime/Services/Friends/FriendsAPI.h"

#include <stdexcept>

#include "Runtime/Core/Networking/AwaitResponse.h"
#include "Runtime/Core/Networking/PlatformServices.h"

namespace Corvana::Platform::Friends {
namespace {

using PlatformServices::FriendsHost;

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
  if (response.Error || response.StatusCode != 200 || !response.Data) {
    return Result<Answer>::Error(Failure(response.StatusCode));
  }
  return Result<Answer>::Success(*response.Data);
}

template <class Answer>
Engine::Task<Result<Answer>> Send(std::shared_ptr<IPlatformNetworking> networking, Engine::Task<bool> authenticated,
                                  NetworkRequest request) {
  co_await authenticated;
  co_return HandleResponse(co_await AwaitResponse<Answer>(*networking, std::move(request)));
}

Engine::Task<Result<FriendshipStarted>> Started(Engine::Task<Result<ClaimTokenResponse>> claim) {
  const Result<ClaimTokenResponse> answer = co_await claim;
  if (!answer.IsSuccessful()) co_return Result<FriendshipStarted>::Error(answer.Exception());
  co_return Result<FriendshipStarted>::Success(FriendshipStarted(answer.Value().IsFirstTime));
}

Engine::Task<Result<std::string>> TokenOf(Engine::Task<Result<CreateTokenResponse>> creation) {
  const Result<CreateTokenResponse> answer = co_await creation;
  if (!answer.IsSuccessful()) co_return Result<std::string>::Error(answer.Exception());
  if (answer.Value().Token.empty()) co_return Result<std::string>::Error(Failure(200));
  co_return Result<std::string>::Success(answer.Value().Token);
}

}  // namespace

Engine::Task<Result<FriendshipStarted>> FriendsInviteAPI::ClaimToken(std::string token) {
  return Started(Send<ClaimTokenResponse>(networking, authenticated,
                                          {.Method = HTTPMethod::Post,
                                           .Url = FriendsHost.Url("/api/v1/invites/token/claim"),
                                           .Body = ClaimTokenRequest{std::move(token)}}));
}

Engine::Task<Result<std::string>> FriendsInviteAPI::CreateToken() {
  return TokenOf(Send<CreateTokenResponse>(
      networking, authenticated, {.Method = HTTPMethod::Post, .Url = FriendsHost.Url("/api/v1/invites/token")}));
}

}  // namespace Corvana::Platform::Friends
