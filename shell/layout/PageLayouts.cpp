/*
 * Builds the home, shop, guide, garage and town pages as trees of objects below the given page.
 * The last four start from AddSheet and place their cards with Cell, which turns an index into a
 * spot in a centred grid. The builders finish by adding the screen's view to the sheet, because
 * home and shop hand it labels and items that must exist by then. Guide, garage and town show
 * fixed text and pictures, so they add a plain ScreenView and leave the status bar unused.
 */
#include <array>
#include <cstdlib>

#include <fmt/core.h>

#include "shell/layout/Layouts.h"
#include "shell/layout/Motion.h"
#include "shell/layout/Pieces.h"
#include "shell/screens/HomeScreenView.h"
#include "shell/shop/ShopScreenView.h"

namespace UI {

using namespace Engine;
using namespace std::chrono_literals;

namespace {

// The banner is centred at 335 and 170 high, so it ends at 420 and leaves 50 free above the
// content.
constexpr float ContentTop = 470;
constexpr float ContentWidth = 1050;
constexpr float Gap = 24;

constexpr Color Asphalt = Color::Hex(0x626C8A);
constexpr Color Grass = Color::Hex(0x93D664);

// Holds views, not copies, so the text must outlive it; the tables below use string literals,
// which do.
struct Exhibit {
  std::string_view Picture;
  std::string_view Name;
  std::string_view Remark;
};

/// The backdrop and the title; returns what the rest goes below.
SceneObject& AddSheet(SceneObject& page, std::string_view title) {
  SceneObject& sheet = AddPicture(page, "ui/page_backdrop", {});
  AddBanner(sheet, FromTop(0, 335, {680, 170}), title);
  return sheet;
}

/// The place of a cell in rows of equal columns that begin at `top`.
Placement Cell(int index, int columns, float top, float height) {
  // One gap is added to the width because the last column has none after it: three columns give
  // (1050 + 24) / 3 = 358, so a cell is 358 - 24 = 334 wide.
  const float pitch = (ContentWidth + Gap) / static_cast<float>(columns);
  const auto [row, column] = std::div(index, columns);
  // Columns are counted from the middle of the row: the first of three is centred at -358, which
  // puts its left edge at -525, half of ContentWidth. Half the height is added because FromTop
  // places the centre, not the upper edge.
  return FromTop((static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * pitch,
                 top + height / 2 + static_cast<float>(row) * (height + Gap), {pitch - Gap, height});
}

template <class Item>
Item& AddOffer(NonDrawingButton& button, Text& price, Text& what) {
  // The item goes on the button's own object, so the reference that the tap handler captures
  // belongs to the same object as the button.
  auto& item = button.Object().Add<Item>(price, what);
  OnTap(button, [&item] { item.OnClick(); });
  return item;
}

// The number picks both the object's name and the picture, so there must be a coin_pack picture
// for it. Amount and price start empty and are handed to the item.
ShopSKUItem& AddCoinPack(SceneObject& sheet, int number, const Placement& placement) {
  NonDrawingButton& button = AddButton(sheet, fmt::format("Pack{}", number), placement);
  SceneObject& card = AddCard(*button.VisualRoot, {});
  AddPicture(card, fmt::format("ui/coin_pack_{}", number), FromTop(0, 165, Square(270)));
  Text& amount = AddLabel(card, "Amount", FromTop(0, 335, {280, 76}), "", Theme::Inked(62));
  return AddOffer<ShopSKUItem>(button, AddButtonFace(card, FromBottom(0, 96, {280, 120}), "ui/button_green", ""),
                               amount);
}

ShopCoinItem& AddFullLife(SceneObject& sheet, const Placement& placement) {
  NonDrawingButton& button = AddButton(sheet, "FullLife", placement);
  SceneObject& card = AddCard(*button.VisualRoot, {});
  AddPicture(card, "ui/full_life", Centered(-360, 8, Square(260)));
  Text& what = AddLabel(card, "What", Centered(-25, 8, {360, 100}), "", Theme::Inked(72));
  Text& price = AddButtonFace(card, Centered(325, 2, {310, 140}), "ui/button_orange", "");
  // The label's left edge moves to 110 to make room for the coin, while its lower edge stays. The
  // face is 310 wide, so a coin 78 wide at -82 reaches from 34 to 112.
  price.Rectangle().SetOffsetMin({110, price.Rectangle().OffsetMin().y});
  // The label's parent is the face, so the coin is placed from the middle of the face and not of
  // the shortened label.
  AddPicture(*price.Object().Parent(), "ui/coin", Centered(-82, 10, Square(78)));
  return AddOffer<ShopCoinItem>(button, price, what);
}

/// A card with a picture's ground on top and two lines below; returns the ground.
SceneObject& AddExhibit(SceneObject& sheet, const Exhibit& exhibit, const Placement& placement, Color ground) {
  // Needs a placement with a real width, as Cell gives; one that stretches with its parent has no
  // such width in SizeDelta.
  const float width = placement.SizeDelta.x - 50;
  SceneObject& card = AddCard(sheet, placement);
  AddLabel(card, "Name", FromBottom(0, 124, {width, 60}), exhibit.Name, Theme::Inked(46));
  AddLabel(card, "Remark", FromBottom(0, 70, {width, 46}), exhibit.Remark, Prose(33));
  // The name is centred at 124 and 60 high, so it ends at 154; the ground starts at 166, which
  // leaves 12 between them.
  return AddPatch(card, Placement::Inset(26, 26, 26, 166), ground, 28);
}

}  // namespace

ScreenView& BuildHome(SceneObject& page, const StatusBar& status) {
  SceneObject& sheet = AddPicture(page, "ui/home_backdrop", {});
  Sway(AddPicture(sheet, "ui/emblem", FromTop(0, 440, Square(380))), {0, 8}, 4s);
  AddLabel(sheet, "Title", FromTop(0, 720, {900, 190}), "Crosstown", Theme::Outlined(150));

  // The text is left empty here and the label goes to the view. The button itself is reached back
  // through the label with ButtonOf.
  Text& level = AddTextButton(sheet, "Play", FromTop(0, 1890, {700, 250}), "ui/button_orange", "");
  OnTap(ButtonOf(level), HomeScreenView::OnPlayButton);
  return sheet.Add<HomeScreenView>(level, status.Coins, status.Stars);
}

ScreenView& BuildShop(SceneObject& page, const StatusBar& status) {
  constexpr int PackCount = 6;
  constexpr float FullLifeHeight = 310;

  // The full life comes first, so that a shop with few packs or none has no hole in it.
  SceneObject& sheet = AddSheet(page, "Shop");
  ShopCoinItem& fullLife = AddFullLife(sheet, Cell(0, 1, ContentTop, FullLifeHeight));
  std::vector<ShopSKUItem*> packs;
  packs.reserve(PackCount);
  for (int index = 0; index < PackCount; ++index) {
    // Pictures and names count from 1, cells from 0. The grid begins at 470 + 310 + 24 = 804, just
    // below the full life, and six packs make two rows of three.
    packs.push_back(&AddCoinPack(sheet, index + 1, Cell(index, 3, ContentTop + FullLifeHeight + Gap, 550)));
  }
  // Only the list of pointers moves into the view; the items stay on their button objects.
  return sheet.Add<ShopScreenView>(status.Coins, std::move(packs), fullLife);
}

ScreenView& BuildGuide(SceneObject& page, const StatusBar& /*status*/) {
  constexpr std::array Rules{
      Exhibit{"ui/car", "Clear the streets", "Tap a vehicle and it follows the arrow on its roof. Get them all out."},
      Exhibit{"ui/crash", "Look before you go", "Running into a parked vehicle is a crash, and the move is undone."},
      Exhibit{"ui/coin", "Push for combos", "Bump one that is going your way from behind, and earn extra coins."},
      Exhibit{"board/pedestrian_1", "Mind the crossings", "Let people pass, and wait for green at the lights."},
      Exhibit{"ui/clock", "Watch the limits", "Some levels count your moves, your crashes or the seconds."},
      Exhibit{"ui/heart", "Keep your lives", "Losing or quitting costs one. They come back with time."}};

  SceneObject& sheet = AddSheet(page, "How to play");
  // A copy of the theme's style, so that aligning it left changes these headings alone.
  TextStyle heading = Theme::Inked(56);
  heading.Alignment = TextAlignment::Left;
  for (int index = 0; const Exhibit& rule : Rules) {
    SceneObject& card = AddCard(sheet, Cell(index++, 1, ContentTop, 250));
    AddPicture(card, rule.Picture, Centered(-400, 6, Square(160)));
    // On a card 1050 wide this label runs from 245 to 1005, counted from the left; the picture
    // ends at 205, so 40 stays free between them.
    AddLabel(card, "Name", FromTop(100, 62, {760, 70}), rule.Name, heading);
    AddLabel(card, "Remark", FromTop(100, 152, {760, 104}), rule.Remark, Prose(41, TextAlignment::Left));
  }
  return sheet.Add<ScreenView>();
}

ScreenView& BuildGarage(SceneObject& page, const StatusBar& /*status*/) {
  constexpr std::array Cars{
      Exhibit{"board/car_red", "Cherry", "Always first"},        Exhibit{"board/car_yellow", "Sunny", "Loves a detour"},
      Exhibit{"board/car_green", "Clover", "Lucky with lights"}, Exhibit{"board/car_blue", "Breeze", "Windows down"},
      Exhibit{"board/car_purple", "Plum", "Never in a hurry"},   Exhibit{"board/car_pink", "Candy", "Freshly washed"}};
  constexpr std::array Buses{Exhibit{"board/bus_orange", "Marmalade", "Does the school run"},
                             Exhibit{"board/bus_teal", "Lagoon", "Crosses town all day"}};
  constexpr float CarHeight = 570;

  SceneObject& sheet = AddSheet(page, "Garage");
  for (int index = 0; const Exhibit& car : Cars) {
    SceneObject& bay = AddExhibit(sheet, car, Cell(index++, 3, ContentTop, CarHeight), Asphalt);
    AddPicture(bay, car.Picture, Centered(0, 0, {170, 340}));
  }
  for (int index = 0; const Exhibit& bus : Buses) {
    // Six cars in three columns fill two rows, so the buses begin at 470 + 2 * (570 + 24) = 1658.
    // Changing the number of cars to need another row means changing the 2 as well.
    SceneObject& bay = AddExhibit(sheet, bus, Cell(index++, 2, ContentTop + 2 * (CarHeight + Gap), 420), Asphalt);
    // The size is that of the upright picture. Turned by a quarter it covers 420 by 140, which
    // fits a ground of 461 by 228 in a row of two.
    AddPicture(bay, bus.Picture, Centered(0, 0, {140, 420})).Require<RectTransform>().Degrees = -90;
  }
  return sheet.Add<ScreenView>();
}

ScreenView& BuildTown(SceneObject& page, const StatusBar& /*status*/) {
  constexpr std::array Sights{Exhibit{"board/house_cafe", "Corner Cafe", "Best buns in town"},
                              Exhibit{"board/pond", "Mill Pond", "Quiet, mostly"},
                              Exhibit{"board/house_cottage", "The Cottage", "Older than cars"},
                              Exhibit{"board/tree_blossom", "Cherry Walk", "Pink all spring"},
                              Exhibit{"board/house_gable", "Gable Row", "Nowhere to park"},
                              Exhibit{"board/flower_bed_round", "The Circle", "Please don't pick"},
                              Exhibit{"board/house_hip", "Town Hall", "Plans the streets"},
                              Exhibit{"board/tree_apple", "The Orchard", "Mind your head"},
                              Exhibit{"board/flower_bed_rows", "Allotments", "Neat and tidy"}};
  constexpr float IntroductionHeight = 240;

  SceneObject& sheet = AddSheet(page, "Our town");
  SceneObject& introduction = AddCard(sheet, Cell(0, 1, ContentTop, IntroductionHeight));
  AddLabel(introduction, "Label", Placement::Inset(60, 24, 60, 40),
           "Narrow streets, kind people and far too many cars. Look out for these sights on your way across town.",
           Prose(46));
  for (int index = 0; const Exhibit& sight : Sights) {
    // The sights start below the introduction, at 470 + 240 + 24 = 734.
    SceneObject& lawn = AddExhibit(sheet, sight, Cell(index++, 3, ContentTop + IntroductionHeight + Gap, 440), Grass);
    AddPicture(lawn, sight.Picture, Centered(0, 0, Square(270)));
  }
  return sheet.Add<ScreenView>();
}

}  // namespace UI
