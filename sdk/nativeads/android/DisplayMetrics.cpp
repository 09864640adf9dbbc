/*
 * Asks Android once for the screen's density and pixel size and keeps the numbers, so the getters
 * need no Java call.
 */
#include "sdk/nativeads/android/DisplayMetrics.h"

#include "sdk/nativeads/android/Utils.h"

namespace Kivra::Mediation::AdmobNative::Android {

DisplayMetrics::DisplayMetrics() {
  const JavaRef activity = Utils::GetCurrentActivityAndroidJavaObject();
  const JavaRef metrics = JavaBridge::Current().New(Utils::DISPLAY_METRICS_CLASS);
  const auto windowManager = NotNull(activity).Call<JavaRef>("getWindowManager");
  // `getMetrics` fills the object it is given, so the fields can be read only after this call.
  NotNull(NotNull(windowManager).Call<JavaRef>("getDefaultDisplay")).Call("getMetrics", metrics);
  density_ = metrics->Get<float>("density");
  heightPixels_ = metrics->Get<int>("heightPixels");
  widthPixels_ = metrics->Get<int>("widthPixels");
}

}  // namespace Kivra::Mediation::AdmobNative::Android
