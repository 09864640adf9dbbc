/*
 * Defines the vocabulary for tracked events, their parameters and user properties as three enum
 * classes. Boost.Describe records the enumerators, so code can get a member's spelling from its
 * value without a separate table of strings.
 */
#pragma once

#include "sdk/analytics-platform/AnalyticsPlatform.h"

// The members' names are the texts on the wire.
namespace Kivra::Analytics {

// Renaming a member changes what is sent, whereas moving one changes only its number, which counts
// from 0 in the order listed: level_start is 0, tutorial 1.
BOOST_DEFINE_ENUM_CLASS(TrackingEvent, level_start, tutorial, level_end, ads, ad_impression, ad_impression_mediation,
                        ad_impression_admob, ad_revenue_sdk, resource_source, resource_sink, user_behaviour, skin,
                        game_screen, mediation, ad_impression_native_banner, ad_impression_native_admob,
                        in_house_mediation_revenue)

BOOST_DEFINE_ENUM_CLASS(TrackingParam, action, action_order, active_day, ad_duration, ad_format, ad_network,
                        ad_platform, amount, app_open_hour, balance, booster, button, check_point, currency, id,
                        inter_session_count, item, item_type, level, location, mediation, name, placement, play_mode,
                        prelocation, reason, rw_day_count, rw_lifetime_count, rw_session_count, session, skin_id, state,
                        success, time, time_count_min, time_count_sec, times_count, tut_state, tut_step, tut_type, type,
                        value, week_day, error, uplift)

BOOST_DEFINE_ENUM_CLASS(UserPropertyKey, current_level, current_play_mode, session_in_day, res_coin, res_gem, res_life,
                        res_booster, week_day, session, active_day)

}  // namespace Kivra::Analytics
