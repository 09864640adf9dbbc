#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/Game.h"
#include "sdk/pooling/PoolBase.h"

namespace Kettlemoor {

// A pulsing frame around an element and an arrow that bounces at it. To follow the element, both leave this object for
// the element's part of the hierarchy.
class TutorialHighlight : public PoolBase {
 public:
  void SetTarget(Ref<SceneObject> target, Vec2 offset);
  void StartAnimations();
  void Hide(Action<> onComplete = nullptr);  // Fades both out.
  void Withdraw();                           // Takes both back and deactivates, at once.

  Ref<Image> highlightImage, arrowImage;  // Optional.
  float pulseScale = 1.1f;
  float pulseDuration = 1;
  Color highlightColor = Colors::Yellow;
  Vec2 arrowDistance{0, 100};
  float arrowBounceDistance = 20;
  float arrowBounceDuration = 0.8f;

 protected:
  void OnDestroy() override { StopAnimations(); }

 private:
  void PositionHighlight();
  void PositionArrow();
  void StartPulse();
  void StartBounce();
  void StopAnimations();
  void MoveRectsUnder(Ref<SceneObject> parent);

  Ref<SceneObject> targetTransform;
  Vec2 arrowOffset{0};
  Tween pulseSequence, arrowSequence;
};

Ref<SceneObject> MakeTutorialHighlight();

}  // namespace Kettlemoor
