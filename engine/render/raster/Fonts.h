#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

class GlyphShape;

// The game's typeface with its fallbacks, as one font. Lengths are in ems. Main thread only.
class Fonts {
 public:
  static constexpr float CAP_HEIGHT = 0.7f;

  Fonts();
  ~Fonts();

  float Advance(char32_t code) { return Find(code).advance; }
  float Kerning(char32_t left, char32_t right);
  const GlyphShape* Shape(char32_t code);  // Null for a glyph without ink.
  void Prewarm();                          // Readies the shapes of ASCII.

 private:
  struct Face;
  struct Glyph {
    Face* face = nullptr;
    char32_t code = 0;  // Of what is shown, which is a question mark when no face has the character.
    float advance = 0;
    bool hasBeenDrawn = false;
    std::unique_ptr<GlyphShape> shape;
  };

  Glyph& Find(char32_t code);
  Face* FaceWith(char32_t code);

  std::vector<Face> faces_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::unordered_map<uint64_t, float> kerning_;
};

}  // namespace Engine
