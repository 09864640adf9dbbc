#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/Math.h"

// The run's one random sequence, which its seed decides. Main thread only.
namespace Engine::Random {

void Seed(uint64_t seed);

int Range(int min, int max);        // Excludes the top; `min` when the range is empty.
float Range(float min, float max);  // Includes the top.
float Value();                      // 0 to 1.
Vec2 InsideUnitCircle();

template <class List>
decltype(auto) Pick(List& nonEmpty) {
  return nonEmpty[Range(0, static_cast<int>(std::size(nonEmpty)))];
}

}  // namespace Engine::Random
