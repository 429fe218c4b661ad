/*
 * Checks pointer and key input, rectangles, layout, drawing order and text markup. The fixture has
 * a canvas for widgets and a board that counts the presses no widget took. Tests push events or
 * call Tap, let frames pass and then compare clicks, sizes and positions, or draw into a
 * RecordingPainter and compare its items. Points are in pixels from the bottom left with y
 * upwards, and the text tests need no application.
 */
#include "engine/ui/Input.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widgets.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingPainter.h"

namespace Engine {
namespace {

using namespace Testing;
using enum PointerEvent::Kind;
using testing::ElementsAre;

// Adds at most one press a frame, so two presses are counted only if they are reported in
// different frames.
class BoardWatcher : public Component {
 public:
  int Presses = 0;

 private:
  void OnUpdate(float) override { Presses += Input::Current().BoardPress() ? 1 : 0; }
};

class UiTest : public EngineTest {
 protected:
  // With the default centre the button covers 100 to 300 on both axes, so two such buttons lie
  // exactly on top of each other. The visual root is the button's own object, which lets a test
  // read the pressed scale from it.
  Button& AddButton(const std::string& name, Vector2 center = {200, 200}) {
    auto& button = AddWidget<Button>(canvas, name, Placement::At(Anchor::BottomLeft, center, {200, 200}));
    button.VisualRoot = &button.Object();
    button.Listen(button.OnClick, [this, name] { clicks.push_back(name); });
    return button;
  }

  std::vector<RecordingPainter::Item> Drawn() {
    RecordingPainter painter;
    application->Draw(painter);
    return painter.Items;
  }

