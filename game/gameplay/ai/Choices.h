#pragma once

#include <vector>

#include "engine/platform/Random.h"
#include "game/Game.h"

namespace Kettlemoor::GamePlay {

inline bool Chance(float probability) { return Random::Value() < probability; }

template <class T>
T EitherOf(T first, T second) {
  return Chance(0.5f) ? first : second;
}

// The candidate with the highest score above 0, and the earliest of equals; none when no score is above 0.
template <class T, class Score>
T BestOf(const std::vector<T>& candidates, Score scoreOf) {
  T best{};
  double bestScore = 0;
  for (const T& candidate : candidates) {
    const double score = scoreOf(candidate);
    if (score <= bestScore) continue;
    best = candidate;
    bestScore = score;
  }
  return best;
}

}  // namespace Kettlemoor::GamePlay
