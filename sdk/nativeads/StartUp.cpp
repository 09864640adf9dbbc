/*
 * Takes the same two start-up steps as `NativeAdsStartUp::Early`, under the extensions' own
 * namespace.
 */
#include "sdk/nativeads/StartUp.h"

#include "sdk/nativeads/api/NativeMobileAds.h"
#include "sdk/nativeads/editor/Placeholders.h"

namespace Kivra::Extensions::NativeAds {

void StartNativeAds() {
  NativeMobileAds::SetRaiseAdEventsOnMainThread(true);
  Editor::RegisterPlaceholders();
}

}  // namespace Kivra::Extensions::NativeAds
