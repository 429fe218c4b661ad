/*
 * Asks the Java side for the build number, the advertising id and the ids of earlier
 * installations. The first two are read once at construction and have placeholder texts, while the
 * legacy lookups call Java each time and give nothing when no usable answer exists.
 */
#include "Runtime/Core/Identification/IdentificationBinding.h"

#include "Runtime/Core/Utilities/EngineAndroidActivity.h"

namespace Corvana::Platform {
namespace {

/// Nothing for an answer that is null or blank.
std::optional<std::string> AskText(const Engine::JavaClass& java, std::string_view method, const auto&... args) {
  const auto answer = java.CallStatic<std::optional<std::string>>(method, EngineAndroidActivity::Context(), args...);
  return answer && !Base::IsBlank(*answer) ? answer : std::nullopt;
}

}  // namespace

// The Java class member is declared first in the class and so is ready when these initialisers
// call it; moving it below them would break that.
IdentificationAndroidBinding::IdentificationAndroidBinding(std::string legacyAndroidVexilId)
    : legacyAndroidVexilId(std::move(legacyAndroidVexilId)),
      buildNumber(AskText(java, "getBuildNumber").value_or("build-number-not-available")),
      adId(AskText(java, "getAdId").value_or("ad-id-not-available")) {}

std::optional<InstallInfo> IdentificationAndroidBinding::GetLegacyInstallInfo() const {
  if (Base::IsBlank(legacyAndroidVexilId)) return std::nullopt;
  const auto id = AskText(java, "getLegacyInstallId", legacyAndroidVexilId);
  if (!id) return std::nullopt;
  return InstallInfo{.GameInstallId = *id};
}

std::optional<InstallInfo> IdentificationAndroidBinding::GetLegacyFirstInstallInfo() const {
  const auto timestamp =
      java.CallStatic<std::int64_t>("getLegacyFirstInstallTimestamp", EngineAndroidActivity::Context());
  const auto id = AskText(java, "getLegacyFirstInstallId");
  // A first install counts only with both parts: an id with timestamp 0 gives nothing.
  if (timestamp == 0 || !id) return std::nullopt;
  return InstallInfo{.GameInstallId = *id, .GameInstallTimestamp = timestamp};
}

}  // namespace Corvana::Platform
