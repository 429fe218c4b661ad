#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "API/Audience/IAudiences.h"
#include "API/Networking/IPlatformNetworking.h"
#include "Runtime/Core/Networking/Required.h"

namespace Corvana::Platform::Audience {

/// The answer is there for its list: one without it is no evaluation, unlike an empty list.
struct EvaluateResponse {
  Required<std::vector<Audience>> Segments;

  static constexpr auto Fields = std::tuple{Base::Key{"Segments", &EvaluateResponse::Segments}};
};

class IAudiencesClient {
 public:
  virtual ~IAudiencesClient() = default;

  [[nodiscard]] virtual Engine::Task<Result<EvaluateResponse>> Evaluate(std::optional<Attributes> attributes) = 0;
};

/// Asks the live-ops back end, under the account id that the player had when the client was made.
class AudiencesClient final : public IAudiencesClient {
 public:
  AudiencesClient(std::int32_t gameId, std::string playerId, std::string url, std::string apiToken,
                  std::shared_ptr<IPlatformNetworking> platformNetworking);

  [[nodiscard]] Engine::Task<Result<EvaluateResponse>> Evaluate(std::optional<Attributes> attributes) override;

  /// Only a 200 whose body decodes is a success; any other answer is an AudienceException.
  template <class T>
  [[nodiscard]] static Result<T> HandlePlatformNetworkResponse(IPlatformNetworkResponse<T>& response);

 private:
  const std::int32_t gameId;
  const std::string playerId;
  const std::string url;
  const std::string apiToken;
  const std::shared_ptr<IPlatformNetworking> networking;
};

template <class T>
Result<T> AudiencesClient::HandlePlatformNetworkResponse(IPlatformNetworkResponse<T>& response) {
  const std::exception_ptr& inner = response.DeserializationException;
  switch (response.StatusCode) {
    case 200:
      if (response.Data) return Result<T>::Success(*response.Data);
      break;
    case 400: return Result<T>::Error(AudienceException::BadRequest(inner));
    case 401: return Result<T>::Error(AudienceException::Unauthorized(inner));
    case 404: return Result<T>::Error(AudienceException::NotFound(inner));
    case 500: return Result<T>::Error(AudienceException::InternalServerError(inner));
    default: break;
  }
  const std::string message = "raw data: " + response.RawData.value_or("") +
                              "; error message: " + (response.Error ? response.Error->Message : "");
  return Result<T>::Error(AudienceException::Unknown(message, response.StatusCode, inner));
}

}  // namespace Corvana::Platform::Audience
