/*
 * Gives the controls fixed strings by which they file and look up groups of units. An id is unique
 * only within its format: "none" names a group in the banner, interstitial, rewarded and both
 * native lists, so it means nothing without its control.
 */
#pragma once

// The ids of the unit groups. Those that end in "_costcenter" hold the server-to-server bidding units.
namespace Kivra::Mediation {

struct BannerID {
  static constexpr char default_banner[] = "none";
  static constexpr char native_banner[] = "native";
  static constexpr char adaptive_banner[] = "adaptive";
  static constexpr char mrec_banner[] = "mrec";
  static constexpr char default_banner_costcenter[] = "none_costcenter";
  static constexpr char mrec_banner_costcenter[] = "mrec_costcenter";
};

struct InterstitialID {
  static constexpr char default_interstitial[] = "none";
  static constexpr char default_interstitial_costcenter[] = "none_costcenter";
};

struct RewardedID {
  static constexpr char default_reward[] = "none";
  static constexpr char default_reward_costcenter[] = "none_costcenter";
};

// AppOpenControl matches these one by one: the app_open ids follow one switch and the app_resume
// ids another. A new id missing from that test would follow the general switch alone.
struct AppOpenID {
  static constexpr char app_open[] = "app_open";
  static constexpr char app_open_max[] = "app_open_max";
  static constexpr char app_open_yandex[] = "app_open_yandex";
  static constexpr char app_resume[] = "app_resume";
  static constexpr char app_resume_max[] = "app_resume_max";
  static constexpr char app_resume_yandex[] = "app_resume_yandex";
};

struct NativeFullscreenID {
  static constexpr char default_native[] = "none";
};

struct NativeImmersiveID {
  static constexpr char default_native[] = "none";
};

// Placements are free text.
struct InterstitialPlacement {};
struct RewardedPlacement {};

}  // namespace Kivra::Mediation
