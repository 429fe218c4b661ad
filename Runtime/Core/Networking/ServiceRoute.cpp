#include "Runtime/Core/Networking/ServiceRoute.h"

#include "base/Console.h"

namespace Corvana::Platform {

ServiceAddress ServiceAddress::Of(const PlatformServices::ServiceHost& host) {
  const std::string origin = host.Origin();
  const auto colon = origin.rfind(':');
  const std::string port = origin.substr(colon + 1);
  return Base::ParseNumber<int>(port) ? ServiceAddress{origin.substr(0, colon), port} : ServiceAddress{origin};
}

std::optional<Error> ResponseError(std::string code, const RawNetworkResponse& response,
                                   const std::exception_ptr& deserializationException) {
  if (!response.Error) return std::nullopt;
  const bool hasBody = response.RawData && !response.RawData->empty();
  Error error{std::move(code),
              response.Error->Message,
              {{"statusCode", response.StatusCode}, {"response", hasBody ? response.RawData : std::nullopt}}};
  if (deserializationException) {
    error.Metadata.Set("deserializationException", Base::MessageOf(deserializationException));
  }
  return error;
}

}  // namespace Corvana::Platform
