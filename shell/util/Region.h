#pragma once

#include <string>
#include <string_view>

#include "shell/util/Singleton.h"

namespace Jyv {

/// Where the phone says it is. It asks again whenever the application is paused or resumed.
class Region : public AutoCreateSingleton<Region> {
 public:
  static constexpr std::string_view FullName = "Jyv.Region";

  [[nodiscard]] static std::string Id() { return Read(&Region::id); }
  [[nodiscard]] static std::string Locale() { return Read(&Region::locale); }
  [[nodiscard]] static std::string TimeZone() { return Read(&Region::timeZone); }

  static void UpdateInfo();

 private:
  [[nodiscard]] static std::string Read(std::string Region::* field);

  void OnCreate() override;
  void AskDevice();

  std::string timeZone;
  std::string id;
  std::string locale;
};

}  // namespace Jyv
