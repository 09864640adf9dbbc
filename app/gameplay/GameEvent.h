#pragma once

#include <string_view>

#include "app/App.h"

// The names shared on the event bus. An event carries no payload unless its line says so.
namespace Vantorel::Manager::GameEvent {

inline constexpr std::string_view None = "None";
inline constexpr std::string_view Victory = "Victory";
inline constexpr std::string_view Lose = "Lose";
inline constexpr std::string_view Revive = "Revive";
inline constexpr std::string_view UpdateCurrency = "UpdateCurrency";
inline constexpr std::string_view UpdatePetItemChange = "UpdatePetItemChange";  // The pet's id, an int.
inline constexpr std::string_view UNLOCK_BOOSER = "UNLOCK_BOOSER";
inline constexpr std::string_view BUY_BOOSER = "BUY_BOOSER";
inline constexpr std::string_view USE_BOOSER = "USE_BOOSER";
inline constexpr std::string_view LUCKYWHEEL_SPIN_COMPLETE = "LUCKYWHEEL_SPIN_COMPLETE";  // The kind of reward.
inline constexpr std::string_view SHOW_EMOJI_TRAP_SUCCESS = "SHOW_EMOJI_TRAP_SUCCESS";
inline constexpr std::string_view SHOP_OPENED = "SHOP_OPENED";
inline constexpr std::string_view SHOP_ITEM_SELECTED = "SHOP_ITEM_SELECTED";
inline constexpr std::string_view ITEM_PURCHASED = "ITEM_PURCHASED";
inline constexpr std::string_view SHOW_NATIVE_IMMER = "SHOW_NATIVE_IMMER";
inline constexpr std::string_view HIDE_NATIVE_IMMER = "HIDE_NATIVE_IMMER";
inline constexpr std::string_view UPDATE_UI = "UPDATE_UI";

}  // namespace Vantorel::Manager::GameEvent
