#pragma once

// The order of the canvases that lie above the panel system's layers (0, 10 and 100). Whatever stops game time must be
// above the splash, whose bar runs on that clock: the player could never get past something hidden behind it.
namespace Widgets::SortingOrder {

inline constexpr int TOASTS = 200;
inline constexpr int INLINE_ADS = 300;
inline constexpr int SCENE_TRANSITION = 400;
inline constexpr int SPLASH = 500;
inline constexpr int FULL_SCREEN_ADS = 600;
inline constexpr int CONSENT_FORM = 1000;
inline constexpr int UPDATE_PROMPT = 1010;
inline constexpr int OFFLINE_PROMPT = 1020;

}  // namespace Widgets::SortingOrder
