#pragma once

#include "sdk/audio/AudioSO.h"

namespace Kivra::Audio {

enum class eAudio {
  BGM_Ingame,
  BGM_Stealing_Theme_LOOP_A_Group,
  Firework,
  Ingame_Base_Locked,
  Ingame_Base_Upgrade,
  Ingame_Mogwick_Collect,
  Ingame_Mogwick_Purchase,
  Ingame_Mogwick_Sell,
  Ingame_Mogwick_Steal,
  Ingame_items_unlock,
  Ingame_LuckySpin_Active,
  Ingame_GetHIt,
  Ingame_Skill_Attack,
  Ingame_Skill_Beartrap,
  Ingame_Skill_Beartrap_GetHit,
  Ingame_Skill_Shield,
  Ingame_Skill_SpeedBoost,
  UI_Button_in,
  UI_Button_out,
  UI_LuckySpin_Prize,
  WrongItem,
};

struct AudioAssetEntry {
  std::string EntryID = "None";
  eAudio Enum{};
  std::vector<std::string> Locations;
  std::vector<ClipRef> Clips;
  int MaxClipIndex = 0;
};

// A second shape of sound table, for games that look their clips up themselves.
struct AudioAssets {
  std::vector<AudioAssetEntry> Assets;
};

}  // namespace Kivra::Audio
