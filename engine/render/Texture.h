#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {

// Pixels in memory: RGBA bytes, the top row first.
struct Texture {
  static std::optional<Texture> Decode(std::string_view pngOrJpeg);

  Color At(int x, int yFromTop) const;
  void SavePng(const std::filesystem::path& path) const;  // Throws on failure.

  Vec2i size{0};
  std::vector<uint8_t> rgba;
};

}  // namespace Engine
