/*
 * Fills the gaps of one install record from another, prints a record and hashes it.
 */
#include "API/Identification/InstallInfo.h"

#include <fmt/core.h>

namespace Corvana::Platform {

// Values already present win. The player is taken whole or not at all: one that is present but has
// empty fields keeps them.
void InstallInfo::UpdateNullValues(const InstallInfo& info) {
  if (!Player) Player = info.Player;
  for (const auto text : {&InstallInfo::PlatformVersion, &InstallInfo::GameVersion, &InstallInfo::GameBuildNumber,
                          &InstallInfo::GameInstallId}) {
    if ((this->*text).empty()) this->*text = info.*text;
  }
  // Zero counts as missing, as empty text does above.
  if (GameInstallTimestamp == 0) GameInstallTimestamp = info.GameInstallTimestamp;
}

std::string InstallInfo::ToString() const {
  return fmt::format(
      "InstallInfo: Player={{ {} }}, PlatformVersion={}, GameVersion={}, GameBuildNumber={}, GameInstallId={}, "
      "GameInstallDate={}",
      Player ? Player->ToString() : "", PlatformVersion, GameVersion, GameBuildNumber, GameInstallId,
      GameInstallDate().ToString());
}

}  // namespace Corvana::Platform

// Of the player only the account id counts. Records that differ just in the player's other fields
// share a hash, and operator== tells them apart; equal records still hash alike.
std::size_t std::hash<Corvana::Platform::InstallInfo>::operator()(
    const Corvana::Platform::InstallInfo& info) const noexcept {
  const std::hash<std::string> ofText;
  std::size_t folded = 29;
  for (const std::size_t field : {info.Player ? ofText(info.Player->AccountId) : 0, ofText(info.PlatformVersion),
                                  ofText(info.GameVersion), ofText(info.GameBuildNumber), ofText(info.GameInstallId),
                                  std::hash<std::int64_t>()(info.GameInstallTimestamp)}) {
    // The multiplication makes the order of the fields matter. An absent player contributes 0, so
    // the first step gives 29 * 31 + 0 = 899.
    folded = folded * 31 + field;
  }
  return folded;
}
