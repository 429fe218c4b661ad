#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "API/Core/Callback.h"
#include "API/Networking/NameValueCollection.h"
#include "base/Event.h"
#include "base/JsonMapping.h"

namespace Corvana::Platform::RemoteConfig {

/// One GET of the url and path, with the login and password as its Basic authorization and with the query. It calls
/// back once: whether it succeeded, and the body, which is empty when no answer arrived.
using HTTPClientGet = std::function<void(
    const std::string& url, const std::string& path, const std::string& login, const std::string& password,
    std::function<void(bool success, const std::string& response)> callback, const NameValueCollection& query)>;

/// The application's remote configuration: one JSON document, downloaded at start and after long pauses, and kept for
/// the next start. Main thread only.
class IRemoteConfig {
 public:
  virtual ~IRemoteConfig() = default;

  virtual Base::Subscription DownloadStarted(Callback<> handler) = 0;
  /// After ConfigChanged or ConfigUnchanged.
  virtual Base::Subscription DownloadFinished(Callback<> handler) = 0;
  /// With the answer's body; it is empty when no answer arrived.
  virtual Base::Subscription DownloadFailed(Callback<std::string> handler) = 0;
  virtual Base::Subscription ConfigChanged(Callback<> handler) = 0;
  virtual Base::Subscription ConfigUnchanged(Callback<> handler) = 0;

  /// The value under a top-level key of the document, read as a T; readers share that object until the document
  /// changes. When there is no such value, or it does not read as a T, the default (or a new empty T) is returned and
  /// shared the same way, unless the document is empty.
  template <class T>
    requires std::is_class_v<T> && std::default_initializable<T>
  [[nodiscard]] std::shared_ptr<T> Get(const std::string& rootElement, std::shared_ptr<T> defaultValue = nullptr) {
    return std::static_pointer_cast<T>(GetObject(rootElement, TypedReader::Of<T>(), std::move(defaultValue)));
  }

  /// The query of a download: the device's, the installation's and the player's facts, then the custom parameters.
  [[nodiscard]] virtual NameValueCollection GetQueryParameters() const = 0;
  /// Kept, not copied, so that later changes go with later downloads. An empty collection, or one that is already
  /// there, is ignored.
  virtual void AddCustomParameters(std::shared_ptr<const NameValueCollection> customParameters) = 0;
  /// Empties the stored document and downloads it anew. A download under way then ends silently and starts again.
  virtual void ForceUpdate() = 0;
  /// Stores the document unless it is the stored one, and raises ConfigChanged or ConfigUnchanged.
  virtual void UpdateLocalConfig(const std::string& newConfig) = 0;

  /// Ends the automatic downloads. A download under way still answers.
  virtual void Dispose() = 0;

 protected:
  /// How Get reads one type.
  struct TypedReader {
    std::type_index Type;
    std::shared_ptr<void> (*MakeEmpty)() = nullptr;
    /// Throws Base::JsonError.
    std::shared_ptr<void> (*Read)(const Base::JsonReader& value) = nullptr;

    template <class T>
    [[nodiscard]] static TypedReader Of() {
      return {typeid(T), []() -> std::shared_ptr<void> { return std::make_shared<T>(); },
              [](const Base::JsonReader& value) -> std::shared_ptr<void> {
                return std::make_shared<T>(Base::FromJson<T>(value));
              }};
    }
  };

  /// Get without its type: the object, which is of the reader's type.
  [[nodiscard]] virtual std::shared_ptr<void> GetObject(const std::string& rootElement, const TypedReader& reader,
                                                        std::shared_ptr<void> defaultValue) = 0;
};

}  // namespace Corvana::Platform::RemoteConfig
