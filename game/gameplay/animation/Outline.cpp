/*
 * Draws an outline by keeping a slightly larger copy of the object's skeleton as a child and
 * giving that copy a coloured edge of changing width. The clone is made once, on the first
 * showing, and afterwards only switched on and off. `CheckSkeletonAsset` copies the skeleton again
 * when the data or skin differs, and the late update carries over scale and track 0's animation.
 */
#include "game/gameplay/animation/Outline.h"

#include "engine/skeleton/SkeletonRenderer.h"
#include "engine/tween/Tweens.h"

namespace Kettlemoor::GamePlay {
namespace {

constexpr Vec2 CLONE_OFFSET{0, -0.03f};
constexpr float CLONE_SCALE = 1.03f;
constexpr float MATERIAL_DELAY = 0.1f;
constexpr float PULSE_SECONDS = 2;
constexpr float PULSE_NARROWEST = 0.6f;

}  // namespace

void Outline::OnStart() {
  if (outline) CreateOutlineClone();
}

void Outline::SetOutline(bool visible) {
  outline = visible;
  if (visible) CreateOutlineClone();
  if (_outlineObj) _outlineObj->SetActive(visible);
  CheckSkeletonAsset();
}

void Outline::SetOutlineColor(bool visible, Color color) {
  SetOutline(visible);
  // Comes after the visibility, as this overload recolours only an active clone.
  SetOutlineColor(color);
}

void Outline::SetOutlineColor(Color color) {
  outlineColor = color;
  // Until the delayed `ApplyOutlineMaterial` has run, the clone has no outline to recolour; the
  // stored `outlineColor` is picked up there.
  if (_skeletonAnimation && _skeletonAnimation->outline && _outlineObj->IsActiveSelf())
    _skeletonAnimation->outline->color = color;
}

void Outline::CheckSkeletonAsset() {
  if (!_skeletonAnimation || !_skeletonAnimationSource) return;
  const Skeleton& clone = _skeletonAnimation->skeleton;
  const Skeleton& source = _skeletonAnimationSource->skeleton;
  if (clone.Asset() != source.Asset() || clone.SkinName() != source.SkinName()) CopySourceSkeleton();
}

void Outline::CreateOutlineClone() {
  if (_outlineObj) return;
  _outlineObj = SceneObject::Create("Outline", GetObject(), CLONE_OFFSET);
  _outlineObj->SetLocalScale(CLONE_SCALE);
  _skeletonAnimationSource = Get<SkeletonRenderer>();
  if (!_skeletonAnimationSource) return;

  Self().GetOrAdd<SortingGroup>();  // Standing lower, the clone would otherwise be drawn in front.
  _skeletonAnimation = _outlineObj->Add<SkeletonRenderer>();
  _skeletonAnimation->bounds = _skeletonAnimationSource->bounds;
  _skeletonAnimation->sortingLayer = _skeletonAnimationSource->sortingLayer;
  _skeletonAnimation->sortingOrder = -1;
  CopySourceSkeleton();
  Tweens::DelayedCall(_skeletonAnimation, MATERIAL_DELAY, {this, &Outline::ApplyOutlineMaterial});
}

void Outline::CopySourceSkeleton() {
  Skeleton& clone = _skeletonAnimation->skeleton;
  clone = _skeletonAnimationSource->skeleton;
  // The fresh state has no track, so the next `SyncAnimationWithSource` starts the animation and
  // sets its time.
  clone.State() = AnimationState(clone.Asset().Data());  // A copied state would share the source's entries.
}

void Outline::ApplyOutlineMaterial() {
  if (!outlineMaterial) return;
  const Ref<SkeletonRenderer> clone = _skeletonAnimation;
  // With the defaults, 5 * 0.018 gives 0.09 at the widest and 0.6 of that, 0.054, at the
  // narrowest. The yoyo takes 2 seconds each way.
  const float widest = outlineWidth * outlineMaterial->unitsPerWidth;
  clone->outline = {outlineColor, widest * PULSE_NARROWEST, true};
  Tweens::Value(clone, clone->outline->width, widest, PULSE_SECONDS,
                [clone](float width) { clone->outline->width = width; })
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::FOREVER, LoopType::Yoyo);
}

void Outline::SyncAnimationWithSource() {
  if (!outline || !_skeletonAnimation || !_skeletonAnimationSource || !_outlineObj->IsActiveSelf()) return;
  const Skeleton& source = _skeletonAnimationSource->skeleton;
  const auto leading = source.State().Current(0);
  if (!leading) return;

  Skeleton& clone = _skeletonAnimation->skeleton;
  clone.scale = source.scale;
  auto following = clone.State().Current(0);
  // Compared by name, so that an animation already running isn't set anew each frame; only its
  // speed and time are then matched.
  if (!following || following->Animation().name != leading->Animation().name)
    following = clone.State().SetAnimation(0, leading->Animation().name, leading->loop);
  if (!following) return;
  following->timeScale = leading->timeScale;
  following->trackTime = leading->trackTime;
}

}  // namespace Kettlemoor::GamePlay
