/*
 * Holds the work that the controllers and the skin manager apply to a skeleton. `Play`,
 * `PlayCounted`, `Queue` and `SetTrackTimeScale` change nothing when called: each returns a step
 * with its arguments copied in, to be run later on a skeleton. The remaining functions work
 * directly on what they are given, except `Fade`, a routine spread over frames.
 */
#include "sdk/spine2d/SkeletonSteps.h"

#include "engine/core/Time.h"
#include "sdk/core/KivraLogger.h"

namespace Kivra::Extensions::Spine2D::SkeletonSteps {
namespace {

constexpr float FADE_SNAP = 0.05f;

constexpr std::pair<std::string_view, SortingLayer> SORTING_LAYERS[] = {
    {"Ground", SortingLayer::Ground},   {"Floor", SortingLayer::Floor},   {"Actors", SortingLayer::Actors},
    {"Effects", SortingLayer::Effects}, {"Labels", SortingLayer::Labels}, {"UI", SortingLayer::UI}};

const SkeletonAnimation* RequireAnimation(const Skeleton& skeleton, const std::string& name) {
  const SkeletonAnimation* animation = skeleton.Data().FindAnimation(name);
  if (!animation) KivraLogger::LogError(name + " is null");
  return animation;
}

const Skin* RequireSkin(const Skeleton& skeleton, const std::string& name) {
  const Skin* skin = skeleton.Data().FindSkin(name);
  if (!skin) KivraLogger::LogError("Name skin " + name + " is null");
  return skin;
}

// The callbacks go on the track entry, so they belong to this playing alone. Without a mix
// duration the entry keeps the one it came with.
void Configure(TrackEntry& entry, const Playback& playback) {
  entry.timeScale = playback.timeScale;
  if (playback.mixDuration) entry.mixDuration = *playback.mixDuration;
  entry.onStart.Add(playback.callBackStart);
  entry.onComplete.Add(playback.callBack);
}

}  // namespace

Step Play(std::string name, Playback playback) {
  return [=](Skeleton& skeleton) {
    // The name is checked before the track is touched, so an unknown one leaves the current
    // animation playing.
    if (RequireAnimation(skeleton, name)) Configure(*skeleton.State().SetAnimation(0, name, playback.loop), playback);
  };
}

Step PlayCounted(std::string name, int loopCount, float timeScale, Action<> callBack, Action<> callBackStart) {
  // With a `loopCount` of 3, the first two cycles take `left` to 2 and 1, and the third calls
  // `callBack`. A count of 1 or less calls it from the first cycle.
  const auto count = [callBack, left = loopCount]() mutable {
    if (left > 1)
      --left;
    else
      callBack();
  };
  return Play(std::move(name), {true, timeScale, count, std::move(callBackStart)});
}

Step Queue(std::string name, int track, Playback playback) {
  return [=](Skeleton& skeleton) {
    if (const auto entry = skeleton.State().AddAnimation(track, name, playback.loop)) Configure(*entry, playback);
  };
}

Step SetTrackTimeScale(int track, float timeScale) {
  return [=](Skeleton& skeleton) {
    if (const auto entry = skeleton.State().Current(track)) entry->timeScale = timeScale;
  };
}

bool HasAnimation(const SkeletonRef& skeleton, const std::string& name) {
  return skeleton && skeleton->Data().FindAnimation(name);
}

float DurationOf(const SkeletonRef& skeleton, const std::string& name) {
  const SkeletonAnimation* animation = skeleton ? RequireAnimation(*skeleton, name) : nullptr;
  return animation ? animation->duration : 0;
}

void ClearAddedTracks(Skeleton& skeleton) {
  for (int track = skeleton.State().TrackCount() - 1; track > 0; --track) skeleton.State().ClearTrack(track);
}

void ComposeSkin(Skeleton& skeleton, const Names& skins) {
  if (skins.empty()) return;
  // The mix bears the first name in the list, whether or not that skin is found.
  Skin composed{.name = skins.front()};
  for (const std::string& name : skins) {
    if (const Skin* skin = RequireSkin(skeleton, name)) composed.Add(*skin);
  }
  skeleton.SetComposedSkin(std::move(composed));
  skeleton.SetSlotsToSetupPose();
}

void SwapData(Skeleton& skeleton, const SkeletonAsset& asset, const Names& skins) {
  if (skins.empty()) return;
  // The asset must be set before the lookup, which searches the skeleton's current data.
  skeleton.SetAsset(asset);
  if (RequireSkin(skeleton, skins.front())) skeleton.SetSkin(skins.front());
}

void SetSlotColors(Skeleton& skeleton, const Names& slots, Color color) {
  for (const std::string& slot : slots) {
    if (!skeleton.SetSlotColor(slot, color)) KivraLogger::LogError("Slot " + slot + " was not found");
  }
}

void SetSortingLayer(Renderer& renderer, std::string_view name) {
  for (const auto& [known, layer] : SORTING_LAYERS) {
    if (known == name) renderer.sortingLayer = layer;
  }
}

// At speed 2 and a frame time of 0.02, alpha 1 heading for 0 goes to 0.96, then 0.9216, so the gap
// only shrinks. The snap makes alpha equal to the target, which ends the loop on the next frame.
// `subject` is asked again after each wait, because the skeleton may be gone by then.
Routine Fade(std::function<Skeleton*()> subject, float target, float speed, Action<> callBack) {
  for (Skeleton* skeleton = subject(); skeleton && skeleton->color.a != target; skeleton = subject()) {
    float& alpha = skeleton->color.a;
    alpha = Lerp(alpha, target, speed * Time::Delta());
    if (std::abs(alpha - target) <= FADE_SNAP) {
      alpha = target;
      callBack();
    }
    co_await NextFrame{};
  }
}

}  // namespace Kivra::Extensions::Spine2D::SkeletonSteps
