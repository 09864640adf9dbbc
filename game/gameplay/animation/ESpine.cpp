/*
 * Gives one interface to a skeleton that is held by either a SkeletonGraphic or a SkeletonRenderer
 * on the same object. The component is looked up on first need, so animations and skins can be set
 * before OnCreate has run. Playback by name or by index meets in Play, which starts the entry on a
 * track; an index is a position in allAnimationItems, which is read from the skeleton data. While
 * there is no skeleton, setters do nothing and queries return a neutral value.
 */
#include "game/gameplay/animation/ESpine.h"

#include "engine/platform/Log.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonRenderer.h"

namespace Kettlemoor::GamePlay {

void ESpine::AnimationItem::Play() const {
  if (control && !name.empty()) control->PlayAnimation(name);
}

void ESpine::OnCreate() {
  EnsureInitialized();
  if (!IsValid()) return Log::Error("ESpine on {} needs a SkeletonGraphic or a SkeletonRenderer component!", Name());
  // A skin already picked by name through SetSkin is kept; otherwise the combined skin is built
  // from the groups.
  if (!dressed_) UpdateSkin();
}

void ESpine::EnsureInitialized() {
  if (IsValid()) return;
  _skeletonGraphic = Get<SkeletonGraphic>();
  _skeletonAnimation = Get<SkeletonRenderer>();
  // A list that is already filled is left alone. AutoFindAnimations calls back into this method,
  // but the skeleton is valid by then, so the inner call returns at once.
  if (IsValid() && allAnimationItems.empty()) AutoFindAnimations();
}

Skeleton* ESpine::GetSkeleton() const {
  // The graphic wins when the object has both components.
  if (_skeletonGraphic) return &_skeletonGraphic->skeleton;
  return _skeletonAnimation ? &_skeletonAnimation->skeleton : nullptr;
}

bool ESpine::IsUsingGraphic() const { return static_cast<bool>(_skeletonGraphic); }

bool ESpine::IsUsingAnimation() const { return static_cast<bool>(_skeletonAnimation); }

SkeletonAsset ESpine::SkeletonDataAsset() const { return IsValid() ? GetSkeleton()->Asset() : SkeletonAsset{}; }

void ESpine::SetSkeletonDataAsset(const SkeletonAsset& asset) {
  if (!asset) return;
  EnsureInitialized();
  if (!IsValid()) return Log::Warning("ESpine: Cannot set skeleton data asset - component not properly initialized");

  // Read before the asset is swapped, so that the animation on track 0 can be started again
  // afterwards. It restarts by name from its beginning, with its loop flag and time scale but
  // without its callback; other tracks are not restored.
  const auto playing = Current(0);
  GetSkeleton()->SetAsset(asset);
  // Indexes follow the order of the new data, so the same index may now mean another animation.
  // The skin groups are not searched again: UpdateSkin looks up their existing names in the new
  // data and skips those it lacks.
  AutoFindAnimations();
  UpdateSkin();
  if (playing) PlayAnimation(playing->Animation().name, playing->loop, playing->timeScale);
}

// An id out of range gives an empty name. The view points into the list, so it must not be kept
// across a refill.
std::string_view ESpine::NameOf(int id) const {
  if (id < 0 || id >= std::ssize(allAnimationItems)) return {};
  return allAnimationItems[id].name;
}

std::shared_ptr<TrackEntry> ESpine::Current(int trackIndex) const {
  return IsValid() ? GetSkeleton()->State().Current(trackIndex) : nullptr;
}

std::shared_ptr<TrackEntry> ESpine::Play(int trackIndex, std::string_view name, bool loop, float timeScale,
                                         Action<> callback) {
  EnsureInitialized();
  auto entry = IsValid() ? GetSkeleton()->State().SetAnimation(trackIndex, name, loop) : nullptr;
  if (!entry) return nullptr;
  entry->timeScale = timeScale;
  // The callback is for one-shots; for a looping animation it is dropped and never runs.
  if (!loop) entry->onComplete.Add(std::move(callback));
  return entry;
}

void ESpine::PlayAnimation(std::string_view name, bool loop, float timeScale, Action<> callback) {
  Play(0, name, loop, timeScale, std::move(callback));
}

void ESpine::PlayAnimation(int trackIndex, std::string_view name, bool loop, float timeScale, Action<> callback) {
  Play(trackIndex, name, loop, timeScale, std::move(callback));
}

void ESpine::PlayAnimation(int id, bool isLoop, float timeScale, Action<> callback) {
  // Must come before NameOf, which reads the list that this fills. Play's own call would be too
  // late, since its arguments are worked out first.
  EnsureInitialized();
  Play(0, NameOf(id), isLoop, timeScale, std::move(callback));
}

void ESpine::AddAnimation(std::string_view name, bool loop, float timeScale, float delay) {
  AddAnimation(0, name, loop, timeScale, delay);
}

void ESpine::AddAnimation(int trackIndex, std::string_view name, bool loop, float timeScale, float delay) {
  if (!IsValid()) return;
  if (const auto entry = GetSkeleton()->State().AddAnimation(trackIndex, name, loop, delay))
    entry->timeScale = timeScale;
}

void ESpine::MixAnimation(std::string_view name, int trackIndex, float alpha, bool loop, float timeScale,
                          Action<> callback) {
  // Track 0 carries the base animation that the others are added onto, so it cannot be a mix layer
  // itself.
  if (trackIndex == 0) return;
  if (const auto entry = Play(trackIndex, name, loop, timeScale, std::move(callback))) {
    entry->alpha = alpha;
    entry->blend = MixBlend::Add;
  }
}

void ESpine::MixAnimation(int id, int trackIndex, float alpha, bool loop, float timeScale, Action<> callback) {
  MixAnimation(NameOf(id), trackIndex, alpha, loop, timeScale, std::move(callback));
}

void ESpine::SetTrackAlpha(int trackIndex, float alpha) {
  if (const auto entry = Current(trackIndex)) entry->alpha = alpha;
}

void ESpine::ClearTrack(int trackIndex) {
  if (IsValid()) GetSkeleton()->State().ClearTrack(trackIndex);
}

void ESpine::StopAnimation() {
  if (IsValid()) GetSkeleton()->State().ClearTracks();
}

float ESpine::GetTimeScale() const { return IsValid() ? GetSkeleton()->State().timeScale : 1; }

void ESpine::SetTimeScale(float timeScale) {
  if (IsValid()) GetSkeleton()->State().timeScale = timeScale;
}

// Finds the animation on track 0 by name in the list. The result is -1 both when nothing is on the
// track and when the list has no such name.
int ESpine::GetCurrentAnimationID() const {
  const auto entry = Current(0);
  if (!entry) return -1;
  const auto item = std::ranges::find(allAnimationItems, entry->Animation().name, &AnimationItem::name);
  return item == allAnimationItems.end() ? -1 : static_cast<int>(item - allAnimationItems.begin());
}

std::optional<std::string> ESpine::GetCurrentAnimationName(int trackIndex) const {
  const auto entry = Current(trackIndex);
  return entry ? std::optional(entry->Animation().name) : std::nullopt;
}

bool ESpine::IsAnimationPlaying(std::string_view name, int trackIndex) const {
  const auto entry = Current(trackIndex);
  // A one-shot can still be the current entry after it has ended, so it counts only until it is
  // complete, while a loop counts as long as it is on the track.
  return entry && entry->Animation().name == name && (entry->loop || !entry->IsComplete());
}

bool ESpine::IsAnimationPlaying(int index, int trackIndex) const {
  return IsAnimationPlaying(NameOf(index), trackIndex);
}

bool ESpine::IsAnimationLooping(std::string_view name, int trackIndex) const {
  const auto entry = Current(trackIndex);
  return entry && entry->Animation().name == name && entry->loop;
}

float ESpine::GetAnimationDuration(int index) const { return GetAnimationDuration(NameOf(index)); }

float ESpine::GetAnimationDuration(std::string_view name) const {
  const SkeletonAnimation* animation = IsValid() ? GetSkeleton()->Data().FindAnimation(name) : nullptr;
  // An unknown name gives 0, the same as an animation without length.
  return animation ? animation->duration : 0;
}

std::map<std::string, float> ESpine::GetAllAnimationDurations() const {
  std::map<std::string, float> durations;
  if (!IsValid()) return durations;
  for (const SkeletonAnimation& each : GetSkeleton()->Data().animations) durations[each.name] = each.duration;
  return durations;
}

void ESpine::UpdateAnimationDurationsInItems() {
  for (AnimationItem& item : allAnimationItems) item.duration = GetAnimationDuration(item.name);
}

void ESpine::AutoFindAnimations() {
  EnsureInitialized();
  if (!IsValid()) return;
  // Cleared only once there is a skeleton to read from, so a failed lookup keeps the old list.
  allAnimationItems.clear();
  for (const SkeletonAnimation& each : GetSkeleton()->Data().animations)
    allAnimationItems.push_back({this, each.name, each.duration});
}

void ESpine::FlipX(bool flip) {
  // Sets the scale to exactly 1 or -1, so any other horizontal scale is lost: 2 becomes -1 when
  // flipped and 1 when flipped back.
  if (IsValid()) GetSkeleton()->scale.x = flip ? -1 : 1;
}

void ESpine::FlipY(bool flip) {
  if (IsValid()) GetSkeleton()->scale.y = flip ? -1 : 1;
}

bool ESpine::IsFlippedX() const { return IsValid() && GetSkeleton()->scale.x < 0; }

void ESpine::SetColor(Color color) {
  // Replaces the alpha as well, so an earlier SetAlpha has to be repeated after this.
  if (IsValid()) GetSkeleton()->color = color;
}

void ESpine::SetAlpha(float alpha) {
  if (IsValid()) GetSkeleton()->color.a = alpha;
}

void ESpine::SetBonePosition(std::string_view boneName, Vec2 position) {
  if (IsValid()) GetSkeleton()->SetBonePosition(boneName, position);
}

void ESpine::SetBoneRotation(std::string_view boneName, float rotation) {
  if (IsValid()) GetSkeleton()->SetBoneRotation(boneName, rotation);
}

void ESpine::SetSlotAttachment(std::string_view slotName, std::string attachmentName) {
  if (IsValid()) GetSkeleton()->SetSlotAttachment(slotName, std::move(attachmentName));
}

}  // namespace Kettlemoor::GamePlay
