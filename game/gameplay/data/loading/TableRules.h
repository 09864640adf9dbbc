#pragma once

#include "game/gameplay/data/EmojiDatabase.h"
#include "game/gameplay/data/GameTables.h"
#include "game/gameplay/data/MapData.h"

// What the game relies on in its tables, beyond their shape. A broken rule throws a `JsonError` that starts with the
// member's path.
namespace Kettlemoor::GamePlay::TableRules {

void Check(const CharacterDatas& skins);
void Check(const MogwickDatas& catalogue);
void Check(const PetDatas& pets);
void Check(const BaseDatas& levels, const MogwickDatas& catalogue, const MapData& map);
void Check(const BotBaseDatas& stocking, const BaseDatas& levels);
void Check(const BotActionDatas& actions, const BaseDatas& levels);
void Check(const AIPlayersData& opponents, const CharacterDatas& skins);
void Check(const BoosterItemData& boosters);
void Check(const ShopItemData& shop);
void Check(const EmojiDatabase& emotes);
void Check(const MapData& map);

}  // namespace Kettlemoor::GamePlay::TableRules
