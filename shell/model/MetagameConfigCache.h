#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/JsonValue.h"
#include "game/contract/Contract.h"
#include "shell/model/Configs.h"
#include "shell/model/MetagameCache.h"

namespace Metagame {

/// The configuration: built-in defaults, until a document has been read over them. It is never stored.
class MetagameConfigCache final : public MetagameCache, public IConfigProvider {
 public:
  /// Throws Base::JsonError for a gameplay section of the wrong form, which only the game knows; else gives what the
  /// game made of it, for GetCheckedGameplayConfig.
  using GameplayCheck = std::function<std::any(const Base::JsonValue&)>;

  explicit MetagameConfigCache(MetagameProvider& provider) : MetagameCache(provider, "MetagameConfigCache") {}

  /// A document that can't be read is logged, and changes nothing.
  void UpdateCache(std::string_view text, const GameplayCheck& checkGameplay = {});

  [[nodiscard]] std::string GetGameplayConfig() const override;
  [[nodiscard]] const std::any& GetCheckedGameplayConfig() const override { return checkedGameplay; }
  [[nodiscard]] const MetagamePlayerConfig& PlayerConfig() const { return config.Player; }
  [[nodiscard]] const MetagameShopConfig& ShopConfig() const { return config.Shop; }

 private:
  struct MetagameConfig {
    std::optional<Base::JsonValue> Gameplay;
    MetagamePlayerConfig Player;
    MetagameShopConfig Shop;

    static constexpr auto Fields =
        std::tuple{Base::Key{"Gameplay", &MetagameConfig::Gameplay}, Base::Key{"Player", &MetagameConfig::Player},
                   Base::Key{"Shop", &MetagameConfig::Shop}};
  };

  /// The configuration that the game ships with, which a download may replace.
  [[nodiscard]] static MetagameConfig Bundled();
  [[nodiscard]] std::string ToJson() const override;
  void Populate(std::string_view json) override;

  MetagameConfig config;
  /// What the check of the last document that was read gave of its gameplay section; nothing once anything else has
  /// been read over it.
  std::any checkedGameplay;
};

}  // namespace Metagame
