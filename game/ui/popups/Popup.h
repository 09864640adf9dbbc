#pragma once

#include "app/analytics/TrackingParamCustom.h"
#include "engine/tween/Tween.h"
#include "game/Game.h"
#include "sdk/uisystem/UISystem.h"
#include "widgets/PopupFrame.h"

namespace Kettlemoor {

// The base of the game's popups: they all pop in and shrink away alike. From the moment at which a close begins until
// the next showing, the popup's controls ignore the pointer, so a second tap does nothing.
class Popup : public UIPanel {
 public:
  static constexpr float SHOW_DURATION = 0.25f;
  static constexpr float HIDE_DURATION = 0.1f;

  virtual void ShowPopup();

  // The animation runs on this popup; at its end the panels of `T` are hidden.
  template <class T>
  void ClosePopup() {
    CloseWithSound(HidePanels<T>);
  }
  template <class T>
  void ClosePopup(Action<> callback) {
    CloseQuietly(HidePanels<T>, std::move(callback));
  }

  Ref<SceneObject> content;
  Ref<CanvasGroup> canvasGroup;  // Optional.

 protected:
  static constexpr float CLOSE_DELAY = 0.1f;  // Lets the immersive ad go before the popup does.

  void OnEnable() override { ShowPopup(); }
  void OnDisable() override;

  // The two usual ways to close: hide the immersive ad first, or try an interstitial and close whatever comes of it.
  template <class T>
  void CloseAfterHidingAd() {
    AfterHidingAd({this, [this] { ClosePopup<T>(); }});
  }
  template <class T>
  void CloseAfterInterstitial(TrackingParamCustom::Location location) {
    AfterInterstitial(location, {this, [this] { ClosePopup<T>(); }});
  }

  // Their steps, for the popups that close otherwise. Each switches the controls off; a wait ends with the popup.
  void AfterHidingAd(Action<> then);
  void AfterCloseDelay(Action<> then);
  void AfterInterstitial(TrackingParamCustom::Location location, Action<> then);

  static void ShowPlayBanner();  // The banner as the play screen has it.

  bool AreControlsOn() const { return controlsOn_; }
  void SetControlsOn(bool on);

 private:
  template <class T>
  static void HidePanels() {
    UISystem::I()->HidePanel<T>();
  }
  void CloseWithSound(Action<> hide);
  void CloseQuietly(Action<> hide, Action<> callback);
  void Shrink(float scale, Action<> onComplete);

  Tween popIn_;
  bool controlsOn_ = true;
};

// Makes a popup of class `T` of a frame from the widget kit.
template <std::derived_from<Popup> T>
Ref<T> AddPopup(const PopupParts& frame) {
  const Ref<T> popup = frame.root->Add<T>();
  popup->PanelType = UIPanelType::Popup;
  popup->content = frame.content;
  popup->canvasGroup = frame.group;
  return popup;
}

}  // namespace Kettlemoor
