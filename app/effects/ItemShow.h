#pragma once

#include <string>
#include <vector>

#include "app/effects/AddItemResourceData.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Kivra::inline UI {

// One item's flight.
struct ItemMove {
  float endScale = 1;
  float timeScale = 1;  // Seconds that the scaling takes on a canvas; its speed in the world.
  float endAngle = 0;
  float rotateSpeed = 100;
  std::vector<Vec2> path;
  float timeMove = 1;
  bool startFadeIn = false;
  float timeFade = 0;
  bool effectMoveDone = false;  // It swells and fades on arrival.
  bool effectEndItem = false;   // `OnEndItemEffect` runs on arrival.
  Action<> callback;
  Curve curve;
};

// The base of a pooled item that flies.
class ItemShowBase : public Component {
 public:
  void SetItemType(AddItemResourceType type, Sprite icon);
  void ConfigTransformStartValue(Vec2 startPos, float startScale, float startAngle);

  virtual void SetImageDisplay(Sprite) {}
  virtual void EnableDisplayImage(bool) {}
  virtual void SetValueText(std::string) {}
  virtual void Disable() {}
  virtual void MoveEffect(const ItemMove&) {}
  virtual void MoveDoneEffect(float /*endScale*/, float /*plusValue*/, float /*timeScale*/, bool /*effectMoveDone*/,
                              bool /*effectEndItem*/, Action<> /*callback*/) {}
  virtual void EndItemEffect() { OnEndItemEffect(); }
  virtual void EnableEffect(float /*scaleValue*/, float /*time*/, Action<> /*callback*/) {}
  virtual void DisableEffect(float /*time*/, Action<> /*callback*/) {}
  virtual void FadeInEffect(float /*time*/) {}
  virtual void FadeOutEffect(float /*time*/) {}

  AddItemResourceType itemResourceType = AddItemResourceType::Coin;
  Action<> OnEndItemEffect;
};

// What the canvas's and the world's items do alike, to an `Image` or a `SpriteRenderer`.
template <class Picture>
class ItemShowPicture : public ItemShowBase {
 public:
  void EnableDisplayImage(bool visible) override { display->GetObject()->SetActive(visible); }
  void Disable() override;
  void MoveDoneEffect(float endScale, float plusValue, float timeScale, bool effectMoveDone, bool effectEndItem,
                      Action<> callback) override;
  void FadeOutEffect(float time) override;

  Ref<Picture> display;  // On a child.

 protected:
  bool IsDisplayed() const { return display->GetObject()->IsActiveSelf(); }
};

// An icon on a canvas. It moves in real time.
class ItemShowUIController : public ItemShowPicture<Image> {
 public:
  Ref<RectTransform> rect() const { return Get<RectTransform>(); }
  Vec2 AnchorPos() const { return Self().AnchoredPosition(); }
  void SetAnchorPos(Vec2 position) { Self().SetAnchoredPosition(position); }

  void SetImageDisplay(Sprite sprite) override;
  void SetValueText(std::string text) override;
  void MoveEffect(const ItemMove& move) override;
  void EnableEffect(float scaleValue, float time, Action<> callback) override;
  void DisableEffect(float time, Action<> callback) override;
  void FadeInEffect(float time) override;

  Ref<Label> valueText;
};

// A sprite in the world. It moves in game time, and always arrives with both effects.
class ItemShowSpriteController : public ItemShowPicture<SpriteRenderer> {
 public:
  void SetImageDisplay(Sprite sprite) override;
  void MoveEffect(const ItemMove& move) override;
};

}  // namespace Kivra::inline UI
