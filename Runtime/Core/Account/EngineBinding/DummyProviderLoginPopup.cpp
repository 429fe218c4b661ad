#include "Runtime/Core/Account/EngineBinding/DummyProviderLoginPopup.h"

#include "engine/graphics/Screen.h"
#include "engine/scene/World.h"

namespace Corvana::Platform {
namespace {

using namespace Engine;

// An app's own canvases may have any order, and a login that is hidden behind one could never be answered.
constexpr int AboveTheApp = 1000;
constexpr Color PanelColor = Color::Hex(0x2B2F3A);
constexpr Color ControlColor = Color::Hex(0x4A5163);

constexpr TextStyle CenteredBold{.Size = 36};
constexpr TextStyle Centered{.Size = 36, .Weight = FontWeight::Medium};
constexpr TextStyle CenteredSmall{.Size = 28, .Weight = FontWeight::Medium};
constexpr TextStyle LeftAligned{.Size = 32, .Weight = FontWeight::Medium, .Alignment = TextAlignment::Left};

TextField& AddRow(SceneObject& panel, const std::string& name, const std::string& label, float y) {
  AddWidget<Text>(panel, "Label", Placement::At(Anchor::TopLeft, {80, y}, {120, 50}), label, LeftAligned);
  Image& box = AddWidget<Image>(panel, "Box", Placement::At(Anchor::TopRight, {-240, y}, {440, 50}), ControlColor);
  return AddWidget<TextField>(box.Object(), name, Placement::Inset(10, 0, 10, 0), LeftAligned);
}

Button& AddButton(SceneObject& panel, const std::string& label, float x) {
  auto& button = AddWidget<Button>(panel, label, Placement::At(Anchor::Bottom, {x, 65}, {270, 100}));
  button.VisualRoot = &AddWidget<Image>(button.Object(), "Face", {}, ControlColor).Object();
  AddWidget<Text>(*button.VisualRoot, "Label", {}, label, Centered);
  return button;
}

}  // namespace

void DummyProviderLoginPopup::Setup(const std::string& providerName, Callback<std::string, std::string> confirm,
                                    Callback<> cancel) {
  title->Content = "Login into " + providerName;
  confirmAction = std::move(confirm);
  cancelAction = std::move(cancel);
}

void DummyProviderLoginPopup::OnCreate() {
  Object().Add<Canvas>(AboveTheApp);
  AddWidget<Image>(Object(), "Backdrop", {}, Black.Faded(0.3f)).TakesPointer = true;
  panel = &AddWidget<Image>(Object(), "Panel", Placement::At(Anchor::Center, {0, 0}, {600, 400}), PanelColor).Object();
  title = &AddWidget<Text>(*panel, "Title", Placement::At(Anchor::Top, {0, -36}, {560, 50}), "", CenteredBold);

  const TextField& id = AddRow(*panel, "Id", "ID:", -100);
  const TextField& token = AddRow(*panel, "Token", "Token:", -160);
  AddWidget<Text>(*panel, "Hint", Placement::At(Anchor::Top, {0, -235}, {560, 84}),
                  "You can create any dummy ID that you can remember afterwards. The token isn't currently used.",
                  CenteredSmall);

  Listen(AddButton(*panel, "Cancel", -145).OnClick, [this] { Notify(cancelAction); });
  Listen(AddButton(*panel, "Log in", 145).OnClick,
         [this, &id, &token] { Notify(confirmAction, id.Content, token.Content); });
}

void DummyProviderLoginPopup::OnLayout() {
  sizer.BeginGUI(Screen::Current().Size);
  // The panel's anchor already centres it.
  panel->Local.Scale = Vector3(sizer.Current().Scale);
  sizer.EndGUI();
}

void DummyProviderLoginViewController::Present() { LoadView().Object().SetActive(true); }

void DummyProviderLoginViewController::Setup(const std::string& providerName,
                                             Callback<std::string, std::string> confirmAction,
                                             Callback<> cancelAction) {
  LoadView().Setup(providerName, std::move(confirmAction), std::move(cancelAction));
}

void DummyProviderLoginViewController::Dismiss() {
  if (view) view->Object().Destroy();
}

DummyProviderLoginPopup& DummyProviderLoginViewController::LoadView() {
  if (view) return *view;
  SceneObject& object = World::Current().ActiveScene().AddChild("DummyProviderLoginPopup");
  // Otherwise a change of scene would leave the login unanswered.
  World::Current().KeepAcrossScenes(object);
  view = &object.Add<DummyProviderLoginPopup>();
  object.SetActive(false);
  return *view;
}

}  // namespace Corvana::Platform
