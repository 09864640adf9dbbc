/*
 * Turns a rest pose, the offsets of the animation tracks and a skin into a list of tinted sprites.
 * The setters edit the rest pose in bones_ and slots_, which run parallel to the bones and slots
 * of the shared data. Update only advances state_; Pose later combines its offsets with the rest
 * pose. SetAsset has to replace data_ first, as the default skin, the tracks and the rest pose are
 * all taken from it.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/render/Painter.h"

namespace Engine {

Skeleton::Skeleton(SkeletonAsset asset, std::string_view skin) : state_(asset.Data()) {
  SetAsset(std::move(asset));
  // A name that the data lacks leaves the empty skin from SetAsset, so only sprites of the default
  // skin can show.
  if (!data_->skins.empty()) SetSkin(skin.empty() ? data_->skins.front().name : skin);
}

void Skeleton::SetAsset(SkeletonAsset asset) {
  asset_ = std::move(asset);
  data_ = asset_.Data();
  // Points into data_, so the two must change together.
  defaultSkin_ = data_->FindSkin("default");
  state_.Reset(data_);
  scale = Vec2{1};
  color = {};
  // SkinName and FindSprite dereference skin_ unchecked, so it needs a skin even when none is
  // chosen.
  SetComposedSkin({});
  SetToSetupPose();
}

bool Skeleton::SetSkin(std::string_view name) {
  const Skin* skin = data_->FindSkin(name);
  // Shares ownership of the whole data while pointing at one skin inside it: nothing is copied,
  // and the data lives as long as the skin is used.
  if (skin) skin_ = {data_, skin};
  return skin != nullptr;
}

void Skeleton::SetComposedSkin(Skin skin) { skin_ = std::make_shared<Skin>(std::move(skin)); }

bool Skeleton::SetBonePosition(std::string_view bone, Vec2 position) {
  const auto index = data_->FindBone(bone);
  if (index) bones_[*index].position = position;
  return index.has_value();
}

bool Skeleton::SetBoneRotation(std::string_view bone, float degrees) {
  const auto index = data_->FindBone(bone);
  if (index) bones_[*index].rotation = degrees;
  return index.has_value();
}

bool Skeleton::SetSlotAttachment(std::string_view slot, std::string attachment) {
  const auto index = data_->FindSlot(slot);
  if (index) slots_[*index].attachment = std::move(attachment);
  return index.has_value();
}

bool Skeleton::SetSlotColor(std::string_view slot, Color slotColor) {
  const auto index = data_->FindSlot(slot);
  if (index) slots_[*index].color = slotColor;
  return index.has_value();
}

void Skeleton::SetSlotsToSetupPose() {
  slots_.clear();
  for (const auto& slot : data_->slots) slots_.push_back(slot.setup);
}

void Skeleton::SetToSetupPose() {
  bones_.clear();
  for (const auto& bone : data_->bones) bones_.push_back(bone.setup);
  SetSlotsToSetupPose();
}

const Sprite* Skeleton::FindSprite(const std::string& slot, const std::string& attachment) const {
  const Sprite* own = skin_->Find(slot, attachment);
  return own || !defaultSkin_ ? own : defaultSkin_->Find(slot, attachment);
}

const std::vector<SkeletonPart>& Skeleton::Pose() {
  state_.Apply(offsets_);

  boneTransforms_.clear();
  for (size_t i = 0; i < bones_.size(); ++i) {
    const BonePose& rest = bones_[i];
    const BonePose& moved = offsets_.bones[i];
    const auto parent = data_->bones[i].parent;
    // Parents come earlier in the list, so their transforms are ready. Only roots take `scale`;
    // children inherit it through the product. Offsets add to position and rotation but multiply
    // scale: a rest scale of 2 moved by 1.5 gives 3.
    boneTransforms_.push_back(
        (parent ? boneTransforms_[*parent] : Affine::From({}, 0, scale)) *
        Affine::From(rest.position + moved.position, rest.rotation + moved.rotation, rest.scale * moved.scale));
  }

  parts_.clear();
  for (size_t i = 0; i < slots_.size(); ++i) {
    const SkeletonData::Slot& slot = data_->slots[i];
    const PoseOffsets::Slot& keyed = offsets_.slots[i];
    const Sprite* sprite = FindSprite(slot.name, keyed.attachment ? *keyed.attachment : slots_[i].attachment);
    const Color tint = slots_[i].color * keyed.color * color;
    // Slots without a sprite are left out, so an index into parts_ is not a slot index.
    if (sprite && tint.a > 0) parts_.push_back({*sprite, boneTransforms_[slot.bone], tint, slot.outlined});
  }
  return parts_;
}

void Skeleton::Draw(Painter& painter, const Affine& transform, Color tint) {
  for (const SkeletonPart& part : Pose())
    painter.DrawSprite(part.sprite, transform * part.transform, part.color * tint);
}

}  // namespace Engine
