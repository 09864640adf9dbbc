/*
 * Joins the app version that the device reports to the build code that Android's package manager
 * holds for this package. A failed lookup ends in `Version`, which goes on with 0, while a direct
 * caller of `ReadVersionCode` gets the error.
 */
#include "sdk/utils/BuildVersionManager.h"

#include "engine/platform/Device.h"
#include "sdk/core/JavaCalls.h"
#include "sdk/core/KivraLogger.h"

namespace Kivra::BuildVersionManager {

std::string Version() {
  int code = 0;
  try {
    code = ReadVersionCode();
  } catch (const std::exception& error) {
    KivraLogger::LogError(fmt::format("Failed to get Android Bundle Version Code: {}", error.what()));
  }
  KivraLogger::LogInfo(fmt::format("Android Bundle Version Code: {}", code));
  return fmt::format("v{} ({})", Device::Current().appVersion, code);
}

int ReadVersionCode() {
  const JavaRef activity = JavaBridge::Current().CurrentActivity();
  const auto packageManager = NotNull(activity).Call<JavaRef>("getPackageManager");
  // `activity` needs no second check here, as `NotNull` has tested it one line up.
  const auto packageName = activity->Call<std::string>("getPackageName");
  const auto packageInfo = NotNull(packageManager).Call<JavaRef>("getPackageInfo", packageName, 0);
  return NotNull(packageInfo).Get<int32_t>("versionCode");
}

}  // namespace Kivra::BuildVersionManager
