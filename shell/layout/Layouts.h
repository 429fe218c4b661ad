#pragma once

#include "engine/ui/Widgets.h"

// How the shell looks. Each function adds objects below its first argument, and joins them to their behaviour.
namespace UI {

class GameplayView;
class PopupManager;
class ScreenView;
class Wireframe;

/// The whole UI.
Wireframe& AddWireframe(Engine::SceneObject& parent);

/// The pager, its screens and the two bars over them.
Engine::SceneObject& AddMainView(Engine::SceneObject& parent);
GameplayView& AddGameplayView(Engine::SceneObject& parent);
PopupManager& AddPopups(Engine::SceneObject& parent);

/// The counters that stand over every screen.
struct StatusBar {
  Engine::Text& Coins;
  Engine::Text& Stars;
};

// These fill a page of the pager.
ScreenView& BuildHome(Engine::SceneObject& page, const StatusBar& status);
ScreenView& BuildShop(Engine::SceneObject& page, const StatusBar& status);
ScreenView& BuildGuide(Engine::SceneObject& page, const StatusBar& status);
ScreenView& BuildGarage(Engine::SceneObject& page, const StatusBar& status);
ScreenView& BuildTown(Engine::SceneObject& page, const StatusBar& status);

}  // namespace UI
