#pragma once

#include <string>

#include "base/DateTime.h"
#include "base/JsonMapping.h"

namespace Corvana::Platform {

/// The player on this device, as it was at one moment.
struct PlatformPlayer {
  std::string DeviceName{};
  /// A UUID; empty in a start that could not read the stored player, which goes without an account.
  std::string AccountId{};
  std::string PrivateId{};
  /// The account id as it was last set.
  std::string PublicId{};
  /// A secret, known once the account is authenticated. It is never written as JSON or text.
  std::string AuthenticationToken{};
  Base::DateTime BannedUntil{};
  std::string BanReason{};

  [[deprecated(
      "This name information is not being saved within the account information, use the cloud save feature to store "
      "this information")]] [[nodiscard]] const std::string&
  Name() const {
    return DeviceName;
  }
  [[deprecated("Use AccountId instead")]] [[nodiscard]] const std::string& PrivatePlayerId() const { return PrivateId; }
  [[deprecated("Use AccountId instead, it's the same as this ID")]] [[nodiscard]] const std::string& PublicPlayerId()
      const {
    return AccountId;
  }

  [[nodiscard]] std::string ToString() const;

  bool operator==(const PlatformPlayer&) const = default;
};

using IPlatformPlayer = const PlatformPlayer;

}  // namespace Corvana::Platform

template <>
struct Base::JsonCodec<Corvana::Platform::PlatformPlayer> {
  static void Read(const JsonReader& reader, Corvana::Platform::PlatformPlayer& player);
  static void Write(const JsonWriter& writer, const Corvana::Platform::PlatformPlayer& player);
};
