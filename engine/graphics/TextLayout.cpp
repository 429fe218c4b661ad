/*
 * Turns marked-up text into positioned runs and paints them. Setting a text cuts it into pieces,
 * has the painter measure each one, and breaks them into lines at ever smaller scales until they
 * fit the box. The lines are then stacked around the box's middle and their runs kept. Drawing
 * only replays those runs with the style of the last Set, so it measures nothing itself.
 */
#include "engine/graphics/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "base/Text.h"

namespace Engine {
namespace {

using Run = TextLayout::Run;

// As fractions of the font's size. The baseline lies where capitals come out in the middle of their line.
constexpr float LineHeight = 1.2f;
// With a font of size 100 a line is 120 high and its baseline lies 95 below its top, which leaves
// 25 under it.
constexpr float BaselineDepth = 0.95f;
constexpr float OutlineWidth = 0.08f;

constexpr float ShrinkStep = 0.94f;
constexpr float SmallestScale = 0.25f;

/// Cuts markup into runs that are each a line break, a space, or a stretch of a word in one look.
class MarkupReader {
 public:
  explicit MarkupReader(const TextStyle& style) : weights{style.Weight}, sizes{style.Size} {}

  std::vector<Run> Read(std::string_view markup) {
    std::vector<Run> pieces;
    while (!markup.empty()) {
      const auto tagEnd = markup.starts_with('<') ? markup.find('>') : std::string_view::npos;
      if (tagEnd != std::string_view::npos && ApplyTag(markup.substr(1, tagEnd - 1))) {
        markup.remove_prefix(tagEnd + 1);
        continue;
      }
      const bool isSeparator = markup.starts_with(' ') || markup.starts_with('\n');
      // The search starts at the second character, so a bracket that opens no known tag is taken
      // as text and each pass consumes at least one character. Otherwise the loop would never end
      // on such a bracket.
      const std::string_view text = markup.substr(0, isSeparator ? 1 : markup.find_first_of(" \n<", 1));
      pieces.push_back({.Text = std::string(text), .Face = {sizes.back(), weights.back()}, .Fill = fills.back()});
      markup.remove_prefix(text.size());
    }
    return pieces;
  }

 private:
  static std::optional<Color> ParseColor(std::string_view digits) {
    std::uint32_t rgb = 0;
    const char* const last = std::to_address(digits.end());
    // The number must use up all six digits: 12G4F6 stops at the G and is refused, so its tag is
    // shown as text.
    if (digits.size() != 6 || std::from_chars(std::to_address(digits.begin()), last, rgb, 16).ptr != last) return {};
    return Color::Hex(rgb);
  }

  static bool Open(auto& stack, const auto& value) {
    if (value) stack.emplace_back(*value);
    return value.has_value();
  }

  // The bottom entry is the style's own and must stay, because Read takes the back of every stack.
  // A closing tag without an opening one is therefore refused.
  static bool Close(auto& stack) {
    if (stack.size() == 1) return false;
    stack.pop_back();
    return true;
  }

  bool ApplyTag(std::string_view tag) {
    constexpr std::string_view SizeTag = "size=";
    constexpr std::string_view ColorTag = "color=#";
    if (tag == "b") return Open(weights, std::optional(FontWeight::Bold));
    if (tag.starts_with(SizeTag)) return Open(sizes, Base::ParseNumber<std::uint8_t>(tag.substr(SizeTag.size())));
    if (tag.starts_with(ColorTag)) return Open(fills, ParseColor(tag.substr(ColorTag.size())));
    return (tag == "/b" && Close(weights)) || (tag == "/size" && Close(sizes)) || (tag == "/color" && Close(fills));
  }

  // The look in force is the top of each stack. They are separate, so tags of different kinds may
  // close in any order.
  std::vector<FontWeight> weights;
  std::vector<float> sizes;
  std::vector<std::optional<Color>> fills{std::nullopt};
};

struct Line {
  std::vector<Run> Runs;
  float Width = 0;
  float FontSize = 0;
};

/// Fills lines word by word. Spaces count only between two words of a line.
class LineBreaker {
 public:
  explicit LineBreaker(float width) : width(width) {}

  // Pieces with no separator between them gather in one word, so a change of look inside a word is
  // no place to wrap.
  std::vector<Line> Break(const std::vector<Run>& pieces) && {
    for (const Run& piece : pieces) {
      if (piece.Text == "\n") {
        EndWord();
        // A blank line has no run to take its height from, so it gets that of the line break.
        if (lines.back().Runs.empty()) lines.back().FontSize = piece.Face.Size;
        BeginLine();
      } else if (piece.Text == " ") {
        EndWord();
        gap += piece.Width;
      } else {
        word.push_back(piece);
      }
    }
    EndWord();
    return std::move(lines);
  }

