/*
 * Defines the ad networks, formats, states and screen positions as described enums, so a value can
 * be turned into its name for events or stored as its number in settings. Both forms leave the
 * program, which makes spelling and order part of the contract.
 */
#pragma once

#include <boost/describe/enum.hpp>

#include "sdk/core/Kivra.h"

// The vocabulary that ad mediation and analytics share. Events carry the members' names, settings their numbers.
namespace Kivra::Core {

// Numbers follow the listed order from 0, so admob is 0 and max is 2; inserting a member before
// them would shift both.
BOOST_DEFINE_ENUM_CLASS(MediationType, admob, ironSource, max, yandex, pubscale, odeeo, audiomob, costcenter_s2sbidding,
                        adx)

BOOST_DEFINE_ENUM_CLASS(AdTypes, none, banner, collapsible, interstitial, native, rewarded, app_open, native_banner,
                        native_fullscreen, audio, mrec, pubscale, rewarded_inter)

BOOST_DEFINE_ENUM_CLASS(AdState, None, RequestLoad, Loaded, LoadFailed, Hide, RequestShow, ShowFailed, ShowSuccess,
                        Completed, Click, Close, Collapsed, Expanded)

BOOST_DEFINE_ENUM_CLASS(MediationState, None, InitializeRequest, InitializeFailed, InitializeSuccess)

BOOST_DEFINE_ENUM_CLASS(AdPositionSDK, None, Bottom, Top, TopLeft, TopRight, BottomLeft, BottomRight, Center,
                        CenterLeft, CenterRight)

}  // namespace Kivra::Core
