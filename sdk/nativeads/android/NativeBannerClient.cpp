/*
 * Builds the Java banner from an options object or from loose values, then passes refresh, show
 * and height calls on to it. Both constructors end in `CreateJavaAd`, so the methods can count on
 * `_nativeAd`.
 */
#include "sdk/nativeads/android/NativeBannerClient.h"

#include "engine/core/Text.h"
#include "engine/platform/Log.h"

namespace Kivra::Mediation::AdmobNative::Android {

NativeBannerClient::NativeBannerClient(const BannerOptions& options) : BaseClient(Format::Banner, events) {
  // Java takes these by position, so their order and types must match its constructor.
  const JavaRef option = JavaBridge::Current().New(
      BannerOptionsClassName, {options.Position, options.Width, options.Height, options.IsCollapsible, options.Template,
                               options.AdChoicePosition});
  // The collapse settings go in before the ad is built from the options.
  ApplyCollapseSettings(*option, options.DelayCollapseButton, options.PressCollapseHideAd);
  CreateJavaAd(BannerClassName, {option});
}

NativeBannerClient::NativeBannerClient(const std::string& position, int width, int height, bool isCollapsible,
                                       const std::string& templateName, int adChoicePosition)
    : BaseClient(Format::Banner, events) {
  CreateJavaAd(BannerClassName, {position, width, height, isCollapsible, templateName, adChoicePosition});
}

void NativeBannerClient::Refresh(const std::string& adUnitId, const AdRequest& request) {
  _nativeAd->Call("refreshAd", adUnitId, Utils::GetAdRequestJavaObject(request));
}

void NativeBannerClient::Show(bool isExpanded) {
  // The flag is used twice: as text for the log and as the argument of the Java `show`.
  SayAndCall(fmt::format("Showing native ad isExpanded: {}.", ToText(isExpanded)), "show", isExpanded);
}

int NativeBannerClient::GetBannerHeight() const {
  const int height = _nativeAd->Call<int>("getHeight");
  Log::Info("GetBannerHeight: GetBannerHeight called. {}", height);
  return height;
}

}  // namespace Kivra::Mediation::AdmobNative::Android
