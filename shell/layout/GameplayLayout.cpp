/*
 * Builds what stands over a level: the quit button, the item bar, the announcement of a new item
 * and the settings panel. The helpers create the objects and hand references to the components
 * that drive them, so the objects must live as long as those components. The order of the item
 * buttons links each one to its item in the configuration.
 */
#include <fmt/core.h>

#include "engine/Application.h"
#include "engine/ui/Layout.h"
#include "shell/gameplay/GameplayView.h"
#include "shell/gameplay/SettingsPanel.h"
#include "shell/layout/Layouts.h"
#include "shell/layout/Motion.h"
#include "shell/layout/Pieces.h"
#include "shell/screens/UIHighlight.h"

namespace UI {

using namespace Engine;
using namespace std::chrono_literals;

namespace {

// The most items the bar can show. ItemButton switches off the buttons that have no item.
constexpr int ItemCount = 4;
constexpr float ItemSize = 210;

// The x counts from the left edge for both buttons, which is why the gear on the right has a large
// one.
NonDrawingButton& AddCornerButton(SceneObject& parent, std::string name, float x, std::string_view icon) {
  NonDrawingButton& button = AddButton(parent, std::move(name), Placement::At(Anchor::TopLeft, {x, -110}, Square(130)));
  AddPicture(AddPicture(*button.VisualRoot, "ui/button_blue", {}, 48), icon, Centered(0, 7, Square(84)));
  return button;
}

// IsHighlighted() reads whether this object is active, so it has to start switched off. Otherwise
// HideItemTutorial() would treat a button that was never announced as highlighted.
SceneObject& AddItemHighlight(SceneObject& button) {
  SceneObject& highlight = AddRectangle(button, "Highlight");
  Pulse(AddPicture(highlight, "effects/ring", Centered(0, 4, Square(310))), 0.05f, 0.9s);
  // The picture's object is found by the path of its picture, so a new path has to be changed in
  // both lines.
  highlight.Find("effects/ring")->Require<Image>().Tint = Color::Hex(0xFFD033);
  Sway(AddPicture(highlight, "effects/hand", Centered(70, -92, Square(160))), {6, -12}, 0.9s);
  highlight.SetActive(false);
  return highlight;
}

ItemButton& AddItemButton(SceneObject& bar, int number) {
  constexpr Color Shade = Theme::Ink.Faded(0.62f);
  // Shared by the cooldown and the lock, so that both shade the same part of the frame.
  const Placement window = Placement::Inset(20, 20, 20, 42);

  const NonDrawingButton& button = AddButton(bar, fmt::format("Item{}", number), Centered(0, 0, Square(ItemSize)));
  button.Object().Add<LayoutElement>(ItemSize, 0.0f);
  SceneObject& frame = AddPicture(*button.VisualRoot, "ui/item_frame", {});
  auto& icon = AddWidget<Image>(frame, "Icon", Centered(0, 11, Square(ItemSize * 0.65f)), White);

  SceneObject& cooldown = AddRectangle(frame, "Cooldown", window);
  auto& sweep = AddPatch(cooldown, {}, Shade, 0).Require<Image>();
  Text& seconds = AddLabel(cooldown, "Label", Placement::Inset(14, 0, 14, 0), "", Theme::Outlined(68));

  SceneObject& locked = AddPatch(frame, window, Shade, 42);
  locked.Name = "Locked";
  AddPicture(locked, "ui/lock", Centered(0, 0, Square(96)));

  SceneObject& balance = AddPatch(frame, Placement::At(Anchor::BottomRight, {-20, 28}, Square(88)), Theme::Ink, 44);
  balance.Name = "Balance";
  AddPatch(balance, Placement::Inset(6, 6, 6, 6), Color::Hex(0xF4524D), 38);
  Text& stock = AddLabel(balance, "Label", Placement::Inset(12, 0, 12, 0), "", {.Size = 52});

  // ItemButton keeps these as references and from then on sets their content and switches them on
  // and off. The empty labels above get their text from it.
  return button.Object().Add<ItemButton>(ItemButton::Widgets{.IconImage = icon,
                                                             .BalanceLabel = stock,
                                                             .CooldownObject = cooldown,
                                                             .CooldownImage = sweep,
                                                             .CooldownText = seconds,
                                                             .BalanceObject = balance,
                                                             .LockedOverlay = locked,
                                                             .Highlight = AddItemHighlight(button.Object())});
}

std::vector<ItemButton*> AddItemBar(SceneObject& view) {
  SceneObject& bar = AddWidget<ItemBar>(view, "ItemBar", FromBottom(0, 180, {1050, ItemSize})).Object();
  bar.Add<HorizontalLayout>(40.0f);
  std::vector<ItemButton*> buttons;
  // The number only serves the name. ItemButton goes by its index among its siblings, so "Item1"
  // stands for the item at index 0, and another child placed before the buttons would shift them
  // all. ShowItemTutorial() uses the same index into the returned list.
  for (int number = 1; number <= ItemCount; ++number) buttons.push_back(&AddItemButton(bar, number));
  return buttons;
}

void AddSettings(SceneObject& view) {
  // An open panel also covers a highlighted item.
  SceneObject& settings = AddWidget<Canvas>(view, "Settings", {}, UIHighlight::SortingOrder + 1).Object();
  auto& overlay = AddWidget<NonDrawingButton>(settings, "Overlay", {});
  overlay.Object().Add<Image>(Theme::Dimming.Faded(0.5f));

  Placement corner = Placement::At(Anchor::TopRight, {-35, -190}, {680, 510});
  // With the pivot in its own top right corner, the card reaches from 35 to 715 units left of the
  // right edge, and from 190 to 700 below the top.
  corner.Pivot = Anchor::TopRight;
  SceneObject& card = AddPicture(settings, "ui/panel", corner, 72);
  // The card takes taps itself, so that one on its surface doesn't fall through to the overlay and
  // close the panel.
  card.Require<Image>().TakesPointer = true;
  PopIn(card);

  const ApplicationInfo& info = Application::Current().Info();
  AddPicture(card, "ui/emblem", FromTop(-190, 155, Square(180)));
  AddLabel(card, "Name", FromTop(100, 125, {360, 84}), info.ProductName, Theme::Inked(66));
  AddLabel(card, "Version", FromTop(100, 196, {360, 54}), "Version " + info.Version, Prose(42));
  Text& leave = AddTextButton(card, "Leave", FromBottom(0, 145, {560, 150}), "ui/button_red", "Quit level");

  auto& panel = settings.Add<SettingsPanel>(overlay.Object(), card);
  // OnClick() toggles, yet a tap here can only close the panel, since the overlay is active only
  // while it is open.
  OnTap(overlay, [&panel] { panel.OnClick(); });
  // The gear hangs on the settings object and not on the card, so it stays when the card is
  // switched off.
  OnTap(AddCornerButton(settings, "Gear", 1025, "ui/gear"), [&panel] { panel.OnClick(); });
  OnTap(ButtonOf(leave), [&panel] {
    // Closes the panel before the player is asked about quitting, so that a player who stays is
    // back in the level without it.
    panel.OnClick();
    GameplayView::OnQuitClick();
  });
}

}  // namespace

GameplayView& AddGameplayView(SceneObject& parent) {
  SceneObject& view = AddRectangle(parent, "GameplayView");
  OnTap(AddCornerButton(view, "Quit", 100, "ui/quit"), GameplayView::OnQuitClick);
  std::vector<ItemButton*> items = AddItemBar(view);

  // The level goes on meanwhile, so the dimming is light and lets taps through, and the banner stands in the band of
  // the title, which the board leaves free, between the corner buttons.
  SceneObject& tutorial = AddWidget<Image>(view, "NewItem", {}, Theme::Dimming.Faded(0.4f)).Object();
  Text& announcement = AddBanner(tutorial, FromTop(0, 200, {720, 240}), "");
  announcement.Style.Size = 52;
  // The text's parent is the banner, so the background and the words pop in together.
  PopIn(*announcement.Object().Parent());
  tutorial.SetActive(false);

  AddSettings(view);
  // The canvas group sits on the dimming object, so the fade in ShowItemTutorial() takes out the
  // dimming and the banner at once.
  return view.Add<GameplayView>(tutorial, tutorial.Add<CanvasGroup>(), announcement, std::move(items));
}

}  // namespace UI
