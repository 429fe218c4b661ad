#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/Lifetime.h"
#include "base/OrderedMap.h"
#include "engine/tasks/Task.h"

// All that the game and the shell know of each other. Every call is made on the main thread, and only one level exists
// at a time.
namespace Metagame {

struct CooldownState {
  /// In seconds.
  float Remaining = 0;
  float Total = 0;
};

/// The answer to a booster request. The default one means "not used".
struct ItemResponse {
  bool Used = false;
  /// Of a booster that was used. It stays safe to call after its level has gone.
  std::function<CooldownState()> Cooldown;
};

/// The running level, as the shell sees it. It ends with its scene, so hold it as a Weak.
class IGameplayBus {
 public:
  virtual ~IGameplayBus() = default;

  [[nodiscard]] virtual Base::Lifeline Life() const = 0;

  /// Completes when the player has applied the booster or backed out, or when the level goes. Fails for an unknown id.
  virtual Engine::Task<ItemResponse> OnItemClicked(std::string itemId) = 0;

  /// The level stands still until `resume` completes with true; false leaves it paused for good.
  virtual void OnPauseRequested(Engine::Task<bool> resume) = 0;
};

/// The shell, as the game sees it.
class IMetagameBus {
 public:
  virtual ~IMetagameBus() = default;

  /// At most once a level. The game does not wait, and expects DestroyGameplay.
  virtual Engine::Task<> OnLevelWon(int rewards, Base::TextMap gameplayAnalyticsParameters) = 0;

  /// The game waits with its clock stopped. True: the player paid for a continue. False: DestroyGameplay will follow.
  /// Without a cost no continue is offered, and the answer is false.
  virtual Engine::Task<bool> OnLevelLost(std::string reason, std::optional<int> retryCost,
                                         Base::TextMap gameplayAnalyticsParameters) = 0;

  virtual void OnGameplayAnalyticsEventTriggered(const std::string& eventId, const Base::TextMap& parameters,
                                                 bool oneTime) = 0;
  virtual void OnGameplayLoaded() = 0;
};

class IConfigProvider {
 public:
  virtual ~IConfigProvider() = default;

  /// The gameplay section of the configuration, as JSON.
  [[nodiscard]] virtual std::string GetGameplayConfig() const = 0;

  /// What the game's own check made of that section, so that the game plays it without reading it again. Empty where
  /// nothing was checked; the game then reads GetGameplayConfig.
  [[nodiscard]] virtual const std::any& GetCheckedGameplayConfig() const {
    static const std::any nothing;
    return nothing;
  }
};

class ILevel {
 public:
  virtual ~ILevel() = default;

  /// Counted from 1.
  [[nodiscard]] virtual int Id() const = 0;
};

class IGameplayFactory {
 public:
  virtual ~IGameplayFactory() = default;

  /// Before the first level. The configuration is read inside the call, and the bus is kept.
  virtual void InjectDependencies(const IConfigProvider& configProvider, std::shared_ptr<IMetagameBus> metagameBus) = 0;

  /// The level is read inside the call. A level that can't be played fails the task, and leaves nothing loaded.
  virtual Engine::Task<Base::Weak<IGameplayBus>> StartLevel(const ILevel& level) = 0;

  virtual Engine::Task<> DestroyGameplay() = 0;
};

}  // namespace Metagame
