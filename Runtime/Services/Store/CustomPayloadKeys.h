#pragma once

namespace Corvana::Platform::Store {

// They mark every purchase that leaves the device.
inline constexpr const char* CustomPayloadKeyProductId = "__corvana_platform_productid";
inline constexpr const char* CustomPayloadKeyTenantId = "__corvana_platform_tenantid";
inline constexpr const char* CustomPayloadKeyAccountId = "__corvana_platform_accountid";

}  // namespace Corvana::Platform::Store
