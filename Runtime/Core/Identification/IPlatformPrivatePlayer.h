#pragma once

#include "API/Account/PlayerAccount.h"
#include "API/Identification/PlatformPlayer.h"

namespace Corvana::Platform {

/// The player of this device, as only the SDK may change it. Any thread may read it; the main thread changes it.
class IPlatformPrivatePlayer {
 public:
  virtual ~IPlatformPrivatePlayer() = default;

  [[nodiscard]] virtual PlatformPlayer Get() const = 0;

  /// Takes the account's id, token and ban, and saves.
  virtual void UpdatePlayer(IPlayerAccount& playerAccount) = 0;
};

}  // namespace Corvana::Platform
