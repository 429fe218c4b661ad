#pragma once

#include <any>
#include <memory>

#include "engine/scene/SceneObject.h"
#include "game/contract/Contract.h"

namespace Base {
class JsonValue;
}

namespace Traffic {

/// The game's entry point. It needs what RegisterGameplayAssets registers.
class Factory final : public Engine::Component, public Metagame::IGameplayFactory {
 public:
  /// The number of the level that the scene "Gameplay" plays when it is loaded.
  static inline int Level = 0;

  /// Null before InjectDependencies.
  [[nodiscard]] static std::shared_ptr<Metagame::IMetagameBus> Bus() { return bus; }

  /// The shell's check of a downloaded gameplay section, a text standing for the JSON that it holds. Throws
  /// Base::JsonError where InjectDependencies could not read it; else gives what InjectDependencies then plays.
  [[nodiscard]] static std::any CheckGameplayConfig(const Base::JsonValue& section);

  /// A gameplay section that is empty, or that can't be read, gives way to the bundled one.
  void InjectDependencies(const Metagame::IConfigProvider& configProvider,
                          std::shared_ptr<Metagame::IMetagameBus> metagameBus) override;
  Engine::Task<Base::Weak<Metagame::IGameplayBus>> StartLevel(const Metagame::ILevel& level) override;
  Engine::Task<> DestroyGameplay() override;

 private:
  Engine::Task<Base::Weak<Metagame::IGameplayBus>> LoadGameplay();

  static inline std::shared_ptr<Metagame::IMetagameBus> bus;

  Base::Weak<Engine::SceneObject> scene;
};

}  // namespace Traffic
