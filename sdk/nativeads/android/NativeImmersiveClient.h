/*
 * Implements the immersive format over a Java ad, with layout and position passed as arguments of
 * the show and move calls. The ad unit id is kept in C++, while the showing state and the current
 * layout are asked of Java. Unlike the banner client, it forwards show, hide and destroy without
 * logging them.
 */
#pragma once

#include "sdk/nativeads/android/BaseClient.h"

namespace Kivra::Mediation::AdmobNative::Android {

// The immersive ad over its Java counterpart, which learns its box and layout only when it is shown.
class NativeImmersiveClient : public INativeImmersiveClient, private BaseClient {
 public:
  static constexpr const char* NativeImmersiveAdClassName = "nativeads.bridge.NativeImmersiveAd";
  static constexpr const char* NativeImmersiveOptionsClassName = "nativeads.bridge.NativeImmersiveOptions";

  explicit NativeImmersiveClient(const ImmersiveOptions& options);

  // Has nothing to do, since the constructor makes the Java ad.
  void CreateNativeImmersive() override {}
  void LoadAd(const std::string& adUnitId, const AdRequest& request) override;
  void Refresh(const std::string& adUnitId, const AdRequest& request) override;
  void Show(const std::string& layout) override { _nativeAd->Call("show", layout); }
  void Hide() override { _nativeAd->Call("hide"); }
  // Sends only the corner, so Java needs a two-argument `updatePosition` beside the four-argument
  // one.
  void UpdatePosition(int x, int y) override { _nativeAd->Call("updatePosition", x, y); }
  void UpdatePosition(int x, int y, int width, int height) override;
  void UpdatePositionAndShow(const std::string& layout, int x, int y, int width, int height) override;
  void DestroyNativeFloating() override { _nativeAd->Call("destroy"); }

  // Ignores its argument and does not ask Java: it turns true once a load was requested with a
  // non-empty id.
  bool IsAdAvailable(const std::string&) const override { return !_adUnitId.empty(); }
  bool IsShowing() const override { return _nativeAd->Call<bool>("isShowing"); }
  std::string GetAdUnitID() const override { return _adUnitId; }
  std::string GetLayout() const override { return _nativeAd->Call<std::string>("getLayout"); }
  std::shared_ptr<IResponseInfoClient> GetResponseInfoClient() const override { throw NotImplementedError(); }

 private:
  std::string _adUnitId;  // Of the last load; a refresh leaves it.
};

}  // namespace Kivra::Mediation::AdmobNative::Android
