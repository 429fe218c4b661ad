/*
 * Carries a level's values behind the ILevel interface: the id is set once by the constructor,
 * while streak and boosts stay open to change.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/contract/Contract.h"

namespace Metagame {

class Level : public ILevel {
 public:
  Level(int id, int streak, std::vector<std::string> activeBoosts)
      : Streak(streak), ActiveBoosts(std::move(activeBoosts)), id(id) {}

  int Streak;
  std::vector<std::string> ActiveBoosts;

  [[nodiscard]] int Id() const override { return id; }

 private:
  int id;
};

}  // namespace Metagame
