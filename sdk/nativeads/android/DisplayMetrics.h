#pragma once

#include "sdk/nativeads/NativeAds.h"

namespace Kivra::Mediation::AdmobNative::Android {

// The screen's measures at the moment of construction.
class DisplayMetrics {
 public:
  DisplayMetrics();

  float Density() const { return density_; }
  int HeightPixels() const { return heightPixels_; }
  int WidthPixels() const { return widthPixels_; }

 private:
  float density_;
  int heightPixels_;
  int widthPixels_;
};

}  // namespace Kivra::Mediation::AdmobNative::Android
