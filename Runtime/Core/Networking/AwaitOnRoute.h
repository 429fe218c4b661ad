#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "Runtime/Core/Networking/ServiceRoute.h"
#include "engine/tasks/Task.h"

namespace Corvana::Platform {
namespace Detail {

// The reading runs where the caller resumes, so that what it throws fails the task and never the HTTP client.
template <class Answer, class Read>
Engine::Task<ReadingOf<Answer, Read>> ReadWhenAnswered(Engine::Task<PlatformNetworkResponse<Answer>> answered,
                                                       Read read) {
  co_return read(co_await answered);
}

}  // namespace Detail

/// SendOnRoute for an awaitable service: the task completes on the main thread with what `read` makes of the response,
/// the service's value or its own failure.
template <class Answer, class Read>
  requires std::invocable<const Read&, PlatformNetworkResponse<Answer>>
[[nodiscard]] Engine::Task<ReadingOf<Answer, Read>> AwaitOnRoute(IPlatformNetworking& networking, RouteRequest request,
                                                                 Read read) {
  const Engine::CompletionSource<PlatformNetworkResponse<Answer>> answered;
  networking.SendRequest<Answer>(ToNetworkRequest(std::move(request)), [answered](auto response) {
    RefuseIncomplete(response);
    answered.TrySetResult(std::move(response));
  });
  return Detail::ReadWhenAnswered<Answer>(answered.GetTask(), std::move(read));
}

/// The same, for a request that acts as the player: it is sent once `authenticated` completes, with the client held
/// until then, and a wait that fails fails the task.
template <class Answer, class Read>
  requires std::invocable<const Read&, PlatformNetworkResponse<Answer>>
[[nodiscard]] Engine::Task<ReadingOf<Answer, Read>> AwaitOnRoute(std::shared_ptr<IPlatformNetworking> networking,
                                                                 Engine::Task<bool> authenticated, RouteRequest request,
                                                                 Read read) {
  co_await authenticated;
  co_return co_await AwaitOnRoute<Answer>(*networking, std::move(request), std::move(read));
}

}  // namespace Corvana::Platform
