#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/util/BuildInfoData.h"
#include "shell/util/Singleton.h"

namespace Jyv {

/// Reads the build's description on first use, and remembers its number for the next run. Without a usable description
/// its texts are empty.
class BuildInfo : public AutoCreateManager<BuildInfo> {
 public:
  static constexpr std::string_view FullName = "Jyv.Core.BuildInfo";
  /// The name of the resource, a std::string.
  static constexpr std::string_view BuildInfoDataFileName = "BuildInfo";

  /// Null without a usable description.
  [[nodiscard]] static const BuildInfoData* Data();

  [[nodiscard]] static std::string BuildNumber();
  [[nodiscard]] static std::string AppVersion();
  [[nodiscard]] static bool HasBuildNumberChanged();

  [[nodiscard]] static std::string LastRunBuildNumber();
  static void SetLastRunBuildNumber(std::string number);

 private:
  void OnCreate() override;

  std::optional<BuildInfoData> data;
  std::string lastRunBuildNumber;
};

}  // namespace Jyv
