#pragma once

#include <optional>
#include <string>

#include "API/Purchases/Purchase.h"

namespace Corvana::Platform::Store {

// They mark every purchase that leaves the device.
inline constexpr const char* CustomPayloadKeyProductId = "__corvana_platform_productid";
inline constexpr const char* CustomPayloadKeyTenantId = "__corvana_platform_tenantid";
inline constexpr const char* CustomPayloadKeyAccountId = "__corvana_platform_accountid";

/// The product that a payment's purchase named, where billing gave its payload back with it.
[[nodiscard]] inline std::optional<std::string> PayloadProductId(const Purchases::Purchase& payment) {
  const std::string* const id = payment.Payload.Find(CustomPayloadKeyProductId);
  return id ? std::optional(*id) : std::nullopt;
}

}  // namespace Corvana::Platform::Store
