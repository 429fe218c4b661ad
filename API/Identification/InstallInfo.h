/*
 * Describes one installation as a plain record with its JSON keys, equality and hash. A value is
 * missing when the player is absent, a text is empty or the timestamp is 0, and UpdateNullValues
 * fills just those. Equality looks at the whole record, while the hash uses a part of the player.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "API/Identification/PlatformPlayer.h"

namespace Corvana::Platform {

/// One installation of the application, as it was when it first ran.
struct InstallInfo {
  std::optional<PlatformPlayer> Player{};
  std::string PlatformVersion{};
  std::string GameVersion{};
  std::string GameBuildNumber{};
  std::string GameInstallId{};
  /// Unix seconds.
  std::int64_t GameInstallTimestamp = 0;

  [[nodiscard]] Base::DateTime GameInstallDate() const { return Base::DateTime::FromUnixSeconds(GameInstallTimestamp); }

  /// Takes from the other record each value that is missing here.
  void UpdateNullValues(const InstallInfo& info);

  [[nodiscard]] std::string ToString() const;

  // Compares the player with all its fields too, so two records with one install id differ when
  // only the ban reason does.
  bool operator==(const InstallInfo&) const = default;

  // A member added above needs its own entry here, and a line in UpdateNullValues and in the hash
  // if it is to take part there.
  static constexpr auto Fields = std::tuple{Base::Key{"player", &InstallInfo::Player},
                                            Base::Key{"platformVersion", &InstallInfo::PlatformVersion},
                                            Base::Key{"gameVersion", &InstallInfo::GameVersion},
                                            Base::Key{"gameBuildNumber", &InstallInfo::GameBuildNumber},
                                            Base::Key{"gameInstallId", &InstallInfo::GameInstallId},
                                            Base::Key{"gameInstallTimestamp", &InstallInfo::GameInstallTimestamp}};
};

using IInstallInfo = const InstallInfo;

}  // namespace Corvana::Platform

// Lets the record be a key in unordered containers. It has to be declared before anything uses the
// hash.
template <>
struct std::hash<Corvana::Platform::InstallInfo> {
  std::size_t operator()(const Corvana::Platform::InstallInfo& info) const noexcept;
};
