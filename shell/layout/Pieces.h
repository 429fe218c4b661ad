#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Theme.h"
#include "shell/screens/NonDrawingButton.h"

// What the shell's screens are made of.
namespace UI {

/// A picture of assets/art by its name, such as "ui/coin".
[[nodiscard]] Engine::Sprite Art(std::string_view name);

// Places for a rectangle's centre. The first two measure x from the parent's middle, and y from the edge inwards.
[[nodiscard]] Engine::Placement FromTop(float x, float y, Engine::Vector2 size);
[[nodiscard]] Engine::Placement FromBottom(float x, float y, Engine::Vector2 size);
[[nodiscard]] Engine::Placement Centered(float x, float y, Engine::Vector2 size);

[[nodiscard]] constexpr Engine::Vector2 Square(float side) { return {side, side}; }

/// For running text on cream.
[[nodiscard]] Engine::TextStyle Prose(float size, Engine::TextAlignment alignment = Engine::TextAlignment::Center);

/// With a corner size the picture is a nine-slice. Its object is named after it.
Engine::SceneObject& AddPicture(Engine::SceneObject& parent, std::string_view art, const Engine::Placement& placement,
                                float corner = 0);

Engine::Text& AddLabel(Engine::SceneObject& parent, std::string name, const Engine::Placement& placement,
                       std::string_view content, const Engine::TextStyle& style);

/// A rounded patch of one colour.
Engine::SceneObject& AddPatch(Engine::SceneObject& parent, const Engine::Placement& placement, Engine::Color color,
                              float corner);

Engine::SceneObject& AddCard(Engine::SceneObject& parent, const Engine::Placement& placement);
Engine::Text& AddBanner(Engine::SceneObject& parent, const Engine::Placement& placement, std::string_view title);

/// A dark pill with an icon on its left end; returns its label.
Engine::Text& AddCounter(Engine::SceneObject& parent, std::string name, const Engine::Placement& placement,
                         std::string_view icon);

/// A button without looks: they go below its VisualRoot.
NonDrawingButton& AddButton(Engine::SceneObject& parent, std::string name, const Engine::Placement& placement);

/// The coloured face of the button above it, which is grey while that is disabled; returns its label.
Engine::Text& AddButtonFace(Engine::SceneObject& parent, const Engine::Placement& placement, std::string_view art,
                            std::string_view text);

/// A button with a face; returns its label.
Engine::Text& AddTextButton(Engine::SceneObject& parent, std::string name, const Engine::Placement& placement,
                            std::string_view art, std::string_view text);

/// For as long as the button lives.
void OnTap(NonDrawingButton& button, Engine::Job job);

}  // namespace UI
