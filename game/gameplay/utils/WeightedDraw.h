#pragma once

#include <span>

#include "game/Game.h"

namespace Kettlemoor::GamePlay {

// A random index, each as likely as its weight; the last one when all the weights are 0. There must be at least one.
int DrawWeightedIndex(std::span<const float> weights);

}  // namespace Kettlemoor::GamePlay
