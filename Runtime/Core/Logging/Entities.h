#pragma once

#include <stdexcept>
#include <string>

#include "API/Logging/LogMessage.h"

namespace Corvana::Platform {

/// An entry as the console shows it.
struct FullLogMessage : LogMessage {
  /// The project id.
  std::string ID;
  std::string SessionID;
  std::string PlayerID;
  std::string ProjectName;
  std::string ProjectVersion;

  static constexpr auto Fields = std::tuple_cat(
      std::tuple{Base::Key{"ID", &FullLogMessage::ID}, Base::Key{"SessionID", &FullLogMessage::SessionID},
                 Base::Key{"PlayerID", &FullLogMessage::PlayerID},
                 Base::Key{"ProjectName", &FullLogMessage::ProjectName},
                 Base::Key{"ProjectVersion", &FullLogMessage::ProjectVersion}},
      LogMessage::Fields);
};

/// A description of a player and a device, for an app's own entries.
struct PlayerInfo {
  std::string DeviceId;
  std::string DeviceModel;
  std::string OsVersion;
  std::string Locale;
  std::string TimeZone;
  bool IsSmart = false;
  int SdkVersion = 0;
  std::string Name;
  std::string PublicPlayerId;
};

class NoProjectIdException : public std::invalid_argument {
 public:
  NoProjectIdException()
      : invalid_argument(
            "You attempted to create a logger instance with remote logging enabled, but no project identifier was "
            "set.") {}
};

}  // namespace Corvana::Platform
