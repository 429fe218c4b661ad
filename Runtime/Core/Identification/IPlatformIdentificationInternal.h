#pragma once

#include "API/Account/PlayerAccount.h"
#include "API/Identification/IPlatformIdentification.h"

namespace Corvana::Platform {

class IPlatformIdentificationInternal : public IPlatformIdentification {
 public:
  /// The player takes the account's id, token and ban. Main thread only.
  virtual void UpdatePlayer(IPlayerAccount& account) = 0;

  [[nodiscard]] virtual Base::TimeSpan SessionDuration() const = 0;
};

}  // namespace Corvana::Platform
