/*
 * Offers a rating through three buttons that all end in the same close; the rate button opens the
 * store page first. Listeners are added at each enable and cleared at each disable, so showing the
 * popup again does not make one tap run a handler twice.
 */
#include "game/ui/popups/RatePopup.h"

#include "engine/platform/Device.h"
#include "engine/platform/Log.h"

namespace Kettlemoor {

void RatePopup::OnEnable() {
  Popup::OnEnable();
  btnClose->onClick.Add(this, &RatePopup::Close);
  btnNoThank->onClick.Add(this, &RatePopup::Skip);
  btnRate->onClick.Add(this, &RatePopup::Rate);
}

void RatePopup::OnDisable() {
  Popup::OnDisable();
  // `Clear` empties the whole listener list, so a listener added from elsewhere lasts only until
  // the popup is next hidden.
  for (const Ref<Button>& button : {btnClose, btnNoThank, btnRate}) button->onClick.Clear();
}

void RatePopup::Skip() {
  Log::Info("User skipped rating");
  Close();
}

void RatePopup::Rate() {
  Log::Info("User chose to rate the app");
  // The `market:` scheme is for Android's store app. Nothing here waits for the store or learns
  // whether a rating was given.
  Device::Current().openUrl("market://details?id=" + Device::Current().appIdentifier);
  Close();
}

Ref<SceneObject> MakeRatePopup() {
  const PopupParts frame = PopupFrame("RatePopup", "Rate Us");
  const auto popup = AddPopup<RatePopup>(frame);
  popup->btnClose = frame.close;

  const auto stars = AddWell(frame.body, "ui/well_dark");
  AsRow(stars, 12, All(40));
  for (const float size : {112, 136, 168, 136, 112}) AddIcon(stars, "star", size);
  AddLabel(frame.body, "Enjoying Mogwicks?", Theme::Heading);
  AddLabel(frame.body, "A rating in the store helps other collectors find the game.");

  popup->btnNoThank = AddButton(frame.footer, "NoThanksButton", "No, thanks", Theme::Neutral);
  popup->btnRate = AddButton(frame.footer, "RateButton", "Rate", Theme::Confirm, "heart");
  return frame.root;
}

}  // namespace Kettlemoor
