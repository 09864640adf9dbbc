#pragma once

#include "sdk/nativeads/api/NativeBannerBase.h"

namespace Kivra::Mediation::AdmobNative::Api {

// A native banner that the platform fills from two ad units at once.
class NativeMultiIdBanner final : public NativeBannerBase {
 public:
  using Options = MultiIdBannerOptions;

  // False when the platform has no such banner; the callback then never runs.
  static bool Load(const std::string& adUnitId1, const std::string& adUnitId2, const AdRequest& request,
                   const Options& options, const LoadCallback<NativeMultiIdBanner>& callback);

  explicit NativeMultiIdBanner(std::shared_ptr<INativeMultiIdBannerClient> client = nullptr)
      : NativeBannerBase(client), _client(std::move(client)) {}

  // New ads for the same two units, which arrive through the load's callback.
  void Refresh(const AdRequest& request);
  void SetExpand(bool expanded);
  void SetCloseButtonVisible(bool visible);
  void UseFakeCollapseButton(bool isUse);
  void UseMultipleExpanded(bool isUse);

  bool IsShow() const override { return _client && _client->IsVisible(); }
  bool IsCloseButtonVisible() const { return _client && _client->IsCloseButtonVisible(); }
  bool CanUseFakeCollapseButton() const { return _client && _client->CanUseFakeCollapseButton(); }

 private:
  std::shared_ptr<INativeMultiIdBannerClient> _client;
};

}  // namespace Kivra::Mediation::AdmobNative::Api
