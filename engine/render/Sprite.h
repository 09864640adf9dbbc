#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace Engine {

inline constexpr float PIXELS_PER_UNIT = 100;

struct Borders {
  float left = 0, bottom = 0, right = 0, top = 0;
};

class Picture;
struct SpriteData;

// A picture by name (docs/asset-formats.md); a cheap value that may be empty. Nothing is read until it is measured or
// drawn. A missing or malformed file is an engine fault that names it, once, and the sprite then draws nothing.
class Sprite {
 public:
  Sprite() = default;
  Sprite(std::string name);
  Sprite(const char* name) : Sprite(std::string(name)) {}

  static bool Exists(const std::string& name);

  explicit operator bool() const { return data_ != nullptr; }
  const std::string& Name() const;
  Vec2 Size() const;  // In the picture's own pixels.
  Vec2 Pivot() const;
  Borders Slices() const;
  bool operator==(const Sprite& other) const { return Name() == other.Name(); }

  Picture* Load() const;  // The drawing code's side. Null when there is nothing to draw.

 private:
  std::shared_ptr<SpriteData> data_;
};

}  // namespace Engine
