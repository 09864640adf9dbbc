/*
 * Fills the table with one row per opponent type, poorest first, giving money, base level and cash
 * multiplier; the other fields keep the record's defaults.
 */
#include "game/gameplay/data/AIPlayersData.h"

namespace Kettlemoor::GamePlay {

AIPlayersData::AIPlayersData() {
  const auto add = [this](AIPlayerType type, int startingMoney, int baseLevel, float cashMultiplier) {
    // Valid only until the next `emplace_back`, which may move the rows.
    AIPlayerProfile& profile = profiles.emplace_back();
    profile.type = type;
    profile.startingMoney = startingMoney;
    profile.baseLevel = baseLevel;
    profile.cashMultiplier = cashMultiplier;
  };
  add(AIPlayerType::Poor_Dumb, 200, 1, 1);
  add(AIPlayerType::Poor_Smart, 800, 1, 1);
  add(AIPlayerType::Mid_Dumb, 1500, 1, 1);
  add(AIPlayerType::Mid_Chill, 3000, 2, 1.05f);
  add(AIPlayerType::Mid_Combat, 6000, 2, 1.1f);
  add(AIPlayerType::Rich_Dumb, 12000, 3, 1.15f);
  add(AIPlayerType::Rick_Smart, 25000, 3, 1.2f);
}

}  // namespace Kettlemoor::GamePlay
