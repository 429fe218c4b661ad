// The routes of a service that the page of the wire beside this file describes wrongly: one with another method than
// the code's, one not at all, and one that no code sends on.
#include "Runtime/Core/Networking/ServiceRoute.h"

namespace Corvana::Platform {

ServiceRoute ThingRoute(const ServiceAddress& address, const std::string& id) {
  return address.Route(HTTPMethod::Put, "/v1/things/{}", id);
}

RouteRequest ListRequest(const std::string& url) {
  return {.Route = {HTTPMethod::Get, url + EncodedPath("/v1/things")}};
}

}  // namespace Corvana::Platform
