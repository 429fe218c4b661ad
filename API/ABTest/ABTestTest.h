#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/JsonMapping.h"

namespace Corvana::Platform {

/// One experiment that the remote configuration assigns to the player. Tests are told apart by their names, exactly.
struct ABTestTest {
  std::string Name{};
  /// The variant that the player gets.
  std::optional<std::string> Group{};
  /// Burning a test negates it.
  std::int32_t Version = 0;
  /// "finished" for a test that is over, "noanalytics" for one that analytics does not hear of.
  std::optional<std::string> State{};
  /// The experiment-tracking service follows the test.
  bool IsDorktExperiment = false;

  [[nodiscard]] bool IsFinished() const { return State == "finished"; }
  /// Running, reported to analytics, and of a positive version.
  [[nodiscard]] bool IsTrackable() const { return State != "noanalytics" && !IsFinished() && Version > 0; }
  /// "(undef)" for no group.
  [[nodiscard]] std::string FormattedGroup() const { return Group.value_or("").empty() ? "(undef)" : *Group; }

  /// Negates a positive version; others stay as they are.
  void Burn() {
    if (Version >= 1) Version = -Version;
  }

  /// Such as "t:-2=(undef)".
  [[nodiscard]] std::string ToString() const { return Name + ':' + std::to_string(Version) + '=' + FormattedGroup(); }

  bool operator==(const ABTestTest&) const = default;

  static constexpr auto Fields =
      std::tuple{Base::Key{"name", &ABTestTest::Name}, Base::Key{"group", &ABTestTest::Group},
                 Base::Key{"version", &ABTestTest::Version}, Base::Key{"state", &ABTestTest::State},
                 Base::Key{"isDorktExperiment", &ABTestTest::IsDorktExperiment}};
};

/// What the experiment-tracking service knows the player by.
struct DorKTTracking {
  std::string TrackingKey{};
  std::string TrackingValue{};

  bool operator==(const DorKTTracking&) const = default;

  static constexpr auto Fields = std::tuple{Base::Key{"trackingKey", &DorKTTracking::TrackingKey},
                                            Base::Key{"trackingValue", &DorKTTracking::TrackingValue}};
};

/// The tests of the current configuration. A null test is skipped wherever the list is used.
struct ABTestConfig {
  std::optional<std::vector<std::optional<ABTestTest>>> Tests{};
  std::optional<Platform::DorKTTracking> DorKTTracking{};

  static constexpr auto Fields =
      std::tuple{Base::Key{"tests", &ABTestConfig::Tests}, Base::Key{"DorKTTracking", &ABTestConfig::DorKTTracking}};
};

}  // namespace Corvana::Platform
