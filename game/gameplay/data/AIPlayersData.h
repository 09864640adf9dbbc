/*
 * Defines the opponent types and the record that tunes an opponent's behaviour and economy. The
 * constructor fills `profiles`, and a field it doesn't set keeps the default given here, so
 * changing such a default changes each of those rows.
 */
#pragma once

#include <boost/describe/enum.hpp>
#include <string>
#include <vector>

#include "game/Game.h"

namespace Kettlemoor {

enum class AIPlayerType { Poor_Dumb, Poor_Smart, Mid_Dumb, Mid_Chill, Mid_Combat, Rich_Dumb, Rick_Smart };
// Must repeat the enumerators above; one left out still compiles but is absent from the enum's
// reflected names.
BOOST_DESCRIBE_ENUM(AIPlayerType, Poor_Dumb, Poor_Smart, Mid_Dumb, Mid_Chill, Mid_Combat, Rich_Dumb, Rick_Smart)

namespace GamePlay {

// The opponents' personalities. It starts with one profile of each type.
struct AIPlayersData {
  struct AIPlayerProfile {
    AIPlayerType type = AIPlayerType::Poor_Dumb;
    int startingMoney = 0;
    std::string skinNameOverride;
    float aggressiveness = 0.4f;
    float greediness = 0.95f;
    float defenseParam = 0.5f;
    float detectionRange = 8;
    float shoppingCooldown = 10;
    float upgradePriority = 0.5f;
    float baseSpeed = 5;
    float carrySpeedMultiplier = 0.75f;
    float reactionTime = 0.2f;
    float decisionInterval = 0.7f;
    float angerDecayRate = 2;
    float angerDecayDelay = 1.5f;
    int baseLevel = 1;
    float cashMultiplier = 1;
  };

  AIPlayersData();

  std::vector<AIPlayerProfile> profiles;
};

}  // namespace GamePlay
}  // namespace Kettlemoor
