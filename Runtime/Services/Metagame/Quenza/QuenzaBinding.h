#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "API/Metagame/Quenza.h"
#include "API/Metagame/StaticQuenzaBinding.h"

namespace Quenza {

using NativeClient = void*;
using Bytes = std::vector<std::uint8_t>;

/// What the binding reports to a client, on the thread that the dispatcher chooses.
class IQuenzaListener {
 public:
  virtual ~IQuenzaListener() = default;

  virtual void OnRequestResponse(std::uint32_t requestId, const Bytes& body) = 0;
  virtual void OnRequestError(std::uint32_t requestId, const QuenzaError& error) = 0;
  virtual void OnNetworkEvent(QuenzaNetWorkState state, const std::optional<NetworkError>& error) = 0;
  virtual void OnUserDefinedPush(const std::string& route, const Bytes& body) = 0;
};

class IQuenzaBinding {
 public:
  virtual ~IQuenzaBinding() = default;

  [[nodiscard]] virtual std::shared_ptr<IQuenzaQueueDispatcher> QueueDispatcher() const = 0;
  virtual void SetQueueDispatcher(std::shared_ptr<IQuenzaQueueDispatcher> dispatcher) = 0;
  /// The client's connection checks the server against the authority among the assets that it names, or against the
  /// system's trust store when it names none. Throws std::runtime_error when the library makes no client.
  [[nodiscard]] virtual NativeClient CreateClient(bool enableTls, bool enablePolling, bool enableReconnect,
                                                  std::int32_t connTimeout,
                                                  const std::optional<std::string>& certificateName,
                                                  const std::shared_ptr<IQuenzaListener>& listener) = 0;
  /// Throws when the library refuses.
  virtual void Connect(NativeClient client, const std::string& host, std::int32_t port,
                       const std::string& handshakeOpts) = 0;
  virtual void Disconnect(NativeClient client) = 0;
  /// A request that the library refuses fails at once, on the caller's thread.
  virtual void Request(NativeClient client, const std::string& route, const Bytes& msg, std::uint32_t reqtId,
                       std::int32_t timeout) = 0;
  [[nodiscard]] virtual QuenzaClientState State(NativeClient client) = 0;
  virtual void Dispose(NativeClient client) = 0;
  [[nodiscard]] virtual SerializationFormat ClientSerializer(NativeClient client) = 0;
};

// The rest of the only code that calls the native library.
namespace StaticQuenzaBinding {

[[nodiscard]] std::shared_ptr<IQuenzaQueueDispatcher> QueueDispatcher();
void SetQueueDispatcher(std::shared_ptr<IQuenzaQueueDispatcher> dispatcher);
/// Puts the immediate dispatcher back if `dispatcher` is the one in place, in one step with the test.
void WithdrawQueueDispatcher(const IQuenzaQueueDispatcher& dispatcher);
[[nodiscard]] bool IsNativeLibInitialized();

[[nodiscard]] NativeClient CreateClient(bool enableTls, bool enablePolling, bool enableReconnect,
                                        std::int32_t connTimeout, const std::optional<std::string>& certificateName,
                                        const std::shared_ptr<IQuenzaListener>& listener);
void Connect(NativeClient client, const std::string& host, std::int32_t port, const std::string& handshakeOpts);
void Disconnect(NativeClient client);
void Request(NativeClient client, const std::string& route, const Bytes& msg, std::uint32_t reqtId,
             std::int32_t timeout);
[[nodiscard]] QuenzaClientState State(NativeClient client);
void Dispose(NativeClient client);
[[nodiscard]] SerializationFormat ClientSerializer(NativeClient client);
/// Inside the editor only.
void OnEditorInitialize();

[[nodiscard]] std::string EvToStr(int ev);
[[nodiscard]] std::string RcToStr(int rc);

}  // namespace StaticQuenzaBinding

class QuenzaBinding final : public IQuenzaBinding {
 public:
  [[nodiscard]] std::shared_ptr<IQuenzaQueueDispatcher> QueueDispatcher() const override {
    return StaticQuenzaBinding::QueueDispatcher();
  }
  void SetQueueDispatcher(std::shared_ptr<IQuenzaQueueDispatcher> dispatcher) override {
    StaticQuenzaBinding::SetQueueDispatcher(std::move(dispatcher));
  }
  [[nodiscard]] NativeClient CreateClient(bool enableTls, bool enablePolling, bool enableReconnect,
                                          std::int32_t connTimeout, const std::optional<std::string>& certificateName,
                                          const std::shared_ptr<IQuenzaListener>& listener) override {
    return StaticQuenzaBinding::CreateClient(enableTls, enablePolling, enableReconnect, connTimeout, certificateName,
                                             listener);
  }
  void Connect(NativeClient client, const std::string& host, std::int32_t port,
               const std::string& handshakeOpts) override {
    StaticQuenzaBinding::Connect(client, host, port, handshakeOpts);
  }
  void Disconnect(NativeClient client) override { StaticQuenzaBinding::Disconnect(client); }
  void Request(NativeClient client, const std::string& route, const Bytes& msg, std::uint32_t reqtId,
               std::int32_t timeout) override {
    StaticQuenzaBinding::Request(client, route, msg, reqtId, timeout);
  }
  [[nodiscard]] QuenzaClientState State(NativeClient client) override { return StaticQuenzaBinding::State(client); }
  void Dispose(NativeClient client) override { StaticQuenzaBinding::Dispose(client); }
  [[nodiscard]] SerializationFormat ClientSerializer(NativeClient client) override {
    return StaticQuenzaBinding::ClientSerializer(client);
  }
};

}  // namespace Quenza
