/*
 * Gathers fixed numbers and strings for the game, grouped by namespace: animation indexes,
 * colours, price steps, limits and skin names. As `inline constexpr` values they can be included
 * anywhere without duplicate definitions.
 */
#pragma once

#include <array>

#include "game/Game.h"

namespace Kettlemoor::GamePlay::GameConstants {

// Indexes into the animation lists of the character's and the creatures' skeletons.
namespace Animations {
// Several names share an index: 0 is both `IDLE` and `STEAL`, and 2 is `CARRY`, `MOVING` and
// `ATTACK_1`. The number alone doesn't tell which was meant, and two of these can't be separate
// cases of one switch.
inline constexpr int IDLE = 0;
inline constexpr int STEAL = 0;
inline constexpr int IDLE_ANIMATION = 1;
inline constexpr int CARRY = 2;
inline constexpr int MOVING = 2;
inline constexpr int ATTACK_1 = 2;
inline constexpr int ATTACK_2 = 3;
inline constexpr int ATTACK_3 = 4;
inline constexpr int FAIL = 11;
inline constexpr int IDLE_CARRY = 35;
inline constexpr std::array WALK_ANIMS{44, 45, 46, 47, 48, 49, 50, 51};
inline constexpr std::array ATTACK_ANIMS{ATTACK_1, ATTACK_2, ATTACK_3};
// Not an unbroken range: after 30 comes 41, so pick from the list, not between its ends.
inline constexpr std::array FREE_ANIMS{21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 41};
}  // namespace Animations

namespace Colors {
// Red, green and blue in hex, two digits each, without a leading `#`.
inline constexpr const char* WHITE = "ffffff";
inline constexpr const char* GOLD = "fedb2a";
inline constexpr const char* DIAMOND = "00ceff";
// Same value as `DIAMOND`; changing one leaves the other as it is.
inline constexpr const char* CYAN = "00ceff";
inline constexpr const char* PURPLE = "e300ff";
inline constexpr const char* RED = "ff000a";
inline constexpr const char* PINK = "ff00bb";
}  // namespace Colors

namespace Currency {
// A float holds these whole numbers exactly, but above 16,777,216 it starts to skip some.
inline constexpr float PRICE_THRESHOLD_1M = 1'000'000;
inline constexpr float PRICE_THRESHOLD_100K = 100'000;
inline constexpr float PRICE_THRESHOLD_10K = 10'000;
inline constexpr float PRICE_THRESHOLD_1K = 1'000;
inline constexpr float INCOME_THRESHOLD_10K = 10'000;
inline constexpr float INCOME_THRESHOLD_1K = 1'000;
inline constexpr float INCOME_THRESHOLD_100 = 100;
inline constexpr float INCOME_THRESHOLD_10 = 10;
inline constexpr const char* CURRENCY_SYMBOL = "$";
inline constexpr const char* PER_SECOND_SUFFIX = "/s";
}  // namespace Currency

namespace Performance {
inline constexpr int MAX_DETECTION_BUFFER = 32;
inline constexpr int MAX_ENEMY_PLAYERS = 8;
inline constexpr float EMOJI_COOLDOWN = 2;
inline constexpr float PATH_RECALCULATE_INTERVAL = 1;
inline constexpr float NAVMESH_STOPPING_DISTANCE = 0.5f;
}  // namespace Performance

namespace Game {
inline constexpr int MAX_PLAYERS = 8;
inline constexpr float DEFAULT_MOVE_SPEED = 2;
// The opponents' profiles have a carry multiplier of their own, also 0.75 by default; a change
// here doesn't reach it.
inline constexpr float CARRY_SPEED_MULTIPLIER = 0.75f;
inline constexpr float INTERACTION_RANGE = 2;
inline constexpr float ATTACK_RANGE = 1.5f;
inline constexpr float ATTACK_COOLDOWN = 1;
}  // namespace Game

namespace Skins {
// Plain C strings: `==` between two `const char*` compares addresses, so compare through a string
// type.
inline constexpr const char* NORMAL = "normal";
inline constexpr const char* GOLD = "gold";
inline constexpr const char* DIAMOND = "diamond";
}  // namespace Skins

}  // namespace Kettlemoor::GamePlay::GameConstants
