/*
 * Looks characters up in three system fonts, measures them and draws the masters that glyph shapes
 * are made from. `Find` settles a character's face and advance once, at the measuring size;
 * `Shape` draws its master at first need and keeps it. The glyphs point into `faces_` and are
 * handed out by reference, so faces are added only in the constructor and glyphs are not removed.
 * What fails or has no ink is remembered too, and not tried again.
 */
#include "engine/render/raster/Fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <array>

#include "engine/core/Fault.h"
#include "engine/core/Text.h"
#include "engine/render/raster/GlyphShape.h"
#include "engine/render/raster/Parallel.h"
#include "engine/render/raster/Sdl.h"

namespace Engine {
namespace {

constexpr std::array FACE_NAMES{"Quicksand:bold", "DejaVu Sans:bold", "Noto Color Emoji"};
// An index into `FACE_NAMES`, so the two must change together.
constexpr size_t EMOJI_FACE = 2;
constexpr char32_t FIRST_PICTOGRAPH = 0x1f000;

constexpr int MASTER_SIZE = 96;
constexpr int MEASURING_SIZE = 1000;  // The library measures in whole pixels.
constexpr float EMOJI_ADVANCE = 1.15f;

using Font = Handle<TTF_Font, TTF_CloseFont>;
using Pattern = Handle<FcPattern, FcPatternDestroy>;

// The system's nearest match for each face; empty when it has no fonts at all.
std::vector<std::string> FindFontFiles() {
  const Handle<FcConfig, FcConfigDestroy> config{FcInitLoadConfigAndFonts()};
  std::vector<std::string> files;
  for (const char* name : FACE_NAMES) {
    const Pattern wanted{FcNameParse(reinterpret_cast<const FcChar8*>(name))};
    // Fontconfig expects both substitutions to be made before a match.
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    const Pattern match{FcFontMatch(config.get(), wanted.get(), &result)};
    FcChar8* file = nullptr;
    if (match) FcPatternGetString(match.get(), FC_FILE, 0, &file);
    // The file name belongs to `match` and is copied before that goes. A face without a file still
    // gets an entry, which keeps the list in step with `FACE_NAMES`.
    files.emplace_back(file ? reinterpret_cast<const char*>(file) : "");
  }
  return files;
}

Font Open(size_t face, int size) {
  static const std::vector<std::string> files = FindFontFiles();
  Font font{TTF_OpenFont(files[face].c_str(), size)};
  if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  if (!font) ReportFault(fmt::format("Cannot open the font {}: {}", FACE_NAMES[face], TTF_GetError()));
  return font;
}

Bitmap CroppedToInk(const Bitmap& image) {
  Vec2i min = image.size, max{0};
  for (int y = 0; y < image.size.y; ++y) {
    for (int x = 0; x < image.size.x; ++x) {
      if (image.Row(y)[x] == 0) continue;
      min = {std::min(min.x, x), std::min(min.y, y)};
      // Rows come in order, so the last one with ink sets the bottom. Ink in columns 2 to 4 and
      // rows 1 to 3 gives a min of 2, 1 and a max of 5, 4, so a bitmap of 3 by 3.
      max = {std::max(max.x, x + 1), y + 1};
    }
  }
  if (max.x == 0) return {};
  Bitmap ink(max - min);
  for (int y = 0; y < ink.size.y; ++y) std::copy_n(image.Row(min.y + y) + min.x, ink.size.x, ink.Row(y));
  return ink;
}

std::unique_ptr<GlyphShape> DrawMaster(TTF_Font* font, char32_t code, bool isEmoji) {
  const Surface surface{TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255})};
  Bitmap ink = surface ? CroppedToInk(Bitmap(ToTexture(*surface))) : Bitmap{};
  if (ink.pixels.empty()) return nullptr;

  int left = 0, top = 0, advance = 0;
  // The library gives the top as a height above the baseline, while y runs down here, hence the
  // minus sign below.
  TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, &advance);
  if (!isEmoji) return std::make_unique<GlyphShape>(std::move(ink), Vec2(left, -top), MASTER_SIZE, false);

  // Emoji come in one size of their own, and are centred on the capitals.
  const float pixelsPerEm = std::max(advance, 1) / EMOJI_ADVANCE;
  // An advance of 115 makes 100 pixels an em. The middle is then at 57.5, -35, and ink of 90 by 80
  // starts at 12.5, -75.
  const Vec2 topLeft = Vec2{EMOJI_ADVANCE, -Fonts::CAP_HEIGHT} / 2.0f * pixelsPerEm - Vec2(ink.size) / 2.0f;
  return std::make_unique<GlyphShape>(std::move(ink), topLeft, pixelsPerEm, true);
}

}  // namespace