  SceneObject& canvas = AddObject("Canvas").Add<Canvas>().Object();
  BoardWatcher& board = AddObject("Board").Add<BoardWatcher>();
  std::vector<std::string> clicks;
};

TEST_F(UiTest, APressGoesToTheTopmostWidgetOrElseToTheBoard) {
  Button& lower = AddButton("lower");
  Button& upper = AddButton("upper");

  Tap("lower");
  // A canvas of its own with a higher order lifts the first button above the one that was added
  // later, so this tap reaches it.
  auto& layer = lower.Object().Add<Canvas>(11);
  Tap("lower");
  layer.Destroy();
  // With the layer gone the second button is on top again. Although it can't be clicked it still
  // takes the press, so neither the button below nor the board gets it.
  upper.IsInteractable = false;
  Tap("lower");
  EXPECT_EQ(board.Presses, 0);
  Tap(Vector2(600, 600));

  EXPECT_THAT(clicks, ElementsAre("upper", "lower"));
  EXPECT_EQ(board.Presses, 1);
}

TEST_F(UiTest, AClickNeedsPressAndReleaseOnTheSameLivingButton) {
  Button& button = AddButton("a");
  AddButton("b", {500, 200});
  const auto push = [this](PointerEvent::Kind kind, Vector2 point) {
    Input::Current().Push(PointerEvent{kind, point});
    RunFrames();
  };

  push(Down, {200, 200});
  EXPECT_EQ(button.Object().Local.Scale.x, 0.9f);
  // The second button covers 400 to 600 across, so this release is over a button, but not over the
  // pressed one, and clicks neither.
  push(Up, {500, 200});
  EXPECT_EQ(button.Object().Local.Scale.x, 1);
  // Just inside the corner at 100. Pressed, the button shrinks to 0.9 and shows only 110 to 290,
  // yet the release at 102 must still count as a click.
  Tap(Vector2(102, 102));
  push(Down, {200, 200});
  // Destroyed between press and release, so the release finds nothing to click and must not touch
  // the old button.
  button.Object().Destroy();
  push(Up, {200, 200});

  EXPECT_THAT(clicks, ElementsAre("a"));
}

TEST_F(UiTest, TapsThatArriveTogetherAreAllSeen) {
  // Four events are queued before a frame runs. The board sees a single press a frame, so the
  // second one has to wait for a later frame instead of merging with the first.
  for (const auto kind : {Down, Up, Down, Up}) Input::Current().Push(PointerEvent{kind, {600, 600}});

  RunFrames(3);

  EXPECT_EQ(board.Presses, 2);
}

TEST_F(UiTest, TypingGoesToTheFieldThatWasPressed) {
  auto& other = AddWidget<TextField>(canvas, "Other", Placement::Inset(0, 0, 0, 2000), TextStyle());
  auto& field = AddWidget<TextField>(canvas, "Field", Placement::Inset(0, 2000, 0, 0), TextStyle());

  Tap("Field");
  // The second letter takes two bytes in UTF-8. Backspace must remove both, which leaves "a" and
  // then "ab"; removing one byte would leave a broken character.
  for (const InputEvent& event :
       {InputEvent(TypedText{"aé"}), InputEvent(KeyCode::Backspace), InputEvent(TypedText{"b"})}) {
    Input::Current().Push(event);
  }
  RunFrames(3);

  EXPECT_EQ(field.Content, "ab");
  EXPECT_EQ(other.Content, "");
}

TEST_F(UiTest, RectanglesFollowTheirAnchorsAndTheirParentsScale) {
  // The insets are left, top, right and bottom. On a canvas of 1125 by 2436 they leave 1000 by
  // 2000, from (100, 400) to (1100, 2400).
  SceneObject& panel = AddRectangle(canvas, "Panel", Placement::Inset(100, 36, 25, 400));
  auto& badge =
      AddRectangle(panel, "Badge", Placement::At(Anchor::TopRight, {-50, -50}, {100, 100})).Require<RectTransform>();
  EXPECT_EQ(panel.Require<RectTransform>().Size(), Vector2(1000, 2000));
  EXPECT_EQ(badge.ScreenPoint(Anchor::TopRight), Vector2(1100, 2400));

  // Scales about the panel's centre (600, 1400): the half size of (500, 1000) becomes (250, 500),
  // which moves the top right corner to (850, 1900).
  panel.Local.Scale = Vector3(0.5f);
  EXPECT_EQ(badge.ScreenPoint(Anchor::TopRight), Vector2(850, 1900));
  badge.SetScreenPosition({10, 20});
  EXPECT_EQ(badge.ScreenPosition(), Vector2(10, 20));
}

TEST_F(UiTest, AHorizontalLayoutSharesOutWhatFixedChildrenLeave) {
  SceneObject& bar = AddWidget<HorizontalLayout>(canvas, "Bar", Placement::Inset(0, 0, 125, 0)).Object();
  auto& first = AddWidget<LayoutElement>(bar, "First", {}, 0.0f, 1.0f);
  AddWidget<LayoutElement>(bar, "Separator", {}, 100.0f, 0.0f);
  auto& last = AddWidget<LayoutElement>(bar, "Last", {}, 0.0f, 1.0f).Object().Require<RectTransform>();

  RunFrames();
  // The bar is 1000 wide and the separator takes 100, so the two flexible children get 450 each.
  // With weights of 2 and 1 the same 900 splits into 600 and 300, and the last child runs from 700
  // to 1000.
  EXPECT_EQ(last.Size().x, 450);
  first.FlexibleWidth = 2;
  RunFrames();
  EXPECT_EQ(last.ScreenPoint(Anchor::Left).x, 700);
  EXPECT_EQ(last.ScreenPoint(Anchor::Right).x, 1000);
}

TEST_F(UiTest, LayersOrderTheDrawingAndGroupsFadeIt) {
  canvas.Add<CanvasGroup>().Alpha = 0.5f;
  // Added first but drawn last, because its own canvas has a higher order. The outer group still
  // fades it to 0.5, while the label's own group multiplies that to 0.25.
  AddWidget<Image>(canvas, "Lifted", {}, Sprite{"lifted"}).Object().Add<Canvas>(1);
  AddWidget<Image>(canvas, "Hidden", {}, Sprite{"hidden"}).Object().SetActive(false);
  AddWidget<Text>(canvas, "Label", {}, "label", TextStyle()).Object().Add<CanvasGroup>().Alpha = 0.5f;

  using testing::FieldsAre, testing::_;
  EXPECT_THAT(Drawn(),
              ElementsAre(FieldsAre("label", White.Faded(0.25f), _), FieldsAre("lifted", White.Faded(0.5f), _)));
}

TEST_F(UiTest, ARadialFillCoversItsShareOfTheImage) {
  auto& image = AddWidget<Image>(canvas, "Cooldown", Placement::At(Anchor::Center, {}, {100, 100}), White);
  for (const float fill : {0.0f, 0.25f, 0.625f, 1.0f}) {
    image.FillAmount = fill;
    const auto vertices = Drawn().at(0).Vertices;
    float area = 0;
    for (std::size_t i = 0; i < vertices.size(); i += 3) {
      const auto side = [&](std::size_t corner) {
        return Vector3(vertices[i + corner].Position - vertices[i].Position, 0);
      };
      // Each three vertices are a triangle, and half the length of the cross product of two sides
      // is its area whichever way it winds. A fill of 0.625 must add up to 6250 of the 10000
      // square pixels.
      area += glm::length(glm::cross(side(1), side(2))) / 2;
    }
    EXPECT_NEAR(area, fill * 100 * 100, 1);
  }
}

std::vector<TextLayout::Run> SetText(std::string_view markup, Vector2 box) {
  RecordingPainter painter;
  TextLayout layout;
  layout.Set(painter, markup, {.Size = 20, .Weight = FontWeight::Medium}, box);
  return layout.Runs();
}

TEST(TextLayoutTest, TagsStyleTheTextAndAnythingElseIsShown) {
  const auto runs = SetText("<color=#F74545><b><size=80>5x</size></b></color>\ncombo</b><i>", {1000, 1000});

  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].Face, (Font{80, FontWeight::Bold}));
  EXPECT_EQ(runs[0].Fill, Color::Hex(0xF74545));
  // Each character is half its size wide here, so two at size 80 take 80 pixels and start at (1000
  // - 80) / 2 when centred.
  EXPECT_EQ(runs[0].Position.x, 460);
  EXPECT_EQ(runs[1].Face, (Font{20, FontWeight::Medium}));
  EXPECT_FALSE(runs[1].Fill);
  EXPECT_LT(runs[1].Position.y, runs[0].Position.y);
  // A closing tag without an opening one and a tag that isn't known stay as text. The runs are
  // joined, so it doesn't matter where they are split.
  EXPECT_EQ(runs[1].Text + runs[2].Text + runs[3].Text, "combo</b><i>");
}

TEST(TextLayoutTest, TextWrapsAtSpacesAndShrinksOnlyWhenItMust) {
  const auto wrapped = SetText("aaa bbb ccc", {70, 48});
  EXPECT_EQ(wrapped[0].Position.y, wrapped[1].Position.y);
  // At size 20 a character is 10 wide: "aaa bbb" fills the 70 exactly, and "ccc" goes to the next
  // line, 24 lower and centred at (70 - 30) / 2. Two lines of 24 fill the height of 48, so nothing
  // shrinks.
  EXPECT_EQ(wrapped[2].Position, Vector2(20, wrapped[0].Position.y - 24));
  EXPECT_EQ(wrapped[2].Face.Size, 20);

  for (const auto& run : SetText("aaa unbreakable ccc", {70, 30})) {
    // The long word would take 110 at size 20, so the text has to shrink. The rectangle is
    // narrowed by the run's width, so a start inside it means that the run also ends within the
    // 70.
    EXPECT_TRUE((Rect{.Size = {70 - run.Width, 30}}.Contains(run.Position))) << run.Text;
  }
}

}  // namespace
}  // namespace Engine
