#pragma once

#include <string>

#include "sdk/nativeads/NativeAds.h"

// How each format's view is made. Callers know these records as `NativeBanner::Options` and so on.
namespace Kivra::Mediation::AdmobNative::Api {

// The corners for `AdChoicePosition`; -1 leaves the choice to the ad network.
struct NativeAdSettings {
  static constexpr int ADCHOICES_TOP_LEFT = 0;
  static constexpr int ADCHOICES_TOP_RIGHT = 1;
  static constexpr int ADCHOICES_BOTTOM_RIGHT = 2;
  static constexpr int ADCHOICES_BOTTOM_LEFT = 3;
};

struct NativeTemplateId {
  static constexpr const char* BannerCompact = "compact";
  static constexpr const char* BannerFull = "full";
  static constexpr const char* FullScreenAuto = "auto";
  static constexpr const char* FullScreenPortrait = "portrait";
  static constexpr const char* FullScreenLandscape1 = "landscape_1";
  static constexpr const char* FullScreenLandscape2 = "landscape_2";
  static constexpr const char* FullScreenLandscape3 = "landscape_3";
};

struct BannerOptions {
  std::string Position = "bottom";
  int Width = -1;
  int Height = 150;
  bool IsCollapsible = true;
  std::string Template = NativeTemplateId::BannerFull;
  int AdChoicePosition = -1;
  int DelayCollapseButton = 0;
  bool PressCollapseHideAd = false;
};

struct MultiIdBannerOptions {
  std::string Position = "bottom";
  int Height = 150;
  std::string Template = NativeTemplateId::BannerFull;
  int AdChoicePosition = -1;
  bool UseFakeCollapseButton = false;
  bool UseMultipleExpanded = true;  // Only carried: callers apply it to the loaded ad.
  int DelayCollapseButton = 0;
  bool PressCollapseHideAd = false;
};

// Lengths are screen pixels; the position is the ad's centre, from the top left.
struct ImmersiveOptions {
  int PosX = 0;
  int PosY = 0;
  int Width = 0;
  int Height = 0;
  int CanvasWidth = 0;
  int CanvasHeight = 0;
  int AdChoicePosition = -1;
  std::string Template;
  float RefreshInterval = 0;  // Seconds.

  std::string ToString() const;
};

}  // namespace Kivra::Mediation::AdmobNative::Api
