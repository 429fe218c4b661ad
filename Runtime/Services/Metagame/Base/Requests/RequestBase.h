#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "API/Metagame/MetagameRequests.h"

namespace Corvana::Platform::Metagame {

/// What every request holds: its number, its route and what makes its parameters and reads its answer.
class RequestBase : public virtual IMetagameRequest {
 public:
  RequestBase(std::int32_t identifier, std::string route, ParametersSource parameters, AnswerDecoder decode)
      : identifier(identifier), route(std::move(route)), parameters(std::move(parameters)), decode(std::move(decode)) {}

  [[nodiscard]] std::int32_t Identifier() const override { return identifier; }
  [[nodiscard]] const std::string& Route() const override { return route; }

 protected:
  /// Makes the parameters and sends them. Throws what making or encoding them throws.
  void Send(IMetagameClient& client, IMetagameClient::Success success, IMetagameClient::Failure failure) const {
    client.Request(route, parameters(), decode, std::move(success), std::move(failure));
  }

 private:
  const std::int32_t identifier;
  const std::string route;
  const ParametersSource parameters;
  const AnswerDecoder decode;
};

/// The options of a queued request. Cancelling one makes its failure only finish it.
class QueuedOptions : public virtual IMetagameQueueRequest {
 public:
  explicit QueuedOptions(QueuedRequestOptions options) : shouldHandleError(options.ShouldHandleError) {}

  [[nodiscard]] QueuedRequestOptions Options() const override { return {.ShouldHandleError = shouldHandleError}; }

 protected:
  void StopHandlingErrors() { shouldHandleError = false; }

 private:
  std::atomic<bool> shouldHandleError;
};

}  // namespace Corvana::Platform::Metagame
