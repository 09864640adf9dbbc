#pragma once

#include <boost/describe/enum.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "game/Game.h"

namespace Engine {
class SkeletonGraphic;
class SkeletonRenderer;
}  // namespace Engine

namespace Kettlemoor::GamePlay {

enum class TypeSkin { none };
BOOST_DESCRIBE_ENUM(TypeSkin, none)

// The game's way into the `SkeletonGraphic` or else the `SkeletonRenderer` on the same object. Whatever is missing
// (the skeleton, an animation, a bone), an operation does nothing and a query gives its neutral answer.
//
// Waking and swapping the data both undress the skeleton: follow them with `SetSkin`.
class ESpine : public Component {
 public:
  // An entry of the animation list. Its index is the animation's id.
  struct AnimationItem {
    void Play() const;

    Ref<ESpine> control;
    std::string name;
    float duration = 0;
  };

  // A group of skin parts, of which the chosen ones are worn.
  struct Item {
    Item(Ref<ESpine> owner, TypeSkin type, std::vector<std::string> items);

    int Max() const { return static_cast<int>(items.size()) - 1; }
    void ResetID();
    void ChangeSkin() const;

    Ref<ESpine> eSpine;
    std::vector<int> activeIds;
    TypeSkin type;
    std::vector<std::string> items;
    std::vector<std::string> slots;
  };

  void EnsureInitialized();
  Skeleton* GetSkeleton() const;
  bool IsUsingGraphic() const;
  bool IsUsingAnimation() const;
  bool IsValid() const { return GetSkeleton() != nullptr; }
  SkeletonAsset SkeletonDataAsset() const;
  void SetSkeletonDataAsset(const SkeletonAsset& asset);  // The animation plays on if the new data has its name.

  // Playing, on track 0 unless one is named. A looping animation never calls back.
  void PlayAnimation(std::string_view name, bool loop = true, float timeScale = 1, Action<> callback = {});
  void PlayAnimation(int trackIndex, std::string_view name, bool loop, float timeScale, Action<> callback = {});
  void PlayAnimation(int id, bool isLoop = true, float timeScale = 1, Action<> callback = {});
  template <class E>
    requires std::is_enum_v<E>
  void PlayAnimation(E id, bool isLoop = true, float timeScale = 1, Action<> callback = {}) {
    PlayAnimation(static_cast<int>(id), isLoop, timeScale, std::move(callback));
  }
  void AddAnimation(std::string_view name, bool loop, float timeScale = 1, float delay = 0);
  void AddAnimation(int trackIndex, std::string_view name, bool loop, float timeScale = 1, float delay = 0);

  // Adds an animation on top of the lower tracks, so track 0 is refused.
  void MixAnimation(std::string_view name, int trackIndex, float alpha, bool loop, float timeScale = 1,
                    Action<> callback = {});
  void MixAnimation(int id, int trackIndex, float alpha, bool loop, float timeScale = 1, Action<> callback = {});
  template <class E>
    requires std::is_enum_v<E>
  void MixAnimation(E id, int trackIndex, float alpha, bool loop, float timeScale = 1, Action<> callback = {}) {
    MixAnimation(static_cast<int>(id), trackIndex, alpha, loop, timeScale, std::move(callback));
  }
  void SetTrackAlpha(int trackIndex, float alpha);

  void ClearTrack(int trackIndex);
  void StopAnimation();
  float GetTimeScale() const;
  void SetTimeScale(float timeScale);
  void PauseAnimation() { SetTimeScale(0); }
  void ResumeAnimation() { SetTimeScale(1); }

  // Queries.
  int GetCurrentAnimationID() const;  // -1 for none.
  std::optional<std::string> GetCurrentAnimationName(int trackIndex = 0) const;
  bool IsAnimationPlaying(int trackIndex) const { return Current(trackIndex) != nullptr; }
  bool IsAnimationPlaying(std::string_view name, int trackIndex = 0) const;
  bool IsAnimationPlaying(int index, int trackIndex) const;
  bool IsAnimationLooping(std::string_view name, int trackIndex = 0) const;
  float GetAnimationDuration(int index) const;
  float GetAnimationDuration(std::string_view name) const;
  std::map<std::string, float> GetAllAnimationDurations() const;
  void UpdateAnimationDurationsInItems();
  void AutoFindAnimations();

  // Whole skins.
  void SetSkin(std::string_view skinName, bool resetSlots = true);
  template <class E>
    requires std::is_enum_v<E>
  void SetSkin(E skin) {
    SetSkin(ToText(skin));
  }

  // The skin composed from the groups.
  void Equip(TypeSkin type, int id);
  void Unequip(TypeSkin type);
  void UnequipSkin(TypeSkin type, int id);
  void RemoveAllSkins();
  void RandomSkins();
  std::vector<std::vector<int>> GetAllSkins() const;
  void SetSkins(const std::vector<std::vector<int>>& lists);
  std::vector<int> GetSkinIds(TypeSkin type) const;
  bool HasSkin(std::string_view skinName) const;
  void UpdateSkin();
  void AutoFindSkins();

  // Appearance.
  void FlipX(bool flip);
  void FlipY(bool flip);
  bool IsFlippedX() const;
  void SetColor(Color color);
  void SetAlpha(float alpha);
  void SetBonePosition(std::string_view boneName, Vec2 position);
  void SetBoneRotation(std::string_view boneName, float rotation);
  void SetSlotAttachment(std::string_view slotName, std::string attachmentName);

  std::vector<Item> skins;
  std::vector<AnimationItem> allAnimationItems;  // Left empty, it becomes all of the skeleton's, in their order.

 protected:
  void OnCreate() override;

 private:
  std::string_view NameOf(int id) const;  // Empty for an id outside the list.
  std::shared_ptr<TrackEntry> Current(int trackIndex) const;
  std::shared_ptr<TrackEntry> Play(int trackIndex, std::string_view name, bool loop, float timeScale,
                                   Action<> callback);

  Ref<SkeletonGraphic> _skeletonGraphic;
  Ref<SkeletonRenderer> _skeletonAnimation;
  bool dressed_ = false;  // By name, which a late waking must not undo.
};

}  // namespace Kettlemoor::GamePlay