// Opened on first use: most runs need no fallback, and a run that does not draw needs no masters.
struct Fonts::Face {
  TTF_Font* Measuring() { return Opened(measuring, MEASURING_SIZE); }
  TTF_Font* Drawing() { return Opened(drawing, MASTER_SIZE); }
  // The optional is filled even when opening fails, so a missing font is reported once for each
  // size and gives null from then on.
  TTF_Font* Opened(std::optional<Font>& font, int size) const {
    if (!font) font = Open(index, size);
    return font->get();
  }

  // Between two bars, so that the measure does not depend on how far the ends' ink reaches.
  int Width(const std::u32string& text) {
    // Needs a face whose measuring font has opened, which holds for those that `FaceWith` returns.
    const auto [entry, isNew] = widths.try_emplace(text);
    if (isNew) TTF_SizeUTF8(Measuring(), EncodeUtf8(U"|" + text + U"|").c_str(), &entry->second, nullptr);
    return entry->second;
  }

  size_t index = 0;
  std::unordered_map<std::u32string, int> widths;
  std::optional<Font> measuring;
  std::optional<Font> drawing;
};

Fonts::Fonts() {
  TTF_Init();
  for (size_t i = 0; i < FACE_NAMES.size(); ++i) faces_.push_back({i});
}

Fonts::~Fonts() {
  // The fonts must be closed while the library is still up, and the members would go only after
  // this body.
  faces_.clear();
  TTF_Quit();
}

Fonts::Face* Fonts::FaceWith(char32_t code) {
  // Pictographs try the faces in the order 2, 0, 1 and other characters 0, 1, 2. A later face is
  // opened only when the earlier ones lack the character.
  const size_t first = code >= FIRST_PICTOGRAPH ? EMOJI_FACE : 0;
  for (size_t i = 0; i < faces_.size(); ++i) {
    Face& face = faces_[(first + i) % faces_.size()];
    if (face.Measuring() && TTF_GlyphIsProvided32(face.Measuring(), code)) return &face;
  }
  return nullptr;
}

Fonts::Glyph& Fonts::Find(char32_t code) {
  const auto [entry, isNew] = glyphs_.try_emplace(code);
  Glyph& glyph = entry->second;
  if (!isNew) return glyph;

  glyph.code = FaceWith(code) ? code : U'?';
  glyph.face = FaceWith(glyph.code);
  // When no face has even the question mark, the glyph keeps an advance of 0 and no shape.
  if (!glyph.face) return glyph;
  int advance = 0;
  TTF_GlyphMetrics32(glyph.face->Measuring(), glyph.code, nullptr, nullptr, nullptr, nullptr, &advance);
  // An emoji's own advance only sets its scale, in `DrawMaster`.
  glyph.advance = glyph.face->index == EMOJI_FACE ? EMOJI_ADVANCE : static_cast<float>(advance) / MEASURING_SIZE;
  return glyph;
}

float Fonts::Kerning(char32_t left, char32_t right) {
  // The left character fills the upper half of the key, so AV and VA differ. A new entry holds 0,
  // which is what stays there when the test below returns early.
  const auto [entry, isNew] = kerning_.try_emplace(uint64_t{left} << 32 | right);
  if (!isNew) return entry->second;

  // The library's kerning query misses the pair tables of modern fonts, but its measure of a text applies them.
  Face* face = Find(left).face;
  if (!face || face != Find(right).face || face->index == EMOJI_FACE) return 0;
  // The bars cancel out: with 1740 for AV, 1100 each for A and V, and 400 for the bars alone, the
  // change is -60, or -0.06 em.
  const int change = face->Width({left, right}) - face->Width({left}) - face->Width({right}) + face->Width({});
  return entry->second = static_cast<float>(change) / MEASURING_SIZE;
}

void Fonts::Prewarm() {
  std::vector<const GlyphShape*> shapes;
  // The masters are drawn one by one on the calling thread, since the fonts and caches have no
  // lock. Only the distance fields are shared out.
  for (char32_t code = U'!'; code <= U'~'; ++code) shapes.push_back(Shape(code));
  std::erase(shapes, nullptr);
  ParallelFor(shapes.size(), std::ssize(shapes), [&](size_t i) { shapes[i]->Prepare(); });
}

const GlyphShape* Fonts::Shape(char32_t code) {
  Glyph& glyph = Find(code);
  if (!glyph.hasBeenDrawn && glyph.face && glyph.face->Drawing()) {
    glyph.shape = DrawMaster(glyph.face->Drawing(), glyph.code, glyph.face->index == EMOJI_FACE);
  }
  glyph.hasBeenDrawn = true;
  return glyph.shape.get();
}

}  // namespace Engine