 private:
  void BeginLine() {
    lines.emplace_back();
    gap = 0;
  }

  void EndWord() {
    float wordWidth = 0;
    for (const Run& piece : word) wordWidth += piece.Width;
    // A word wider than the box still gets a line of its own, and the excess width makes FitLines
    // shrink the text. At a width of 100, a line of 60, a gap of 10 and a word of 40 make 110, so
    // the word wraps and the gap is dropped.
    if (!word.empty() && !lines.back().Runs.empty() && lines.back().Width + gap + wordWidth > width) BeginLine();

    Line& line = lines.back();
    for (Run& piece : std::exchange(word, {})) {
      // Only the word's first piece takes the gap; the exchange leaves zero for the others, which
      // follow on directly.
      piece.Position.x = line.Width + std::exchange(gap, 0.0f);
      line.Width = piece.Position.x + piece.Width;
      line.FontSize = std::max(line.FontSize, piece.Face.Size);
      line.Runs.push_back(std::move(piece));
    }
  }

  float width;
  std::vector<Line> lines{Line()};
  std::vector<Run> word;
  float gap = 0;
};

Vector2 SizeOf(const std::vector<Line>& lines) {
  Vector2 size(0);
  for (const Line& line : lines) size = {std::max(size.x, line.Width), size.y + line.FontSize * LineHeight};
  return size;
}

// Lines are broken afresh at each scale, because smaller words may share a line. Widths are scaled
// along with the fonts instead of being measured again.
std::vector<Line> FitLines(std::vector<Run> pieces, Vector2 box) {
  for (float scale = 1;; scale *= ShrinkStep) {
    auto lines = LineBreaker(box.x).Break(pieces);
    const Vector2 size = SizeOf(lines);
    // The scale first reaches the limit after 23 steps, at about 0.241, so the 24th layout is
    // returned even if it overflows.
    if ((size.x <= box.x && size.y <= box.y) || scale <= SmallestScale) return lines;
    for (Run& piece : pieces) {
      piece.Face.Size *= ShrinkStep;
      piece.Width *= ShrinkStep;
    }
  }
}

float ShareOfSpaceBefore(TextAlignment alignment) {
  return alignment == TextAlignment::Left ? 0 : alignment == TextAlignment::Center ? 0.5f : 1;
}

}  // namespace

void TextLayout::Set(IPainter& painter, std::string_view newMarkup, const TextStyle& newStyle, Vector2 newBox) {
  if (newMarkup == markup && newStyle == style && newBox == box) return;
  markup = newMarkup;
  style = newStyle;
  box = newBox;

  std::vector<Run> pieces = MarkupReader(style).Read(markup);
  for (Run& piece : pieces) {
    piece.Width = painter.MeasureText(piece.Text, piece.Face);
    // Outlines eat into the gaps between words.
    if (style.Outline && piece.Text == " ") piece.Width += piece.Face.Size * OutlineWidth;
  }
  std::vector<Line> lines = FitLines(std::move(pieces), box);

  runs.clear();
  // Heights count upwards from the box's bottom. In a box of 100, lines of 60 in all start at 80
  // and end at 20; lines that are too high stick out equally at both ends.
  float top = (box.y + SizeOf(lines).y) / 2;
  for (Line& line : lines) {
    const Vector2 start((box.x - line.Width) * ShareOfSpaceBefore(style.Alignment),
                        top - line.FontSize * BaselineDepth);
    for (Run& run : line.Runs) runs.emplace_back(std::move(run)).Position += start;
    top -= line.FontSize * LineHeight;
  }
}

void TextLayout::Draw(IPainter& painter, const Affine& boxToScreen, float opacity) const {
  const auto draw = [&](const Run& run, float thickening, Color color) {
    painter.DrawText(run.Text, run.Face, thickening, boxToScreen.Apply(Affine{.Origin = run.Position}),
                     color.Faded(opacity));
  };
  // Every outline first, so that none covers a neighbour's letters.
  if (style.Outline) {
    for (const Run& run : runs) draw(run, run.Face.Size * OutlineWidth, *style.Outline);
  }
  for (const Run& run : runs) draw(run, 0, run.Fill.value_or(style.Fill));
}

}  // namespace Engine
