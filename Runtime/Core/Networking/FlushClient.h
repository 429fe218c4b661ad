#pragma once

#include <memory>
#include <string>
#include <utility>

#include "API/Threading/IPlatformThreading.h"
#include "Runtime/Core/Networking/ServiceRoute.h"

namespace Corvana::Platform {

/// Why a batch was not delivered.
struct ErrorResponse {
  /// The response's status code.
  int Code = 0;
  std::string Message;

  static constexpr auto Fields =
      std::tuple{Base::Key{"code", &ErrorResponse::Code}, Base::Key{"message", &ErrorResponse::Message}};
};

/// Sends batches of records to a collecting service.
template <class Body>
class IFlushClient {
 public:
  virtual ~IFlushClient() = default;

  /// From any thread. The task completes when the request has been started on the main thread.
  virtual Task<> SendFlushDispatcher(Body body, Callback<ErrorResponse> onFail, Callback<> onSuccess) = 0;
};

/// Over HTTP, with the request that `MakeRequest` makes of a batch. Only the answer's status counts.
template <class Body, class Response, RouteRequest (*MakeRequest)(const Body&)>
class FlushClient final : public IFlushClient<Body> {
 public:
  FlushClient(std::shared_ptr<IPlatformNetworking> networking, std::shared_ptr<IPlatformThreading> threading)
      : networking(std::move(networking)), threading(std::move(threading)) {}

  Task<> SendFlushDispatcher(Body body, Callback<ErrorResponse> onFail, Callback<> onSuccess) override {
    return threading->Dispatch([networking = networking, body = std::move(body), onFail, onSuccess] {
      SendFlush(*networking, body, onFail, onSuccess);
    });
  }

 private:
  static void SendFlush(IPlatformNetworking& networking, const Body& body, Callback<ErrorResponse> onFail,
                        Callback<> onSuccess) {
    const auto read = [](const RawNetworkResponse& response) -> Reading<Done, ErrorResponse> {
      if (response.Error) return ErrorResponse{response.StatusCode, response.Error->Message};
      return Done{};
    };
    SendOnRoute<Response, Done, ErrorResponse>(networking, MakeRequest(body), read, Then(std::move(onSuccess)),
                                               std::move(onFail));
  }

  std::shared_ptr<IPlatformNetworking> networking;
  std::shared_ptr<IPlatformThreading> threading;
};

}  // namespace Corvana::Platform
