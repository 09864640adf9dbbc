/*
 * Defines the enums that the tracking calls take as arguments, each described through Boost so
 * that its enumerators' names can be read at run time and turned into event text or parsed back
 * from it. An enumerator's spelling is therefore data, and its position sets its number unless one
 * is written out.
 */
#pragma once

#include <boost/describe/enum.hpp>

#include "app/App.h"

// The values that the game's events carry. One sink sends their names and another their numbers, so neither may change.
namespace Vantorel::TrackingParamCustom {

// These count up from 0 in the order written, so `none` is 0 and `normal` is 1. Add new values at
// the end: one put in the middle would shift the numbers of those after it.
BOOST_DEFINE_ENUM_CLASS(GameModeName, none, normal)
BOOST_DEFINE_ENUM_CLASS(LocationStartType, none, home, gameplay)
BOOST_DEFINE_ENUM_CLASS(ScreenName, none, menu_home, menu_gameplay, popup_setting, popup_lose, popup_victory,
                        popup_rate)
BOOST_DEFINE_ENUM_CLASS(ButtonName, none, btn_setting_home, btn_close, btn_music_setting, btn_sound_setting,
                        btn_vibration_setting, btn_back_home, btn_retry_no_internet, btn_one_to_four_star,
                        btn_five_star)
BOOST_DEFINE_ENUM_CLASS(ButtonState, none, click, show)
BOOST_DEFINE_ENUM_CLASS(ItemResourceType, none, coin, diamond, skin)
BOOST_DEFINE_ENUM_CLASS(TypeItem, none, reward, continuity, purchase)
BOOST_DEFINE_ENUM_CLASS(Booster, none)
BOOST_DEFINE_ENUM_CLASS(LevelFailedReason, none, lose, replay, game_back_home)
BOOST_DEFINE_ENUM_CLASS(ResourceState, None, Earn, Spend)
BOOST_DEFINE_ENUM_CLASS(SkinType, none, skin)
BOOST_DEFINE_ENUM_CLASS(SkinState, none, selected, preview, get)
BOOST_DEFINE_ENUM_CLASS(FeatureName, none, loading)
BOOST_DEFINE_ENUM_CLASS(FeatureState, none)
BOOST_DEFINE_ENUM_CLASS(UserProperties, none, current_level, current_play_mode)

enum class TypeGetResource { none, reward_end_level = 2, reward, spin, buy_song, unlock_skin, x2_reward, victory };
// This macro only describes an existing enum, so a new enumerator must be added to both lists or
// it has no name at run time. The numbers skip 1: `reward_end_level` is 2, `reward` is 3, and so
// on up to `victory` at 8.
BOOST_DESCRIBE_ENUM(TypeGetResource, none, reward_end_level, reward, spin, buy_song, unlock_skin, x2_reward, victory)

enum class Location {
  none,
  home,
  gameplay,
  change_room_popup,
  base_upgrade_popup,
  gallery_popup,
  pet_shop_popup,
  shop_pet_popup,
  sell_mogwick_popup,
  shop_skin_popup,
  warning_upgrade_base_popup,
  ui_manager,
  lucky_wheel_popup = 13,
};
// Must repeat the enumerators above. `ui_manager` is 11 and `lucky_wheel_popup` is set to 13, so
// 12 is unused.
BOOST_DESCRIBE_ENUM(Location, none, home, gameplay, change_room_popup, base_upgrade_popup, gallery_popup,
                    pet_shop_popup, shop_pet_popup, sell_mogwick_popup, shop_skin_popup, warning_upgrade_base_popup,
                    ui_manager, lucky_wheel_popup)

}  // namespace Vantorel::TrackingParamCustom
