#include "sdk/nativeads/api/NativeBannerBase.h"

#include <utility>

namespace Kivra::Mediation::AdmobNative::Api {

NativeBannerBase::NativeBannerBase(std::shared_ptr<IBannerClient> client)
    : NativeAd(client.get()), banner_(std::move(client)), _canShowAd(banner_ != nullptr) {}

void NativeBannerBase::RegisterAdEvents() {
  NativeAd::RegisterAdEvents();
  RelayFullScreenContent(*this);
  RelayView(*this);
  Relay(&AdClientEvents::OnAdRefreshed, OnAdRefreshed);
  Relay(&AdClientEvents::OnAdRefreshFailed, OnAdRefreshFailed);
}

void NativeBannerBase::Show() {
  const auto pin = Pin();
  if (std::exchange(_canShowAd, false)) banner_->Show();
}

void NativeBannerBase::Show(bool isExpanded) {
  const auto pin = Pin();
  if (std::exchange(_canShowAd, false)) banner_->Show(isExpanded);
}

void NativeBannerBase::Hide() {
  if (!banner_) return;
  const auto pin = Pin();
  banner_->Hide();
  _canShowAd = true;
}

void NativeBannerBase::Destroy() {
  _canShowAd = false;
  if (banner_) banner_->DestroyNativeBanner();
}

void NativeBannerBase::UpdatePosition(const std::string& gravity) {
  if (banner_) banner_->UpdatePosition(gravity);
}

}  // namespace Kivra::Mediation::AdmobNative::Api
