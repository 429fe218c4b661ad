#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/levels/LevelData.h"

namespace Traffic {

struct LevelRewardConfig {
  int BaseAmount = 0;
  /// The coins for a level's first push, its second, and so on; the last entry serves all later ones.
  std::vector<int> AmountPerComboSize;

  [[nodiscard]] int RewardFor(int pushes) const;

  static constexpr auto Fields =
      std::tuple{Base::Key{"baseAmount", &LevelRewardConfig::BaseAmount, Base::NotNegative{}},
                 Base::Key{"amountPerComboSize", &LevelRewardConfig::AmountPerComboSize, Base::NotNegative{}}};
};

/// A continue is offered only for a price, and only where it adds to the limit that was hit. An addition that is not
/// positive is refused; a refused price is left unset, for the bundled configuration's to take its place.
struct LevelContinueConfig {
  int ExtraCrashes = 0;
  int ExtraMoves = 0;
  int ExtraSeconds = 0;
  std::optional<int> Price = 0;

  [[nodiscard]] std::string OfferText(LoseConditionType reason) const;
  /// None when no continue is offered after a loss for that reason.
  [[nodiscard]] std::optional<int> PriceFor(LoseConditionType reason) const;

  static constexpr auto Fields = std::tuple{
      Base::Key{"extraCrashes", &LevelContinueConfig::ExtraCrashes, Base::Positive{}},
      Base::Key{"extraMoves", &LevelContinueConfig::ExtraMoves, Base::Positive{}},
      Base::Key{"extraSeconds", &LevelContinueConfig::ExtraSeconds, Base::Positive{}},
      Base::Key{"price", &LevelContinueConfig::Price, Base::NotNegative{.Refuses = Base::Refusal::EmptiesTheMember}}};
};

struct CameraConfig {
  bool BasedOnCars = false;
  bool BasedOnMap = false;
  /// Half of the visible height, in cells, before the camera is fitted to the board.
  float InitialSize = 0;

  static constexpr auto Fields = std::tuple{Base::Key{"basedOnCars", &CameraConfig::BasedOnCars},
                                            Base::Key{"basedOnMap", &CameraConfig::BasedOnMap},
                                            Base::Key{"initialSize", &CameraConfig::InitialSize}};
};

struct CheckedRemoteConfig;

/// The gameplay section of the configuration. A missing key reads as zero, never as the built-in default. A coin amount
/// or price that is negative or too large is refused with a warning, and reads as missing.
struct RemoteConfigPayload {
  std::vector<LevelData> Levels;
  std::vector<LevelData> EndgameTemplates;
  bool IdleHintEnabled = false;
  float IdleHintSecondsDelay = 0;
  bool EndgameClearCarsBeforeGeneration = false;
  bool EndgameClearPedestriansBeforeGeneration = false;
  bool EndgameClearTrafficLightsBeforeGeneration = false;
  bool EndgameFollowLevelConventionForPedestrians = false;
  bool EndgameFollowLevelConventionForTrafficLights = false;
  int EndgameMaximumOfCars = 0;
  int EndgameMaximumOfPedestrians = 0;
  int EndgameMaximumOfTrafficLights = 0;
  bool LoseConditionIsCrashesZeroBased = false;
  float FreezeTimeDuration = 0;
  float FreezeObstaclesDuration = 0;
  Traffic::LevelRewardConfig LevelRewardConfig;
  Traffic::LevelContinueConfig LevelContinueConfig;
  /// None where the document has none, which would show a board too small to see.
  std::optional<Traffic::CameraConfig> CameraConfig;

  [[nodiscard]] static RemoteConfigPayload BuiltInDefaults();
  /// Throws Base::JsonError.
  [[nodiscard]] static RemoteConfigPayload Parse(std::string_view json);
  /// Throws Base::JsonError when Parse would. What Parse would warn of is kept, not told.
  [[nodiscard]] static CheckedRemoteConfig Check(std::string_view json);
  /// The same, of a section that is already parsed, read from its top as if it were a document of its own.
  [[nodiscard]] static CheckedRemoteConfig Check(const Base::JsonReader& section);

  /// The level whose number is `index` + 1. Past the hand-made ones it is a template itself, numbered and marked as
  /// endless, but not yet filled. Throws LevelError when there is none.
  [[nodiscard]] LevelData& GetLevelData(int index);

  static constexpr auto Fields =
      std::tuple{Base::Key{"levels", &RemoteConfigPayload::Levels},
                 Base::Key{"endgameTemplates", &RemoteConfigPayload::EndgameTemplates},
                 Base::Key{"idleHintEnabled", &RemoteConfigPayload::IdleHintEnabled},
                 Base::Key{"idleHintSecondsDelay", &RemoteConfigPayload::IdleHintSecondsDelay},
                 Base::Key{"endgameClearCarsBeforeGeneration", &RemoteConfigPayload::EndgameClearCarsBeforeGeneration},
                 Base::Key{"endgameClearPedestriansBeforeGeneration",
                           &RemoteConfigPayload::EndgameClearPedestriansBeforeGeneration},
                 Base::Key{"endgameClearTrafficLightsBeforeGeneration",
                           &RemoteConfigPayload::EndgameClearTrafficLightsBeforeGeneration},
                 Base::Key{"endgameFollowLevelConventionForPedestrians",
                           &RemoteConfigPayload::EndgameFollowLevelConventionForPedestrians},
                 Base::Key{"endgameFollowLevelConventionForTrafficLights",
                           &RemoteConfigPayload::EndgameFollowLevelConventionForTrafficLights},
                 Base::Key{"endgameMaximumOfCars", &RemoteConfigPayload::EndgameMaximumOfCars},
                 Base::Key{"endgameMaximumOfPedestrians", &RemoteConfigPayload::EndgameMaximumOfPedestrians},
                 Base::Key{"endgameMaximumOfTrafficLights", &RemoteConfigPayload::EndgameMaximumOfTrafficLights},
                 Base::Key{"loseConditionIsCrashesZeroBased", &RemoteConfigPayload::LoseConditionIsCrashesZeroBased},
                 Base::Key{"freezeTimeDuration", &RemoteConfigPayload::FreezeTimeDuration},
                 Base::Key{"freezeObstaclesDuration", &RemoteConfigPayload::FreezeObstaclesDuration},
                 Base::Key{"levelRewardConfig", &RemoteConfigPayload::LevelRewardConfig},
                 Base::Key{"levelContinueConfig", &RemoteConfigPayload::LevelContinueConfig},
                 Base::Key{"cameraConfig", &RemoteConfigPayload::CameraConfig}};
};

/// A gameplay section read once, to be played without reading it again. Its refused values are told only when it is
/// played, so that a document refused for another fault tells nothing of them.
struct CheckedRemoteConfig {
  RemoteConfigPayload Payload;
  /// The warnings that Parse would have given, in its order.
  std::vector<std::string> Refusals;
  /// The section has no member at all.
  bool IsEmpty = false;

  /// Tells the refusals, as Parse would have, and gives the payload.
  [[nodiscard]] RemoteConfigPayload Played() const;
};

/// Holds the process's current configuration. The rules never read it: they are handed the one to play by.
struct RemoteConfig {
  static RemoteConfigPayload Configs;

  /// Goes back to the built-in defaults.
  static void ResetState();
};

}  // namespace Traffic
