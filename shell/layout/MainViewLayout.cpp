/*
 * Builds the main view: a row of pages one screen width apart, with the status bar above and the
 * navigation bar below. One table of tabs drives both the buttons and the pages, so a button and
 * its page share an index. The finished parts go to NavBarController, while each page switches its
 * own content off when it is out of sight.
 */
#include <array>

#include "engine/graphics/Screen.h"
#include "shell/layout/Layouts.h"
#include "shell/layout/Pieces.h"
#include "shell/screens/LivesPanel.h"
#include "shell/screens/NavBarController.h"

namespace UI {

using namespace Engine;

namespace {

struct Tab {
  std::string_view Name;
  std::string_view Icon;
  ScreenView& (*Build)(SceneObject& page, const StatusBar& status);
};

// The order is that of the tabs and pages from left to right. NavBarController::HomeIndex counts
// in it, so moving an entry can change which page starts in the middle.
constexpr std::array Tabs{Tab{"Shop", "ui/nav_shop", BuildShop}, Tab{"Guide", "ui/nav_guide", BuildGuide},
                          Tab{"Home", "ui/nav_home", BuildHome}, Tab{"Garage", "ui/nav_garage", BuildGarage},
                          Tab{"Town", "ui/nav_town", BuildTown}};

constexpr float BarHeight = 200;
constexpr float SeparatorWidth = 3;

/// Switches a page off while it is out of sight: it then costs a frame nothing, and is up to date when it slides in.
class PageCulling : public Component {
  void OnLayout() override {
    const Vector2 screen = Screen::Current().Size;
    const float offCenter = Object().Require<RectTransform>().ScreenPoint(Anchor::Center).x - screen.x / 2;
    // On a screen 1080 wide, a neighbour at rest is 1080 off centre and is off; at 1078 it is on.
    // The spare unit keeps rounding from leaving it on. Only the children are switched: the page
    // itself stays active to go on checking.
    for (SceneObject* child : Object().Children()) child->SetActive(std::abs(offCenter) < screen.x - 1);
  }
};

void AddLivesPanel(SceneObject& bar, const Placement& placement) {
  Text& timer = AddCounter(bar, "Lives", placement, "ui/heart");
  // The counter's own label serves as the timer, and its parent is the panel. The number of lives
  // gets a second label on the heart.
  SceneObject& panel = *timer.Object().Parent();
  Text& count = AddLabel(*panel.Find("ui/heart"), "Count", Centered(0, 4, {70, 76}), "", Theme::Outlined(58));
  panel.Add<LivesPanel>(count, timer);
}

StatusBar AddStatusBar(SceneObject& parent) {
  // The x is the distance of a slot's middle from the screen's middle. At 300 wide, the slots at
  // -342, 16 and 374 leave gaps of 58 between them.
  const auto slot = [](float x) { return FromTop(x, 130, {300, 88}); };
  SceneObject& bar = AddRectangle(parent, "StatusBar");
  AddLivesPanel(bar, slot(16));
  return {.Coins = AddCounter(bar, "Coins", slot(-342), "ui/coin"),
          .Stars = AddCounter(bar, "Stars", slot(374), "ui/star")};
}

ScreenView& AddPage(SceneObject& pages, int index, const StatusBar& status) {
  const Tab& tab = Tabs[index];
  // The home page lands at 0. On a screen 1080 wide, the next page is at 1080 and the one two
  // places before home at -2160.
  const float x = static_cast<float>(index - NavBarController::HomeIndex) * Screen::Current().Size.x;
  SceneObject& page =
      AddWidget<PageCulling>(pages, std::string(tab.Name) + "Page", {.AnchoredPosition = {x, 0}}).Object();
  return tab.Build(page, status);
}

NavBarButton& AddTabButton(SceneObject& row, const Tab& tab) {
  SceneObject& object = AddRectangle(row, std::string(tab.Name));
  SceneObject& visual = AddRectangle(object, "Visual");
  auto& image = AddPicture(visual, tab.Icon, Centered(0, 0, Square(124))).Require<RectTransform>();
  auto& label = AddLabel(visual, "Label", FromBottom(0, 0, {260, 70}), tab.Name, Theme::Outlined(52)).Rectangle();
  // The tabs have no fixed width but equal weights, so they share what the separators leave. The
  // controller's button gets the layout element along with the label and icon.
  auto& button = object.Add<NavBarButton>(label, image, object.Add<LayoutElement>(0.0f, 1.0f));
  button.VisualRoot = &visual;
  return button;
}

RectTransform& AddSeparator(SceneObject& row) {
  // Of the highlight's colour, so that it can't be seen while the highlight passes.
  auto& line = AddWidget<Image>(row, "Separator", Centered(0, -6, {0, 120}), Color::Hex(0x3A9FF5));
  line.Object().Add<LayoutElement>(SeparatorWidth, 0.0f);
  return line.Rectangle();
}

}  // namespace

SceneObject& AddMainView(SceneObject& parent) {
  const float width = Screen::Current().Size.x;
  SceneObject& view = AddRectangle(parent, "Main");
  // The pages are added before both bars, which have to stand over them.
  SceneObject& pages = AddRectangle(view, "Pages");
  const StatusBar status = AddStatusBar(view);

  SceneObject& bar = AddPicture(view, "ui/nav_bar", FromBottom(0, BarHeight / 2, {width, BarHeight}), 64);
  bar.Name = "NavBar";
  // The highlight is 34 higher than the bar, and its middle is 17 above the bar's, so their lower
  // edges meet and it sticks out only at the top.
  SceneObject& highlight =
      AddPicture(bar, "ui/nav_highlight", Placement::At(Anchor::Center, {0, 17}, {width / 3, BarHeight + 34}), 64);
  SceneObject& row = AddWidget<HorizontalLayout>(bar, "Buttons", {}).Object();

  NavBarController::Widgets widgets{.SwipedTransform = pages.Require<RectTransform>(),
                                    .SelectedAreaObject = highlight.Require<RectTransform>()};
  for (int index = 0; index < std::ssize(Tabs); ++index) {
    // The separator joins the row before its tab, so it stands between that tab and the one
    // before. Five tabs get four separators, and the one at index 0 lies between tabs 0 and 1.
    if (index > 0) widgets.Separators.push_back(&AddSeparator(row));
    widgets.Buttons.push_back(&AddTabButton(row, Tabs[index]));
    widgets.Screens.push_back(&AddPage(pages, index, status));
  }
  // The lists are moved into the controller, so it comes after the loop that fills them.
  bar.Add<NavBarController>(std::move(widgets));
  return view;
}

}  // namespace UI
