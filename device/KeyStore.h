#pragma once

#include <filesystem>
#include <optional>

namespace Device {

/// The Java class that encrypts and decrypts texts with AES-256-GCM. Its random key is made on first use and kept in
/// an owner-only file in the folder; without one it lasts for the run. A failure is a JavaException, and a
/// JavaIOException when the key's file can't be read or written.
void RegisterKeyStore(const std::optional<std::filesystem::path>& folder);

}  // namespace Device
