/*
 * Puts together the whole UI below one canvas: the loading view, the main view, the gameplay view
 * and the popups. The Wireframe is added last, since it takes references to all of them.
 */
#include "shell/gameplay/GameplayView.h"
#include "shell/layout/Layouts.h"
#include "shell/layout/Motion.h"
#include "shell/layout/Pieces.h"
#include "shell/screens/Wireframe.h"

namespace UI {

using namespace Engine;
using namespace std::chrono_literals;

namespace {

// Higher than the popups' order of 20.
constexpr int LoadingOrder = 30;

SceneObject& AddLoadingView(SceneObject& parent) {
  SceneObject& view = AddWidget<Canvas>(parent, "Loading", {}, LoadingOrder).Object();
  // Covers the view and takes the pointer, so taps don't reach the screens while it loads.
  AddPicture(view, "ui/page_backdrop", {}).Require<Image>().TakesPointer = true;
  // The car's lower edge rests at 0 and dips to -14, clear of the label, which begins at -40.
  Sway(AddPicture(view, "ui/car", Centered(0, 160, Square(320))), {0, 14}, 0.6s);
  AddLabel(view, "Label", Centered(0, -110, {800, 140}), "Loading...", Theme::Outlined(96));
  return view;
}

}  // namespace

Wireframe& AddWireframe(SceneObject& parent) {
  SceneObject& root = AddWidget<Canvas>(parent, "UI", {}).Object();
  SceneObject& loadingView = AddLoadingView(root);
  SceneObject& mainView = AddMainView(root);
  GameplayView& gameplayView = AddGameplayView(root);

  // They show the model, which does not exist yet.
  mainView.SetActive(false);
  gameplayView.Object().SetActive(false);
  return root.Add<Wireframe>(loadingView, mainView, gameplayView, AddPopups(root));
}

}  // namespace UI
