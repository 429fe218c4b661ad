/*
 * Builds the six popups on a canvas of their own and hands them to a PopupManager. The Add
 * functions share one pattern: make a PopupFrame, fill it with pictures, a message and answer
 * buttons, then call Finish, which adds the popup's component to the root. The frame is a local
 * helper that holds only references, so it can go once the objects are built. Buttons look the
 * component up when tapped, which is why they can be made before it exists.
 */
#include "engine/ui/Layout.h"
#include "shell/layout/Layouts.h"
#include "shell/layout/Motion.h"
#include "shell/layout/Pieces.h"
#include "shell/popups/PopupManager.h"
#include "shell/popups/Popups.h"

namespace UI {

using namespace Engine;
using namespace std::chrono_literals;

namespace {

constexpr int PopupOrder = 20;
constexpr float PanelWidth = 920;
constexpr float ButtonHeight = 180;

// The width that the buttons of a popup share.
constexpr float NarrowRow = 560;
constexpr float WideRow = 760;

/// The dimming, the panel, its title and a row for its buttons.
class PopupFrame {
 public:
  PopupFrame(SceneObject& parent, std::string_view kind, float height, float rowWidth, std::string_view titleText = "")
      : root(AddWidget<Image>(parent, std::string(kind), {}, Theme::Dimming).Object()),
        panel(AddPicture(root, "ui/panel", Centered(0, 0, {PanelWidth, height}), 96)),
        content(AddRectangle(panel, "Content")),
        buttons(AddWidget<HorizontalLayout>(panel, "Buttons", FromBottom(0, 170, {rowWidth, ButtonHeight}), 30.0f)
                    .Object()),
        title(AddBanner(panel, FromTop(0, 10, {690, 170}), titleText)) {
    // The dimming takes the pointer, so taps beside the panel don't reach the screen behind.
    root.Require<Image>().TakesPointer = true;
    // Only the panel springs in; on the root the dimming would be scaled with it.
    PopIn(panel);
  }

  [[nodiscard]] SceneObject& Content() const { return content; }
  [[nodiscard]] Text& Title() const { return title; }

  /// Just above the buttons.
  Text& AddMessage(float height, std::string_view text = "") const {
    // The buttons are centred at 170 and 180 high, so they end at 260; the message starts 30 above
    // that. A height of 190 puts its centre at 385.
    return AddLabel(content, "Message", FromBottom(0, 290 + height / 2, {PanelWidth - 160, height}), text,
                    Theme::Inked(60));
  }

  Text& AddAccept(std::string_view art, std::string_view text) const {
    return AddAnswer("Accept", &PopupView::OnAccept, art, text);
  }

  Text& AddCancel(std::string_view art, std::string_view text) const {
    return AddAnswer("Cancel", &PopupView::OnCancel, art, text);
  }

  void AddClose() const {
    NonDrawingButton& button = AddButton(panel, "Close", Placement::At(Anchor::TopRight, {-30, -36}, Square(160)));
    AddPicture(*button.VisualRoot, "ui/close", Centered(0, 0, Square(124)));
    Bind(button, &PopupView::OnCancel);
  }

  template <class Popup, class... Labels>
  PopupView* Finish(Labels&... labels) const {
    // The labels go to the popup's constructor by reference and in the order given, so call this
    // last, with labels that are already built.
    return &root.Add<Popup>(labels...);
  }

 private:
  using Answer = void (PopupView::*)();

  Text& AddAnswer(std::string name, Answer answer, std::string_view art, std::string_view text) const {
    // The width is 0 because the row's layout decides it, but the height must be real, since the
    // face takes its corner and type size from it.
    Text& label = AddTextButton(buttons, std::move(name), Centered(0, 0, {0, ButtonHeight}), art, text);
    ButtonOf(label).Object().Add<LayoutElement>(0.0f, 1.0f);
    Bind(ButtonOf(label), answer);
    return label;
  }

  void Bind(NonDrawingButton& button, Answer answer) const {
    // Captures the root and not the frame, which is gone by the time of a tap. The component is
    // looked up only then, because Finish adds it after the buttons.
    OnTap(button, [&popup = root, answer] { (popup.Require<PopupView>().*answer)(); });
  }

