/*
 * Draws an index by comparing one random roll with the running sum of the weights.
 */
#include "game/gameplay/utils/WeightedDraw.h"

#include <numeric>

#include "engine/platform/Random.h"

namespace Kettlemoor::GamePlay {

int DrawWeightedIndex(std::span<const float> weights) {
  const float roll = Random::Range(0.0f, std::accumulate(weights.begin(), weights.end(), 0.0f));
  const int last = static_cast<int>(weights.size()) - 1;
  float sum = 0;
  // With weights 1, 3 and 4, a roll of 2 passes the sum 1 and stops at 4, giving index 1. The last
  // index needs no test, so rounding in the sums cannot leave the draw without a result.
  for (int i = 0; i < last; ++i) {
    sum += weights[i];
    if (roll < sum) return i;
  }
  return last;
}

}  // namespace Kettlemoor::GamePlay
