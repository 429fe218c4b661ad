/*
 * Turns an evaluation made by the client into a plain result with a list of audiences: the fetch
 * starts the client's request, and a coroutine unwraps the answer once it is there.
 */
#include "Runtime/Services/Audience/Audiences.h"

#include "Runtime/Core/Networking/PlatformServices.h"
#include "engine/loop/MainThread.h"

namespace Corvana::Platform::Audience {
namespace {

// The task is taken by value, so the coroutine's own frame keeps it alive across the wait.
Engine::Task<Result<std::vector<Audience>>> SegmentsOf(Engine::Task<Result<EvaluateResponse>> evaluation) {
  const Result<EvaluateResponse> result = co_await evaluation;
  if (!result.IsSuccessful()) co_return Result<std::vector<Audience>>::Error(result.Exception());
  co_return Result<std::vector<Audience>>::Success(*result.Value().Segments);
}

}  // namespace

std::string AudienceOptions::KProductionUrl() { return PlatformServices::AudienceHost.Origin(); }

std::string AudienceOptions::KStagingUrl() { return PlatformServices::AudienceStagingHost.Origin(); }

AudienceException AudienceException::Unknown(const std::string& message, std::int32_t statusCode,
                                             std::exception_ptr inner) {
  return {"unknown error: " + message, statusCode, std::move(inner)};
}

Engine::Task<Result<std::vector<Audience>>> Audiences::Fetch(std::optional<Attributes> attributes) {
  // Fetch is not a coroutine itself, so this check runs at the call, before the client is asked
  // for anything.
  Engine::RequireMainThread();
  return SegmentsOf(client->Evaluate(std::move(attributes)));
}

}  // namespace Corvana::Platform::Audience
