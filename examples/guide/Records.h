// The app's own records that blocks of docs/sdk.md read and send, as an app declares them in a header of its own.
#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "base/JsonMapping.h"

struct Tuning {
  int CarSpeed = 1;

  static constexpr auto Fields = std::tuple{Base::Key{"car_speed", &Tuning::CarSpeed}};
};

struct Invite {
  std::string Code;

  static constexpr auto Fields = std::tuple{Base::Key{"code", &Invite::Code}};
};

struct InventoryQuery {
  std::string PlayerId;

  static constexpr auto Fields = std::tuple{Base::Key{"player_id", &InventoryQuery::PlayerId}};
};

struct Inventory {
  int Coins = 0;

  static constexpr auto Fields = std::tuple{Base::Key{"coins", &Inventory::Coins}};
};

struct News {
  std::string Headline;

  static constexpr auto Fields = std::tuple{Base::Key{"headline", &News::Headline}};
};

InventoryQuery MakeQuery();
inline constexpr auto ShowNews = [](const News& /*news*/) {};

extern std::shared_ptr<Tuning> defaults;