  // Members are initialized in this order, and the later ones are built inside the earlier ones:
  // the panel needs the root, and the rest need the panel.
  SceneObject& root;
  SceneObject& panel;
  SceneObject& content;
  SceneObject& buttons;
  Text& title;
};

SceneObject& AddShiningPicture(SceneObject& parent, std::string_view art, float y, float size) {
  // The sunburst is added first so that it lies behind the picture. Only the picture is returned,
  // so a motion the caller adds leaves the rays to their own spin.
  Spin(AddPicture(parent, "ui/sunburst", FromTop(0, y, Square(size * 1.65f))), 24s);
  return AddPicture(parent, art, FromTop(0, y, Square(size)));
}

PopupView* AddGeneric(SceneObject& parent) {
  const PopupFrame frame(parent, GenericPopup::Kind, 720, WideRow);
  Text& message = frame.AddMessage(300);
  // Room for three lines: a longer text shrinks rather than leave one word on a fourth.
  message.Rectangle().SizeDelta.y = 220;
  Text& cancel = frame.AddCancel("ui/button_red", "");
  Text& accept = frame.AddAccept("ui/button_green", "");
  // All four are Text references, told apart only by their order; swapping accept and cancel would
  // still compile.
  return frame.Finish<GenericPopup>(frame.Title(), message, accept, cancel);
}

PopupView* AddContinue(SceneObject& parent) {
  const PopupFrame frame(parent, ContinuePopup::Kind, 1080, NarrowRow, "Keep going?");
  Rock(AddShiningPicture(frame.Content(), "ui/car", 360, 330), 4, 2s);
  Text& message = frame.AddMessage(190);
  // Narrow enough to break an offer into two even lines.
  message.Rectangle().SizeDelta.x = 580;
  Text& price = frame.AddAccept("ui/button_green", "");
  // Makes room for the coin: in a face 560 wide its centre is 280 - 160 = 120 from the left. The
  // lower edge stays as it was.
  price.Rectangle().SetOffsetMin({160, price.Rectangle().OffsetMin().y});
  AddPicture(*price.Object().Parent(), "ui/coin", Centered(-160, 14, Square(104)));
  frame.AddClose();
  return frame.Finish<ContinuePopup>(message, price);
}

PopupView* AddLost(SceneObject& parent) {
  const PopupFrame frame(parent, LostPopup::Kind, 1020, NarrowRow);
  Rock(AddPicture(frame.Content(), "ui/heart_broken", FromTop(0, 350, Square(380))), 3, 3s);
  frame.AddMessage(150, "You lost a life.");
  Text& button = frame.AddAccept("ui/button_green", "Try Again");
  frame.AddClose();
  return frame.Finish<LostPopup>(frame.Title(), button);
}

PopupView* AddWon(SceneObject& parent) {
  const PopupFrame frame(parent, WonPopup::Kind, 1280, NarrowRow);
  // The star's scale swings between 0.97 and 1.03.
  Pulse(AddShiningPicture(frame.Content(), "ui/big_star", 440, 480), 0.03f, 1.6s);
  AddLabel(frame.Content(), "Praise", FromTop(0, 770, {700, 130}), "Well done!", Theme::Inked(96));
  Text& message = frame.AddMessage(150);
  // Replaces the whole style that AddMessage gave, size and colour included.
  message.Style = Prose(54);
  frame.AddAccept("ui/button_green", "Continue");
  return frame.Finish<WonPopup>(frame.Title(), message);
}

PopupView* AddPregame(SceneObject& parent) {
  const PopupFrame frame(parent, PregamePopup::Kind, 1020, NarrowRow);
  AddPicture(frame.Content(), "ui/emblem", FromTop(0, 350, Square(380)));
  frame.AddMessage(150, "Ready to roll?");
  frame.AddAccept("ui/button_green", "Play");
  frame.AddClose();
  return frame.Finish<PregamePopup>(frame.Title());
}

PopupView* AddQuit(SceneObject& parent) {
  const PopupFrame frame(parent, QuitPopup::Kind, 1020, WideRow, "Quit level?");
  Pulse(AddPicture(frame.Content(), "ui/heart", FromTop(0, 340, Square(340))), 0.03f, 1s);
  frame.AddMessage(190, "If you leave now,\nyou will lose a life.");
  frame.AddAccept("ui/button_red", "Quit");
  frame.AddCancel("ui/button_green", "Stay");
  return frame.Finish<QuitPopup>();
}

}  // namespace

PopupManager& AddPopups(SceneObject& parent) {
  SceneObject& layer = AddWidget<Canvas>(parent, "Popups", {}, PopupOrder).Object();
  // A braced list is evaluated from left to right, so the popups become children of the layer in
  // this order.
  return layer.Add<PopupManager>(std::vector{AddGeneric(layer), AddContinue(layer), AddLost(layer), AddWon(layer),
                                             AddPregame(layer), AddQuit(layer)});
}

}  // namespace UI
