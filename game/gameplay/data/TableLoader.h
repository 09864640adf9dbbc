#pragma once

#include "game/gameplay/data/EmojiDatabase.h"
#include "game/gameplay/data/GameTables.h"
#include "game/gameplay/data/MapData.h"

// Reads `assets/tables`. A table that is malformed, breaks a rule that the game relies on, or names a missing picture
// or skeleton throws an `AssetError` that names the file and the member.
namespace Kettlemoor::GamePlay {

GameTables LoadGameTables();
EmojiDatabase LoadEmojiDatabase();
MapData LoadMapData();

}  // namespace Kettlemoor::GamePlay
