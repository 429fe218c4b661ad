#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Painter.h"

namespace Engine {

enum class TextAlignment { Left, Center, Right };

struct TextStyle {
  float Size = 48;
  FontWeight Weight = FontWeight::Bold;
  TextAlignment Alignment = TextAlignment::Center;
  Color Fill = White;
  std::optional<Color> Outline;

  bool operator==(const TextStyle&) const = default;
};

/// Rich text set in a box: wrapped at spaces, centred vertically, and shrunk as far as it must be to fit. It knows the
/// tags <b>, <size=80> and <color=#RRGGBB> with their closing forms; anything else is shown as it stands.
class TextLayout {
 public:
  struct Run {
    std::string Text;
    Font Face;
    /// The colour of a tag, in place of the style's.
    std::optional<Color> Fill;
    /// Where it starts on its baseline, from the box's bottom left.
    Vector2 Position{0};
    float Width = 0;
  };

  /// Does nothing when the arguments are those of the last call.
  void Set(IPainter& painter, std::string_view markup, const TextStyle& style, Vector2 box);

  [[nodiscard]] const std::vector<Run>& Runs() const { return runs; }

  void Draw(IPainter& painter, const Affine& boxToScreen, float opacity) const;

 private:
  std::string markup;
  TextStyle style;
  Vector2 box{0};
  std::vector<Run> runs;
};

}  // namespace Engine
