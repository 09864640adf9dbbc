/*
 * Places a frame and an arrow at a target and keeps both moving until they are stopped. SetTarget
 * positions them first and starts the loops second, because the bounce takes the arrow's current
 * place as its rest. Both images are moved out into the target's hierarchy, so they must be
 * brought back before this object can hide them by deactivating itself.
 */
#include "game/gameplay/tutorial/TutorialHighlight.h"

#include "engine/tween/Tweens.h"
#include "widgets/Displays.h"

namespace Kettlemoor {
namespace {

constexpr float FADE_SECONDS = 0.3f;

// Slows down towards the far end and speeds up on the way back. It repeats until killed, so the
// caller has to keep the returned tween.
Tween ThereAndBack(Owner owner, Tween there, Tween back) {
  return Tweens::NewSequence(owner)
      .Append(there.SetEase(Ease::OutQuad))
      .Append(back.SetEase(Ease::InQuad))
      .SetLoops(Tween::FOREVER);
}

}  // namespace

void TutorialHighlight::SetTarget(Ref<SceneObject> target, Vec2 offset) {
  targetTransform = std::move(target);
  arrowOffset = offset;
  // A null target is stored, but the images and running loops stay as they are.
  if (!targetTransform) return;
  if (highlightImage) PositionHighlight();
  if (arrowImage) PositionArrow();
  StartAnimations();
}

void TutorialHighlight::PositionHighlight() {
  const Ref<SceneObject> frame = highlightImage->GetObject();
  const Ref<RectTransform> target = targetTransform->Get<RectTransform>();
  if (!target) return frame->SetPosition(targetTransform->Position());

  // The anchors and position copied below are relative to the parent, so the frame needs the
  // target's parent first.
  frame->SetParent(targetTransform->Parent(), false);
  RectTransform& rect = *highlightImage->GetRect();
  rect.SetAnchors(target->AnchorMin(), target->AnchorMax());
  rect.SetPivot(target->Pivot());
  rect.SetAnchoredPosition(target->AnchoredPosition());
  rect.SetSize(target->Size());
  frame->SetLocalRotation(targetTransform->LocalRotation());
  frame->SetLocalScale(targetTransform->LocalScale());
}

void TutorialHighlight::PositionArrow() {
  const Ref<SceneObject> arrow = arrowImage->GetObject();
  // An offset of {20, 20} and a distance of {0, 240} put the arrow at {20, 260} from the target.
  const Vec2 reach = arrowOffset + arrowDistance;
  if (targetTransform->Get<RectTransform>()) {
    arrow->SetParent(targetTransform, false);
    arrow->SetAnchoredPosition(reach);
    arrow->SetLocalRotation(AngleOf(-arrowDistance));
  } else {
    arrow->SetParent(Self().Parent(), false);
    arrow->SetPosition(targetTransform->Position() + reach);
    // Turned back along the reach, so the arrow points at the target.
    arrow->SetRotation(AngleOf(-reach));
  }
}

void TutorialHighlight::StartAnimations() {
  // Otherwise the old loops would go on pulling at the same objects.
  StopAnimations();
  if (highlightImage) StartPulse();
  if (arrowImage) StartBounce();
}

void TutorialHighlight::StartPulse() {
  highlightImage->SetColor(highlightColor);
  const Ref<SceneObject> frame = highlightImage->GetObject();
  // A pulse of 1 second grows for 0.5 and shrinks for 0.5.
  const float half = pulseDuration / 2;
  pulseSequence = ThereAndBack(frame, Tweens::Scale(frame, pulseScale, half), Tweens::Scale(frame, 1.0f, half));
}

void TutorialHighlight::StartBounce() {
  const Ref<SceneObject> arrow = arrowImage->GetObject();
  const Vec2 rest = arrow->AnchoredPosition();
  // Bounces away from the target: for a distance of {0, 240} and a bounce of 20, a rest of {20,
  // 260} peaks at {20, 280}.
  const Vec2 peak = rest + Normalized(arrowDistance) * arrowBounceDistance;
  const float half = arrowBounceDuration / 2;
  arrowSequence = ThereAndBack(arrow, Tweens::AnchoredMove(arrow, peak, half), Tweens::AnchoredMove(arrow, rest, half));
}

void TutorialHighlight::StopAnimations() {
  pulseSequence.Kill();
  arrowSequence.Kill();
}

void TutorialHighlight::Hide(Action<> onComplete) {
  const Sequence fade = Tweens::NewSequence(this);
  for (const Ref<Image>& image : {highlightImage, arrowImage}) {
    // Joined rather than appended, so both images fade together.
    if (image) fade.Join(Tweens::Fade(image, 0, FADE_SECONDS));
  }
  fade.OnComplete([this, onComplete] {
    if (Self().Parent()) MoveRectsUnder(Self().Parent());
    onComplete();
  });
}

void TutorialHighlight::Withdraw() {
  StopAnimations();
  // As children of this object again, the images go inactive with it on the next line.
  MoveRectsUnder(GetObject());
  Self().SetActive(false);
}

void TutorialHighlight::MoveRectsUnder(Ref<SceneObject> parent) {
  for (const Ref<Image>& image : {highlightImage, arrowImage}) {
    if (image) image->GetObject()->SetParent(parent, false);
  }
}

Ref<SceneObject> MakeTutorialHighlight() {
  const auto highlight = AddLayer(nullptr, "TutorialHighlight")->Add<TutorialHighlight>();
  highlight->highlightImage = Named(AddImage(highlight, "ui/tutorial_frame"), "HighlightFrame");
  highlight->arrowImage = Named(AddImage(highlight, "ui/arrow", Vec2{150}), "HighlightArrow");
  highlight->arrowDistance = {0, 240};
  return highlight->GetObject();
}

}  // namespace Kettlemoor
