#pragma once

#include <utility>

#include "API/Networking/IPlatformNetworking.h"
#include "engine/tasks/Task.h"

namespace Corvana::Platform {

/// SendRequest for a coroutine.
template <class T>
Engine::Task<PlatformNetworkResponse<T>> AwaitResponse(IPlatformNetworking& networking, NetworkRequest request) {
  const Engine::CompletionSource<PlatformNetworkResponse<T>> answered;
  networking.SendRequest<T>(std::move(request), [answered](const auto& response) { answered.TrySetResult(response); });
  return answered.GetTask();
}

}  // namespace Corvana::Platform
