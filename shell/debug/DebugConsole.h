#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/Basics.h"

namespace Core {

template <class T>
struct DebugProperty {
  std::function<T()> Get;
  std::function<void(T)> Set;
};

/// A line of a debug console: a button for an action, or a field for a property.
struct DebugOption {
  std::string Category;
  std::string DisplayName;
  std::variant<Engine::Job, DebugProperty<int>, DebugProperty<std::string>> Member;
  int SortOrder = 0;
};

/// A panel that lists options by category. The game ships without one.
class IDebugConsole {
 public:
  virtual ~IDebugConsole() = default;

  /// The options are good until the application quits.
  virtual void AddOptionContainer(std::vector<DebugOption> options) = 0;
  virtual void HidePanel() = 0;
};

}  // namespace Core
