#pragma once

#include <string>

#include "engine/ui/Widgets.h"

namespace Traffic {

/// A penalty that pops up, floats and removes itself.
class FloatingTextToast : public Engine::Component {
 public:
  struct Look {
    float TextSize = 0;
    /// How far up it floats.
    float Rise = 0;
    Engine::Seconds Duration{1.4};
  };

  /// Its centre starts at an offset from a point of the parent.
  static FloatingTextToast& Create(Engine::SceneObject& parent, Base::Vector2 anchor, Base::Vector2 offset,
                                   const Look& look);

  FloatingTextToast(Engine::Text& text, const Look& look) : text(text), look(look) {}

  void SetText(std::string message) { text.Content = std::move(message); }

 private:
  void OnStart() override;

  Engine::Text& text;
  Look look;
};

}  // namespace Traffic
