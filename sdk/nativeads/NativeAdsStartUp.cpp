/*
 * One call, meant to come before the first ad, sets event delivery and placeholders for the
 * package.
 */
#include "sdk/nativeads/NativeAdsStartUp.h"

#include "sdk/nativeads/api/NativeMobileAds.h"
#include "sdk/nativeads/editor/Placeholders.h"

namespace Kivra::NativeAdsStartUp {

using namespace Extensions::NativeAds;

void Early() {
  NativeMobileAds::SetRaiseAdEventsOnMainThread(true);
  Editor::RegisterPlaceholders();
}

}  // namespace Kivra::NativeAdsStartUp
