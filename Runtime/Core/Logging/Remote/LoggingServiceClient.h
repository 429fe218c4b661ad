/*
 * Defines the request that carries a batch of log entries to the intake and ties it to the general
 * flush client. The body lists its JSON keys in a table, MakeLogFlushRequest turns a body into a
 * POST request, and LoggingServiceClient is the FlushClient template filled in with the body, the
 * response and that function.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "API/Logging/LogMessage.h"
#include "Runtime/Core/Networking/FlushClient.h"

namespace Corvana::Platform {

/// A batch for the log intake. The intake expects every key, though the device's facts are never filled.
struct LoggingServiceRequestBody {
  std::optional<std::string> DeviceId;
  std::optional<std::string> DeviceModel;
  std::optional<std::string> OsVersion;
  std::optional<std::string> Locale;
  std::optional<std::string> Timezone;
  bool IsSmart = false;
  std::optional<std::string> SdkVersion;
  std::string ProjectId;
  std::string ProjectName;
  std::string ProjectVersion;
  std::string SessionId;
  std::vector<LogMessage> Messages;

  using Self = LoggingServiceRequestBody;
  // Pairs each JSON key with its member, so a new member needs an entry here to be sent.
  static constexpr auto Fields =
      std::tuple{Base::Key{"device_id", &Self::DeviceId},       Base::Key{"device_model", &Self::DeviceModel},
                 Base::Key{"os_version", &Self::OsVersion},     Base::Key{"locale", &Self::Locale},
                 Base::Key{"timezone", &Self::Timezone},        Base::Key{"is_smart", &Self::IsSmart},
                 Base::Key{"sdk_version", &Self::SdkVersion},   Base::Key{"project_id", &Self::ProjectId},
                 Base::Key{"project_name", &Self::ProjectName}, Base::Key{"project_version", &Self::ProjectVersion},
                 Base::Key{"session_id", &Self::SessionId},     Base::Key{"messages", &Self::Messages}};
};

// The empty tuple names no keys, so nothing is read from the intake's answer.
struct LoggingResponse {
  static constexpr std::tuple<> Fields{};
};

// FlushClient takes this function as a template argument, so a change to its signature must still
// fit that template.
[[nodiscard]] RouteRequest MakeLogFlushRequest(const LoggingServiceRequestBody& body);

using ILoggingServiceClient = IFlushClient<LoggingServiceRequestBody>;
using LoggingServiceClient = FlushClient<LoggingServiceRequestBody, LoggingResponse, MakeLogFlushRequest>;

}  // namespace Corvana::Platform
