/*
 * Flies pooled items along a path with tweens that scale, turn and move them side by side. The end
 * of the path alone decides arrival: it starts the closing swell and fade or hides the item at
 * once, then reports to the caller. Disabling an item stops its tweens and restores its look,
 * which makes it fit for reuse.
 */
#include "app/effects/ItemShow.h"

#include "engine/tween/Tweens.h"

namespace Kivra::inline UI {
namespace {

constexpr float ARRIVAL_SECONDS = 0.5f;

Tween Steady(Tween tween) { return tween.SetEase(Ease::Linear).SetRealTime(); }

Tween Turn(Ref<SceneObject> item, const ItemMove& move) {
  return Tweens::Rotate(item, move.endAngle, move.rotateSpeed, Tweens::RotateMode::Beyond360)
      .SetSpeedBased()
      .SetEase(Ease::Linear);
}

Tween Travel(Ref<SceneObject> item, const ItemMove& move) {
  return Tweens::Path(item, move.path, move.timeMove).SetEase(move.curve);
}

}  // namespace

void ItemShowBase::SetItemType(AddItemResourceType type, Sprite icon) {
  itemResourceType = type;
  SetImageDisplay(std::move(icon));
}

void ItemShowBase::ConfigTransformStartValue(Vec2 startPos, float startScale, float startAngle) {
  Self().SetPosition(startPos);
  Self().SetLocalScale(startScale);
  Self().SetLocalRotation(startAngle);
}

template <class Picture>
void ItemShowPicture<Picture>::Disable() {
  // The tweens must stop first, or they would overwrite the values restored below. White also
  // brings back the alpha that a fade took away.
  Tweens::Kill(GetObject());
  Tweens::Kill(display);
  Self().SetLocalScale(1);
  display->SetColor(Colors::White);
  Self().SetActive(false);
}

template <class Picture>
void ItemShowPicture<Picture>::MoveDoneEffect(float endScale, float plusValue, float timeScale, bool effectMoveDone,
                                              bool effectEndItem, Action<> callback) {
  // An arrival at scale 1 with a plus of 0.2 swells to 1.2 and is disabled afterwards. The end
  // effect and the callback don't wait for that; they run at once, in this order.
  if (effectMoveDone && IsDisplayed()) {
    FadeOutEffect(timeScale);
    Steady(Tweens::Scale(GetObject(), endScale + plusValue, timeScale)).OnComplete({this, &ItemShowPicture::Disable});
  } else {
    Disable();
  }
  if (effectEndItem) EndItemEffect();
  callback();
}

template <class Picture>
void ItemShowPicture<Picture>::FadeOutEffect(float time) {
  if (IsDisplayed()) Steady(Tweens::Fade(display, 0, time));
}

// The member templates are defined in this source file, so each picture type in use needs its
// instantiation here to link.
template class ItemShowPicture<Image>;
template class ItemShowPicture<SpriteRenderer>;

void ItemShowUIController::SetImageDisplay(Sprite sprite) {
  display->SetSprite(std::move(sprite));
  EnableDisplayImage(true);
}

void ItemShowUIController::SetValueText(std::string text) {
  if (valueText) valueText->SetText(std::move(text));
}

void ItemShowUIController::MoveEffect(const ItemMove& move) {
  if (move.startFadeIn) FadeInEffect(move.timeFade);
  Steady(Tweens::Scale(GetObject(), move.endScale, move.timeScale));
  Turn(GetObject(), move).SetRealTime();
  // The lambda copies `move`, since the reference may be gone when the flight ends.
  const auto arrive = [this, move] {
    MoveDoneEffect(move.endScale, 0.2f, ARRIVAL_SECONDS, move.effectMoveDone, move.effectEndItem, move.callback);
  };
  Travel(GetObject(), move).SetRealTime().OnComplete({this, arrive});
}

void ItemShowUIController::EnableEffect(float scaleValue, float time, Action<> callback) {
  const auto finish = [this, callback] {
    callback();
    Tweens::Kill(GetObject());
  };
  Tweens::Scale(GetObject(), scaleValue, time).SetEase(Ease::OutQuad).SetRealTime().OnComplete({this, finish});
}

void ItemShowUIController::DisableEffect(float time, Action<> callback) {
  // The callback runs while the item is still active at scale 0; `Disable` then resets the scale
  // to 1 and deactivates it.
  const auto finish = [this, callback] {
    callback();
    Disable();
  };
  Tweens::Scale(GetObject(), 0, time).SetEase(Ease::InOutBack).SetRealTime().OnComplete({this, finish});
}

void ItemShowUIController::FadeInEffect(float time) {
  if (!IsDisplayed()) return;
  // A fade still running on the picture would fight the new one over its alpha.
  Tweens::Kill(display);
  display->SetColor(Colors::White.WithAlpha(0));
  Steady(Tweens::Fade(display, 1, time));
}

void ItemShowSpriteController::SetImageDisplay(Sprite sprite) {
  display->sprite = std::move(sprite);
  EnableDisplayImage(true);
}

void ItemShowSpriteController::MoveEffect(const ItemMove& move) {
  Tweens::Kill(GetObject());
  // Here `timeScale` is a speed: growing from 0.5 to 1 at 2 takes 0.25 seconds.
  Tweens::Scale(GetObject(), move.endScale, move.timeScale).SetSpeedBased().SetEase(Ease::Linear);
  Turn(GetObject(), move);
  const auto arrive = [this, move] { MoveDoneEffect(move.endScale, 0.5f, ARRIVAL_SECONDS, true, true, move.callback); };
  Travel(GetObject(), move).OnComplete({this, arrive});
}

}  // namespace Kivra::inline UI
