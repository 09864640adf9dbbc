/*
 * Answers the immersive interface from a placeholder that lasts until DestroyNativeFloating.
 * _immersiveAdObject is switched on and off, while _adControl, found on the same object, moves it
 * and writes its label; both are null when the template is not registered, and the calls then skip
 * the view. The unit, the layout and _isShowing are kept beside them and answer the queries.
 */
#pragma once

#include "sdk/nativeads/common/Clients.h"
#include "sdk/nativeads/editor/FakeAdControl.h"

namespace Kivra::Mediation::AdmobNative::Editor {

// An immersive ad without an ad network: one placeholder, kept across scenes, whose label a refresh renews.
class EditorNativeImmersiveClient : public INativeImmersiveClient {
 public:
  explicit EditorNativeImmersiveClient(ImmersiveOptions options);
  // Also stops the timer, whose callback is bound to this object.
  ~EditorNativeImmersiveClient() override { EditorNativeImmersiveClient::DestroyNativeFloating(); }

  void CreateNativeImmersive() override {}
  void LoadAd(const std::string& adUnitId, const AdRequest& request) override;
  void Refresh(const std::string& adUnitId, const AdRequest& request) override;
  void CancelRefresh() { refreshTimer_.Stop(); }
  void Show(const std::string& layout) override;
  void Hide() override;
  // Only the form that has a size moves the placeholder.
  void UpdatePosition(int, int) override {}
  void UpdatePosition(int x, int y, int width, int height) override;
  void UpdatePositionAndShow(const std::string& layout, int x, int y, int width, int height) override;
  void DestroyNativeFloating() override;

  // Compares with the exact id of the last load or refresh, so another unit's id gets false even
  // while the ad shows.
  bool IsAdAvailable(const std::string& adUnitId) const override { return _adControl && _currentAdUnitId == adUnitId; }
  bool IsShowing() const override { return _isShowing; }
  std::string GetAdUnitID() const override { return _currentAdUnitId; }
  std::string GetLayout() const override { return _currentLayout; }
  std::shared_ptr<IResponseInfoClient> GetResponseInfoClient() const override { return nullptr; }

 private:
  void SetAdUnitId(std::string adUnitId);
  void StampLabel(const std::string& heading);
  void SetupRefresh();
  void SetRefreshContent();

  Ref<SceneObject> _immersiveAdObject;
  Ref<FakeAdControl> _adControl;
  bool _isShowing = false;
  std::string _currentAdUnitId;
  std::string _currentLayout;
  ImmersiveOptions _options;
  RoutineHandle refreshTimer_;
};

}  // namespace Kivra::Mediation::AdmobNative::Editor
