#pragma once

namespace Device {

/// Registers "java.util.HashMap", for texts only, with "put" and "toString".
void RegisterHashMap();

}  // namespace Device
