/*
 * Writes identification's data to its file and checks that the essential ids are present. Both
 * methods report trouble through the log and a false result, leaving the caller to decide whether
 * to go on.
 */
#include "Runtime/Core/Identification/IdentificationService.h"

#include <vector>

#include <fmt/format.h>

#include "base/Console.h"

namespace Corvana::Platform {

bool IdentificationService::StoreIdentificationData(const IdentificationData& data) {
  try {
    file.Write(data);
    return true;
  } catch (const std::runtime_error& error) {
    // Only runtime errors, which include file system errors, become false; other exceptions reach
    // the caller.
    Base::Console::Warning("[Identification] Failed to save data due to IO error: {}", error.what());
    return false;
  }
}

bool IdentificationService::VerifyIdentificationData(const IPlatformIdentification& identification) const {
  // Problems are gathered first, so one log line names them all.
  std::vector<std::string_view> problems;
  if (identification.DeviceId().empty()) problems.emplace_back("DeviceId is null or empty");
  if (identification.AdId().empty()) problems.emplace_back("AdId is null or empty");
  if (identification.BundleId().empty()) problems.emplace_back("BundleId is null or empty");
  if (identification.GameTokenId().empty()) problems.emplace_back("GameTokenId is null or empty");
  if (problems.empty()) return true;

  Base::Console::Log("[Identification] Error when loading data: {}", fmt::join(problems, ", "));
  return false;
}

}  // namespace Corvana::Platform
