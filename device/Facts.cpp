/*
 * Collects what can be learned of the machine from its environment and uname, and serves such
 * facts through the Java classes that ask for them. The registered methods share one guarded Facts
 * and read it at each call, so a change made after registration shows in the next answer. The time
 * zone and the boot time are worked out from the host's clock instead.
 */
#include "device/Facts.h"

#include <cstdlib>

#include <fmt/core.h>
#include <sys/utsname.h>

#include "base/Text.h"
#include "engine/host/Host.h"
#include "engine/java/JavaBridge.h"

namespace Device {
namespace {

using namespace Engine;

/// Such as "en_GB", without an encoding or a variant.
std::string LocaleName() {
  // The first variable that isn't empty decides, in the order of precedence that POSIX gives them.
  // "en_GB.UTF-8" is cut to "en_GB" and "de_DE@euro" to "de_DE".
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* const value = std::getenv(variable);
    const std::string name = value ? value : "";
    if (!name.empty()) return name.substr(0, name.find_first_of(".@"));
  }
  return "";
}

/// Such as "+01:00".
std::string TimeZoneOffset() {
  // The sign is written apart from the digits because dividing -30 by 60 gives 0 and would lose
  // it. An offset of -210 becomes "-03:30".
  const auto minutes = Host::Pin()->LocalNow().Offset().count();
  return fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
}

}  // namespace

Facts Facts::OfThisMachine() {
  // Zeroed, so that the texts are empty if uname fails.
  utsname system{};
  ::uname(&system);
  const std::string locale = LocaleName();
  const auto pieces = Base::Split(locale, '_');
  // "en_GB" gives the language "en" and the country "GB". A name such as "C" has no two parts and
  // falls back to "en" with no country.
  const bool hasCountry = pieces.size() == 2;
  return {.DeviceName = system.nodename,
          .Model = fmt::format("{} {}", system.sysname, system.machine),
          .SystemVersion = system.release,
          .CountryCode = std::string(hasCountry ? pieces[1] : ""),
          .LanguageCode = std::string(hasCountry ? pieces[0] : "en")};
}

void RegisterFactClasses(const std::shared_ptr<const Base::Guarded<Facts>>& facts) {
  // Turns a pointer to a member into a Java method. The inner lambda copies the shared pointer, so
  // it doesn't depend on the reference that the outer one captures.
  const auto answer = [&facts](auto fact) { return [facts, fact] { return facts->Get().*fact; }; };
  const auto answerInContext = [&facts](auto fact) {
    return [facts, fact](const JavaObject& /*context*/) { return facts->Get().*fact; };
  };
  const auto legacyInstallId = [facts](const JavaObject& /*context*/, const std::string& /*appId*/) {
    return facts->Get().LegacyInstallId;
  };

  JavaBridge& bridge = JavaBridge::Current();
  bridge.Register("com.corvanaworks.platform.PlatformIdentification",
                  JavaMembers()
                      .Method("getBuildNumber", answerInContext(&Facts::BuildNumber))
                      .Method("getAdId", answerInContext(&Facts::AdId))
                      .Method("getLegacyInstallId", legacyInstallId)
                      .Method("getLegacyFirstInstallId", answerInContext(&Facts::LegacyFirstInstallId))
                      .Method("getLegacyFirstInstallTimestamp", answerInContext(&Facts::LegacyFirstInstallTimestamp)));
  bridge.Register("com.corvanaworks.platform.PlatformPlayer",
                  JavaMembers().Method("getDeviceName", answer(&Facts::DeviceName)));
  bridge.Register("com.corvanaworks.platform.DeviceInfo",
                  JavaMembers()
                      .Method("getSystemVersion", answer(&Facts::SystemVersion))
                      .Method("getSystemSdkInt", answer(&Facts::SdkLevel))
                      .Method("getRegionCode", answerInContext(&Facts::CountryCode))
                      .Method("getLanguageCode", answer(&Facts::LanguageCode))
                      .Method("getRegionTimezone", TimeZoneOffset)
                      .Method("getDeviceModel", answer(&Facts::Model)));
  bridge.Register("com.jyv.libs.core.DeviceInfoRetriever", JavaMembers().Method("getSystemBootTime", [] {
    const auto host = Host::Pin();
    // Both times come from the one pinned host. With an uptime of 60 seconds the result lies
    // 60,000 milliseconds before now.
    return (host->UtcNow() - host->Uptime()).UnixMilliseconds();
  }));
}

}  // namespace Device
