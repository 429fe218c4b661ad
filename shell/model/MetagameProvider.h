#pragma once

#include <memory>
#include <utility>

#include "shell/model/MetagameConfigCache.h"
#include "shell/model/MetagameConfigClient.h"
#include "shell/model/MetagamePlayerCache.h"
#include "shell/util/SafeClock.h"

namespace Corvana::Platform::Metagame {
class IMetagameConnection;
}

namespace Metagame {

class IMetagameRequestHandler {
 public:
  virtual ~IMetagameRequestHandler() = default;
};

/// The root of the model. This game has no game server, so its connection and queue are null and it has no routes.
class MetagameProvider : public Base::Owner {
 public:
  MetagameProvider(std::shared_ptr<Corvana::Platform::Metagame::IMetagameConnection> connection,
                   std::shared_ptr<IMetagameRequestHandler> queue, Utils::SafeClock clock)
      : Queue(std::move(queue)), SafeClock(clock), client(std::move(connection)) {}

  void Setup(std::unique_ptr<MetagameConfigClient> configClient, std::unique_ptr<MetagamePlayerClient> playerClient) {
    ConfigClient = std::move(configClient);
    PlayerClient = std::move(playerClient);
  }

  void SubscribeToRoutes() {}

  std::shared_ptr<IMetagameRequestHandler> Queue;
  Utils::SafeClock SafeClock;
  std::unique_ptr<MetagamePlayerClient> PlayerClient;
  std::unique_ptr<MetagameConfigClient> ConfigClient;
  MetagamePlayerCache PlayerCache{*this};
  MetagameConfigCache ConfigCache{*this};

  /// From a level's start until it is won, given up or quit.
  bool IsLevelUnderWay = false;

 private:
  std::shared_ptr<Corvana::Platform::Metagame::IMetagameConnection> client;
};

}  // namespace Metagame
