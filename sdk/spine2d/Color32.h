/*
 * Converts a colour between float channels and bytes.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "sdk/core/Kivra.h"

namespace Kivra::Extensions::Spine2D {

// A colour with a byte for each channel.
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  static Color32 From(Color color) {
    // Clamping first keeps the cast within a byte: 1.5 becomes 1 and gives 255, while 0.2 gives
    // 51, which `ToColor` divides back to 0.2.
    const auto byte = [](float channel) { return static_cast<uint8_t>(RoundToInt(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
  }
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  bool operator==(const Color32&) const = default;
};

}  // namespace Kivra::Extensions::Spine2D
