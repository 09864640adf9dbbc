#include "engine/platform/Random.h"

#include <random>

#include "engine/core/PerRun.h"

namespace Engine::Random {
namespace {

// The standard fixes this generator's output but not that of its distributions, so none of those is used.
struct Sequence {
  std::mt19937_64 generator;
};

uint64_t Next() { return PerRun<Sequence>().generator(); }

}  // namespace

void Seed(uint64_t seed) { PerRun<Sequence>().generator.seed(seed); }

int Range(int min, int max) {
  if (max <= min) return min;
  const uint64_t count = int64_t{max} - min;
  return static_cast<int>(min + static_cast<int64_t>(Next() % count));  // The bias is below one in four billion.
}

float Range(float min, float max) { return std::lerp(min, max, Value()); }

float Value() {
  constexpr int BITS = std::numeric_limits<float>::digits;
  return static_cast<float>(Next() >> (64 - BITS)) / ((1 << BITS) - 1);
}

Vec2 InsideUnitCircle() {
  while (true) {
    const float x = Range(-1.0f, 1.0f);
    const Vec2 point{x, Range(-1.0f, 1.0f)};
    if (SqrLength(point) <= 1) return point;
  }
}

}  // namespace Engine::Random
