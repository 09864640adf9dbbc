/*
 * Names the game's sounds once, so that callers use constants instead of loose strings. The audio
 * controller passes these keys to the server, and `MakeGameAudio` walks `ALL` to load a clip and
 * make a table entry for each. A sound therefore needs both its constant and its place in `ALL`.
 */
#pragma once

#include <string_view>

#include "app/App.h"

// The keys of the game's sounds. Each is also the name of its clip under assets/sound.
namespace Vantorel::Manager::AudioEvent {

// The views point at string literals, which last for the whole run, so they can be kept without
// copying.
inline constexpr std::string_view BGM_IN_GAME = "BGM_Ingame";
inline constexpr std::string_view BGM_STEALING_THEME_LOOP_GROUP = "BGM_Stealing_Theme_LOOP_A_Group";
inline constexpr std::string_view SFX_MOGWICK_STEAL = "Ingame_Mogwick_Steal";
inline constexpr std::string_view SFX_MOGWICK_COLLECT = "Ingame_Mogwick_Collect";
inline constexpr std::string_view SFX_MOGWICK_PURCHASE = "Ingame_Mogwick_Purchase";
inline constexpr std::string_view SFX_MOGWICK_SELL = "Ingame_Mogwick_Sell";
inline constexpr std::string_view SFX_ITEMS_UNLOCK = "Ingame_items_unlock";
inline constexpr std::string_view SFX_BASE_LOCKED = "Ingame_Base_Locked";
inline constexpr std::string_view SFX_BASE_UPGRADE = "Ingame_Base_Upgrade";
inline constexpr std::string_view SFX_LUCKYSPIN_ACTIVE = "Ingame_LuckySpin_Active";
// The text does not follow from the constant's name: this one starts with `UI_`, while the key
// above it starts with `Ingame_`. Change a text only together with its clip.
inline constexpr std::string_view SFX_LUCKYSPIN_PRIZE = "UI_LuckySpin_Prize";
inline constexpr std::string_view SFX_GET_HIT = "Ingame_GetHIt";
inline constexpr std::string_view SFX_SKILL_ATTACK = "Ingame_Skill_Attack";
inline constexpr std::string_view SFX_SKILL_BEARTRAP = "Ingame_Skill_Beartrap";
inline constexpr std::string_view SFX_SKILL_BEARTRAP_HIT = "Ingame_Skill_Beartrap_GetHit";
inline constexpr std::string_view SFX_SKILL_SHIELD = "Ingame_Skill_Shield";
inline constexpr std::string_view SFX_SKILL_SPEEDBOOST = "Ingame_Skill_SpeedBoost";
// This key has no `UI_` prefix, unlike the two below it.
inline constexpr std::string_view SFX_UI_BUTTON_CLICK = "ButtonClick";
inline constexpr std::string_view SFX_UI_BUTTON_IN = "UI_Button_in";
inline constexpr std::string_view SFX_UI_BUTTON_OUT = "UI_Button_out";
inline constexpr std::string_view SFX_UI_WRONG_ITEM = "WrongItem";
inline constexpr std::string_view SFX_UI_FIREWORK = "Firework";

// Holds each of the 22 keys above once. A key left out still compiles and can be passed to
// `PlaySound`, but `MakeGameAudio` makes no entry for it. A key listed twice would get two
// entries.
inline constexpr std::string_view ALL[] = {BGM_IN_GAME,
                                           BGM_STEALING_THEME_LOOP_GROUP,
                                           SFX_MOGWICK_STEAL,
                                           SFX_MOGWICK_COLLECT,
                                           SFX_MOGWICK_PURCHASE,
                                           SFX_MOGWICK_SELL,
                                           SFX_ITEMS_UNLOCK,
                                           SFX_BASE_LOCKED,
                                           SFX_BASE_UPGRADE,
                                           SFX_LUCKYSPIN_ACTIVE,
                                           SFX_LUCKYSPIN_PRIZE,
                                           SFX_GET_HIT,
                                           SFX_SKILL_ATTACK,
                                           SFX_SKILL_BEARTRAP,
                                           SFX_SKILL_BEARTRAP_HIT,
                                           SFX_SKILL_SHIELD,
                                           SFX_SKILL_SPEEDBOOST,
                                           SFX_UI_BUTTON_CLICK,
                                           SFX_UI_BUTTON_IN,
                                           SFX_UI_BUTTON_OUT,
                                           SFX_UI_WRONG_ITEM,
                                           SFX_UI_FIREWORK};

}  // namespace Vantorel::Manager::AudioEvent
