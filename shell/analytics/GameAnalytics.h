#pragma once

#include <memory>
#include <string>

#include "API/Analytics/IAnalytics.h"
#include "base/OrderedMap.h"

namespace Metagame {

/// Sends the shell's events, each with the player's status, and echoes every event of the SDK to the console.
class GameAnalytics final : public Corvana::Platform::IAnalyticsLogger {
 public:
  static inline std::weak_ptr<GameAnalytics> Instance;

  /// It is the Instance for as long as it is held.
  [[nodiscard]] static std::shared_ptr<GameAnalytics> CreateInstance();

  static void StartSession();
  static void LevelStarted(int levelId);
  static void ItemUsed(const std::string& itemId);
  static void PopupShow(const std::string& popupName);
  static void PopupResult(const std::string& popupName, bool result);

  /// These two throw std::logic_error, and send nothing, when the game's parameters repeat one of the event's own.
  static void LevelWon(int levelId, int rewards, const Base::TextMap& gameplayAnalyticsParameters);
  static void LevelLost(int levelId, const Base::TextMap& gameplayAnalyticsParameters);

  /// Adds nothing to the event.
  static void SendEvent(const std::string& eventId, const Base::TextMap& parameters, bool oneTime);

  static void AddPlayerStatusParameters(Base::TextMap& parameters);

  /// From any thread.
  void LogEvent(const std::string& eventId, const Corvana::Platform::EventParameters& parameters,
                bool oneTime) override;
};

}  // namespace Metagame
