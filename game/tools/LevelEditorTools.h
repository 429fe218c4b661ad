#pragma once

#include <vector>

#include "engine/graphics/Renderers.h"

// The parts of a level editor inside a scene.
namespace Traffic {

enum class Tool { None, PutGrass, PutStreet, PutCar };

class ToolButton : public Engine::Component {
 public:
  explicit ToolButton(Tool tool) : tool(tool) {}

  /// Grows when its own tool is the selected one, and shrinks when another is.
  void Toggle(Tool currentTool);

 private:
  Tool tool;
};

class ToolSelector : public Engine::Component {
 public:
  explicit ToolSelector(std::vector<ToolButton*> buttons) : buttons(std::move(buttons)) {}

  Tool SelectedTool = Tool::None;

  void ClickedTool(int index);

 private:
  std::vector<ToolButton*> buttons;
};

/// Marks the point at which the pointer's ray meets a collider.
class ClickIdentifier : public Engine::Component {
 private:
  void OnCreate() override;
  void OnLateUpdate(float deltaTime) override;

  Engine::SceneObject* marker = nullptr;
};

}  // namespace Traffic
