#pragma once

#include <memory>
#include <vector>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAsset.h"

namespace Engine {

class Painter;

// One sprite of a posed skeleton, in the skeleton's own units.
struct SkeletonPart {
  Sprite sprite;
  Affine transform;
  Color color;
  bool outlined = true;
};

// A skeleton with its skin and its animations. Unknown names are harmless: the operation gives false.
// Only time moves each frame; the pose is worked out when someone asks for it.
class Skeleton {
 public:
  // An empty skin name takes the first skin.
  explicit Skeleton(SkeletonAsset asset = {}, std::string_view skin = {});

  const SkeletonAsset& Asset() const { return asset_; }
  const SkeletonData& Data() const { return *data_; }
  // Starts afresh on other data, with empty tracks, no skin, no flip and no tint.
  void SetAsset(SkeletonAsset asset);

  AnimationState& State() { return state_; }
  const AnimationState& State() const { return state_; }
  void Update(float seconds) { state_.Update(seconds * timeScale); }

  const std::string& SkinName() const { return skin_->name; }
  bool SetSkin(std::string_view name);
  void SetComposedSkin(Skin skin);

  // Changes to the rest pose, on top of which the animations play.
  bool SetBonePosition(std::string_view bone, Vec2 position);
  bool SetBoneRotation(std::string_view bone, float degrees);
  bool SetSlotAttachment(std::string_view slot, std::string attachment);
  bool SetSlotColor(std::string_view slot, Color slotColor);
  void SetSlotsToSetupPose();
  void SetToSetupPose();

  // Back to front, with `scale` and `color` applied. Valid until the next call.
  const std::vector<SkeletonPart>& Pose();
  void Draw(Painter& painter, const Affine& transform, Color tint = {});

  Vec2 scale{1};  // Negative to flip.
  Color color;
  float timeScale = 1;

 private:
  const Sprite* FindSprite(const std::string& slot, const std::string& attachment) const;

  SkeletonAsset asset_;
  std::shared_ptr<const SkeletonData> data_;
  std::shared_ptr<const Skin> skin_;
  const Skin* defaultSkin_ = nullptr;
  AnimationState state_;
  std::vector<BonePose> bones_;
  std::vector<SlotPose> slots_;

  // Scratch space of `Pose`.
  PoseOffsets offsets_;
  std::vector<Affine> boneTransforms_;
  std::vector<SkeletonPart> parts_;
};

}  // namespace Engine
