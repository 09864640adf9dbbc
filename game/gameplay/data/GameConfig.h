#pragma once

#include <string>
#include <string_view>

#include "game/Game.h"
#include "game/gameplay/data/GameTables.h"
#include "sdk/core/SingletonComponent.h"

namespace Kettlemoor::GamePlay {

// Where the scene finds the tables: `GameConfig::I()->mogwickDatas.GetMogwickById(id)`.
class GameConfig : public SingletonComponent<GameConfig>, public GameTables {
 public:
  struct Statics {
    std::string currentDevice = "Unknown Device";
    std::string nativeImmerivelayout = "h464";  // The immersive native-ad layout in use.
    bool isNativeImmerLayoutH464 = false;
  };
  static Statics& Static() { return PerRun<Statics>(); }

  CharacterDatas::Data GetCharacterData(std::string_view skinName) const;  // An empty record when there is none.
  bool HasCharacterData(std::string_view skinName) const;
  bool CanUpgradeBase(int currentLevel, int currentMoney) const;
};

// The scene's `GameConfig`, holding the shipped tables. Throws `AssetError`.
Ref<SceneObject> MakeGameConfig();

}  // namespace Kettlemoor::GamePlay
