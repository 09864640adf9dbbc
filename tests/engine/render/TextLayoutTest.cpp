/*
 * Checks text at two levels: TextLayout is measured without drawing, and a WorldLabel is drawn so
 * that its pixels can be compared. Style changes made on the label show in the next captured
 * frame.
 */
#include "DrawingTest.h"
#include "engine/render/WorldLabel.h"

namespace Engine {
namespace {

using namespace Colors;

class TextDrawingTest : public DrawingTest {
 protected:
  static float WidthOf(std::string_view text, TextStyle style = {}) { return TextLayout::Measure(text, style).x; }

  Texture Drawn(std::string text) {
    label->SetText(std::move(text));
    return Graphics::CaptureFrame();
  }

  Ref<WorldLabel> label = SceneObject::Create("Label")->Add<WorldLabel>("", TextStyle{.size = 0.6f});
};

TEST_F(TextDrawingTest, MeasuresWithKerningAndWithoutMarkup) {
  EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.5f);
  // Tags take no width, and kerning still works across them.
  EXPECT_EQ(WidthOf("<color=#f00>A</color>V"), WidthOf("AV"));
  EXPECT_GT(WidthOf("<color=#f00>AV", {.markup = false}), 3 * WidthOf("AV"));
  // A tag with an unknown colour is kept as visible text.
  EXPECT_GT(WidthOf("<color=nonsense>AV"), 3 * WidthOf("AV"));
  // These bytes are not valid UTF-8, yet they must still give something to show.
  EXPECT_GT(WidthOf("\xff\xfe"), 0);
}

TEST_F(TextDrawingTest, WrapsAtSpacesAndFitsItsOwnMeasure) {
  const TextStyle style{.size = 10, .wrap = true};
  const Vec2 oneLine = TextLayout::Measure("two words", style);
  EXPECT_EQ(TextLayout::Measure("two words", style, oneLine.x), oneLine);
  // One unit too narrow moves the second word down, and the space at the break adds no width.
  EXPECT_EQ(TextLayout::Measure("two words", style, oneLine.x - 1), Vec2(WidthOf("words", style), 2 * oneLine.y));
  EXPECT_FLOAT_EQ(TextLayout::Measure("a\n\nb", style).y, 3 * oneLine.y);
  // With no room at all, each letter gets its own line.
  EXPECT_FLOAT_EQ(TextLayout::Measure("long", style, 0).y, 4 * oneLine.y);
}

TEST_F(TextDrawingTest, ShrinksToItsLeastSizeAndIsThenCut) {
  const Rect box{{0, 0}, {200, 50}};
  const TextStyle style{.size = 40, .align = HorizontalAlign::Right, .minSize = 20};
  const Rect shrunk = TextLayout("A longer name", style, box).Bounds();
  EXPECT_NEAR(shrunk.max.x, 200, 0.01f);
  // Allows -0.5 to 10.5, so the shrunk text must nearly fill the box and not just fit in it.
  EXPECT_NEAR(shrunk.min.x, 5, 5.5f);

  const Rect cut = TextLayout("A name far too long for any box like this", style, box).Bounds();
  EXPECT_GE(cut.min.x, -0.5f);
  // Still one line, at the least size of 20.
  EXPECT_FLOAT_EQ(cut.Size().y, TextLayout::Measure("A", {.size = 20}).y);
}

TEST_F(TextDrawingTest, OutlinesLieBeneathAllFills) {
  label->style.outlineWidth = 0.25f;
  // The width stays the same in both pictures and just the colour changes, so equal counts of red
  // and white mean that no outline covers a neighbour's fill.
  label->style.outlineColor = Colors::Clear;
  const Texture plain = Drawn("<color=red>H</color>HH");
  ASSERT_GT(Count(plain, Red), 300);
  ASSERT_GT(Count(plain, White), 600);

  label->style.outlineColor = Blue;
  EXPECT_GT(Count(Blue), 3000);
  EXPECT_EQ(Count(Red), Count(plain, Red));
  EXPECT_EQ(Count(White), Count(plain, White));
}

TEST_F(TextDrawingTest, FallsBackToOtherFontsAndLeavesEmojiUntinted) {
  // Serves as the picture of a character that no font has.
  const Texture unknown = Drawn("?");
  for (const char* text : {"ệ", "Đ", "Ж", "🏆", "💎"}) {
    EXPECT_NE(Drawn(text).rgba, unknown.rgba) << text;
    // At least 300 pixels must be drawn, so a blank does not pass.
    EXPECT_LT(Count(Black), 200 * 200 - 300) << text;
  }
  const Texture trophy = Drawn("🏆");
  label->SetColor(Blue);
  EXPECT_EQ(Graphics::CaptureFrame().rgba, trophy.rgba);
  label->style.outlineWidth = 0.1f;
  EXPECT_EQ(Graphics::CaptureFrame().rgba, trophy.rgba) << "an emoji takes neither outline nor weight";
}

}  // namespace
}  // namespace Engine
