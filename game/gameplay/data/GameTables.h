/*
 * Holds the game's data tables together in one value, which `LoadGameTables` fills and returns.
 * The members are independent in memory but not in meaning: base levels name creature ids,
 * opponents name skins, and both opponent tables need a row for each base level. The loader
 * therefore fills the tables in an order that lets it check one against another.
 */
#pragma once

#include "game/Game.h"
#include "game/gameplay/data/AIPlayersData.h"
#include "game/gameplay/data/BaseDatas.h"
#include "game/gameplay/data/BoosterItemData.h"
#include "game/gameplay/data/BotActionDatas.h"
#include "game/gameplay/data/BotBaseDatas.h"
#include "game/gameplay/data/CharacterDatas.h"
#include "game/gameplay/data/MogwickDatas.h"
#include "game/gameplay/data/PetDatas.h"
#include "game/gameplay/data/ShopItemData.h"

namespace Kettlemoor::GamePlay {

// The game's tuning. It does not change while the game runs.
struct GameTables {
  CharacterDatas characterDatas;
  BaseDatas baseDatas;
  MogwickDatas mogwickDatas;
  PetDatas petDatas;
  BotBaseDatas botBaseDatas;
  BotActionDatas botActionDatas;
  AIPlayersData aiPlayersData;
  ShopItemData shopItemData;
  BoosterItemData boosterItemData;
};

}  // namespace Kettlemoor::GamePlay
