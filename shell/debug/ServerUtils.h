#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/debug/DebugConsole.h"
#include "shell/util/Singleton.h"

namespace Core {

/// The debug options that override the game server. Each reads what is stored, and also writes the current environment.
class ServerUtils : public Jyv::AutoCreateManager<ServerUtils> {
 public:
  static constexpr std::string_view FullName = "Core.DebugConsole.ServerUtils";

  [[nodiscard]] static std::vector<DebugOption> Options();

  [[nodiscard]] static std::string MetagameServer();
  [[nodiscard]] static int MetagamePort();
  [[nodiscard]] static std::string MetagameStack();

  static void SetMetagameServer(const std::string& url);
  static void SetMetagamePort(int port);
  static void SetMetagameStack(const std::string& stack);
};

}  // namespace Core
