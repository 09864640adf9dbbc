/*
 * Turns UTF-8 text into placed glyphs. ReadLetters strips tags and looks up advances and kerning
 * once, in ems, so the same letters can be broken into lines again at any size. The constructor
 * breaks them, shrinks the size if asked to, and has PlaceLine scale each line into the box. Lines
 * are spans into the vector of letters, which must outlive them unchanged.
 */
#include "engine/render/TextLayout.h"

#include <span>
#include <utility>

#include "engine/core/PerRun.h"
#include "engine/core/Text.h"
#include "engine/render/raster/Fonts.h"
#include "engine/render/raster/GlyphRuns.h"

namespace Engine {
namespace {

// In ems, like all lengths here until the text is placed.
constexpr float LINE_HEIGHT = 1.2f;
constexpr float BASELINE = (LINE_HEIGHT + Fonts::CAP_HEIGHT) / 2;  // From the top of a line: capitals are centred.
constexpr float OVERHANG = 0.2f;                                   // Of accents and tails beyond their line.
constexpr float SLACK = 0.01f;  // Lets a text fit a box of exactly its measured size despite rounding.
constexpr float SHRINK_STEP = 0.96f;
constexpr char32_t ELLIPSIS = U'…';

struct Letter {
  char32_t code;
  Color color;
  float advance;
  float kerning;  // With the letter before it.
};

using Line = std::span<const Letter>;

bool IsInvisible(char32_t code) {
  // Line breaks are kept, and a carriage return is dropped, so that both common line endings give
  // one break.
  return (code < U' ' && code != U'\n') || (code >= 0x200b && code <= 0x200f) || (code >= 0xfe00 && code <= 0xfe0f);
}

// Applies the colour tag that `text` starts with and gives its length; 0 when it starts with none.
size_t ApplyTag(std::u32string_view text, std::vector<Color>& colors) {
  constexpr std::u32string_view OPEN = U"<color=", CLOSE = U"</color>";
  if (text.starts_with(CLOSE)) {
    // The style's own colour stays at the bottom, so a surplus closing tag does no harm and there
    // is always a current colour.
    if (colors.size() > 1) colors.pop_back();
    return CLOSE.size();
  }
  const size_t end = text.starts_with(OPEN) ? text.find(U'>') : text.npos;
  if (end == text.npos) return 0;
  std::string value = EncodeUtf8(text.substr(OPEN.size(), end - OPEN.size()));
  std::erase(value, '"');
  const std::optional<Color> color = Color::Parse(value);
  // A tag whose colour cannot be parsed is no tag, and its characters are shown as text.
  if (!color) return 0;
  // Multiplies by the alpha of the style, not of the enclosing tag: 0.5 in a tag under a style of
  // 0.5 gives 0.25.
  colors.push_back(color->WithAlpha(color->a * colors.front().a));
  return end + 1;
}

std::vector<Letter> ReadLetters(std::string_view utf8, const TextStyle& style) {
  Fonts& fonts = PerRun<Fonts>();
  const std::u32string text = DecodeUtf8(utf8);
  std::vector<Color> colors{style.color};
  std::vector<Letter> letters;
  letters.reserve(text.size());
  for (std::u32string_view rest = text; !rest.empty();) {
    const size_t tag = style.markup ? ApplyTag(rest, colors) : 0;
    const char32_t code = rest.front() == U'\t' ? U' ' : rest.front();
    rest.remove_prefix(std::max<size_t>(tag, 1));
    if (tag > 0 || IsInvisible(code)) continue;

    const bool isBreak = code == U'\n';
    // Tags and invisible characters between two letters do not part them, but a line break does.
    const bool isPair = !isBreak && !letters.empty() && letters.back().code != U'\n';
    letters.push_back({code, colors.back(), isBreak ? 0 : fonts.Advance(code),
                       isPair ? fonts.Kerning(letters.back().code, code) : 0});
  }
  return letters;
}

float WidthOf(Line line) {
  // Cancels the first letter's kerning, which belongs to a pair that the line's start has split.
  float width = line.empty() ? 0 : -line.front().kerning;
  for (const Letter& letter : line) width += letter.kerning + letter.advance;
  return width;
}

Line WithoutTrailingSpaces(Line line) {
  while (!line.empty() && line.back().code == U' ') line = line.first(line.size() - 1);
  return line;
}

// Takes one line off `rest`: up to a line break, or the last space that fits, or failing that the last letter.
Line TakeLine(Line& rest, float width) {
  float used = rest.empty() ? 0 : -rest.front().kerning;
  size_t afterSpace = 0;
  for (size_t i = 0; i < rest.size(); ++i) {
    // The break itself lands in neither part. A break at the very end of the text therefore adds
    // no empty line.
    if (rest[i].code == U'\n') return std::exchange(rest, rest.subspan(i + 1)).first(i);
    used += rest[i].kerning + rest[i].advance;
    if (rest[i].code == U' ') {
      // Spaces never overflow a line. With letters and spaces one em wide and a width of 4, "ab
      // cd" overflows at the d and is cut after the space, giving "ab" and "cd". The test for i >
      // 0 puts at least one letter on each line, without which a narrow box would loop forever.
      afterSpace = i + 1;
    } else if (i > 0 && used > width + SLACK) {
      const size_t end = afterSpace > 0 ? afterSpace : i;
      return WithoutTrailingSpaces(std::exchange(rest, rest.subspan(end)).first(end));
    }
  }
  return std::exchange(rest, {});
}

std::vector<Line> BreakLines(Line letters, const TextStyle& style, float boxWidth) {
  // The box is measured in ems here, so a smaller size makes room for more letters: 360 at size 36
  // is 10 ems.
  const float width = style.wrap ? boxWidth / style.size : std::numeric_limits<float>::max();
  std::vector<Line> lines;
  // Runs at least once, so text that holds nothing but tags still yields one empty line.
  do lines.push_back(TakeLine(letters, width));
  while (!letters.empty());
  return lines;
}

Vec2 SizeOf(const std::vector<Line>& lines) {
  float width = 0;
  for (const Line line : lines) width = std::max(width, WidthOf(line));
  return {width, lines.size() * LINE_HEIGHT};
}

// The room above the first line and below the last is blank, so it need not fit.
size_t LinesThatFit(float height) { return std::max(1, FloorToInt((height + OVERHANG + SLACK) / LINE_HEIGHT)); }

bool Fits(const std::vector<Line>& lines, Vec2 room) {
  const Vec2 size = SizeOf(lines);
  return size.x <= room.x + SLACK && size.y <= room.y + OVERHANG + SLACK;
}

bool SplitsAWord(const std::vector<Line>& lines) {
  // A cut at a space or a break leaves out that letter, so two lines that meet in memory were cut
  // inside a word.
  const auto touch = [](Line a, Line b) { return a.data() + a.size() == b.data(); };
  return std::ranges::adjacent_find(lines, touch) != lines.end();
}

std::vector<Letter> WithEllipsis(Line line, float width, Color color) {
  const Letter ellipsis{ELLIPSIS, line.empty() ? color : line.back().color, PerRun<Fonts>().Advance(ELLIPSIS), 0};
  float used = WidthOf(line) + ellipsis.advance;
  // May drop every letter: in a very narrow box the ellipsis stands alone, even if it is too wide
  // itself.
  for (; !line.empty() && used > width + SLACK; line = line.first(line.size() - 1))
    used -= line.back().kerning + line.back().advance;
  line = WithoutTrailingSpaces(line);
  std::vector<Letter> letters(line.begin(), line.end());
  letters.push_back(ellipsis);
  return letters;
}

void PlaceLine(GlyphRuns& runs, Line line, Rect box, float baseline) {
  const float size = runs.style.size, width = WidthOf(line) * size;
  // The alignment counts 0, 1 or 2 halves of the spare width: a text of 4 in a box of 10 starts at
  // 0, 3 or 6.
  float x = box.min.x + (box.Size().x - width) * static_cast<int>(runs.style.align) / 2;
  runs.bounds.min.x = std::min(runs.bounds.min.x, x);
  runs.bounds.max.x = std::max(runs.bounds.max.x, x + width);
  for (const Letter& letter : line) {
    if (&letter != line.data()) x += letter.kerning * size;
    if (letter.code != U' ') runs.glyphs.push_back({letter.code, {x, baseline}, letter.color});
    x += letter.advance * size;
  }
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& wanted, Rect box) {
  // Written as a negation so that a size that is not a number is refused too.
  if (text.empty() || !(wanted.size > 0)) return;
  const auto runs = std::make_shared<GlyphRuns>(GlyphRuns{.style = wanted});
  TextStyle& style = runs->style;
  const std::vector<Letter> letters = ReadLetters(text, style);
  const bool mustFit = style.minSize > 0;

  std::vector<Line> lines = BreakLines(letters, style, box.Size().x);
  // A smaller size changes where lines break, so they are broken again at each step: 36, 34.56 and
  // so on, ending exactly at the minimum. A word split over two lines counts as not fitting.
  while (mustFit && style.size > style.minSize && (!Fits(lines, box.Size() / style.size) || SplitsAWord(lines))) {
    style.size = std::max(style.minSize, style.size * SHRINK_STEP);
    lines = BreakLines(letters, style, box.Size().x);
  }

  const Vec2 room = box.Size() / style.size;
  const size_t shown = mustFit ? std::min(lines.size(), LinesThatFit(room.y)) : lines.size();
  const float height = shown * LINE_HEIGHT * style.size;
  const float top = box.max.y - (box.Size().y - height) * static_cast<int>(style.verticalAlign) / 2;
  // Starts with left and right swapped, so that the first line placed sets both and later ones
  // widen them.
  runs->bounds = {{box.max.x, top - height}, {box.min.x, top}};
  runs->glyphs.reserve(letters.size());
  for (size_t i = 0; i < shown; ++i) {
    const float baseline = top - (i * LINE_HEIGHT + BASELINE) * style.size;
    // The last line shown also gets an ellipsis when it fits, if more lines follow that have no
    // room.
    const bool isCut = mustFit && (WidthOf(lines[i]) > room.x + SLACK || (i + 1 == shown && shown < lines.size()));
    if (isCut) {
      PlaceLine(*runs, WithEllipsis(lines[i], room.x, style.color), box, baseline);
    } else {
      PlaceLine(*runs, lines[i], box, baseline);
    }
  }
  runs_ = runs;
}

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float wrapWidth) {
  if (!(style.size > 0)) return Vec2{0};
  // Shrinking plays no part here; only the wanted size counts.
  return SizeOf(BreakLines(ReadLetters(text, style), style, wrapWidth)) * style.size;
}

Rect TextLayout::Bounds() const { return runs_ ? runs_->bounds : Rect{}; }

}  // namespace Engine
