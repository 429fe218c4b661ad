#pragma once

#include <utility>

#include "Runtime/Services/Clans/Entities/ClansPlayer.h"

namespace Corvana::Platform::Services::Clans::Cache {

using Platform::Clans::Entities::ClansPlayer;
using Platform::Clans::Entities::IReadOnlyClansPlayer;

class IReadOnlyClansCache {
 public:
  virtual ~IReadOnlyClansCache() = default;

  [[nodiscard]] virtual IReadOnlyClansPlayer& Player() const = 0;
};

class IClansCache : public IReadOnlyClansCache {
 public:
  virtual void SetPlayer(ClansPlayer player) = 0;
};

/// The player's record in memory only: a blank one until the start fills it, and never refreshed.
class ClansCache final : public IClansCache {
 public:
  [[nodiscard]] IReadOnlyClansPlayer& Player() const override { return player; }
  void SetPlayer(ClansPlayer value) override { player = std::move(value); }

 private:
  ClansPlayer player;
};

}  // namespace Corvana::Platform::Services::Clans::Cache
