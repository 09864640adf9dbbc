#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Pointers.h"
#include "game/Game.h"

namespace Kettlemoor {

// A button's press effect: it grows a little, clicks, and calls a vibration hook.
class ButtonScaler : public Component, public PointerHandler {
 public:
  static Action<>& OnAudioAction();
  static Action<>& OnVibrationAction();

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;

  void OnValidate();  // For authoring: fills in the two scales from the object's own.

  Vec2 startScale{0};
  Vec2 endScale{1};
  bool useScaleEffect = true;
  bool useAudio = true;
  bool useVibration = true;

 private:
  void ScaleTo(Vec2 scale, float seconds);

  Tween scaling_;
};

// Gives the effect to every button on and beneath `root` that has none yet, and hands `root` back. The panel table does
// this for whole popups, so only entries that are made later need it.
Ref<SceneObject> WithPressEffects(Ref<SceneObject> root);

}  // namespace Kettlemoor
