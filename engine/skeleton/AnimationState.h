#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/skeleton/SkeletonData.h"

namespace Engine {

enum class MixBlend { Replace, Add };

// One playing of an animation on a track.
class TrackEntry {
 public:
  static constexpr float DEFAULT_MIX = 0.12f;

  TrackEntry(std::shared_ptr<const SkeletonAnimation> animation, bool loop)
      : loop(loop), animation_(std::move(animation)) {}

  const SkeletonAnimation& Animation() const { return *animation_; }
  bool IsComplete() const;      // It has played through at least once.
  float AnimationTime() const;  // Where in the animation it is.

  bool loop;
  float timeScale = 1;
  float trackTime = 0;
  float alpha = 1;
  MixBlend blend = MixBlend::Replace;
  float mixDuration = DEFAULT_MIX;  // The cross-fade from what the track played before.

  Event<> onStart;     // In the first update that plays it.
  Event<> onComplete;  // At the end of each cycle; never once the entry has been replaced.

 private:
  friend class AnimationState;

  std::shared_ptr<const SkeletonAnimation> animation_;
  std::shared_ptr<TrackEntry> mixingFrom_;
  float mixTime_ = 0;
  float delay_ = 0;
  bool started_ = false;
  bool finished_ = false;
};

// How far the animations move each bone and slot from where the skeleton has it.
struct PoseOffsets {
  struct Slot {
    const std::string* attachment = nullptr;  // Null leaves the skeleton's own.
    Color color;
  };

  std::vector<BonePose> bones;
  std::vector<Slot> slots;
};

// The animations that play on one skeleton, on numbered tracks; higher tracks play over lower ones. Listeners may call
// back into it. An unknown animation or a negative track changes nothing and gives no entry.
class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

  // Replaces what the track plays and what is queued on it.
  std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
  // Follows the track's last entry: `delay` seconds after that began, or for 0 or less when it next completes.
  std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
  std::shared_ptr<TrackEntry> Current(int track) const;
  int TrackCount() const { return static_cast<int>(tracks_.size()); }
  void ClearTrack(int track);
  void ClearTracks() { tracks_.clear(); }

  // Empties the tracks, for another skeleton. Listeners of `onEvent` stay.
  void Reset(std::shared_ptr<const SkeletonData> data);
  void Update(float seconds);
  void Apply(PoseOffsets& pose) const;

  float timeScale = 1;
  Event<const TrackEntry&, const std::string&> onEvent;

 private:
  struct Track {
    std::shared_ptr<TrackEntry> current;
    std::deque<std::shared_ptr<TrackEntry>> queue;
  };

  std::shared_ptr<TrackEntry> NewEntry(int track, std::string_view name, bool loop);
  static void Begin(Track& track, std::shared_ptr<TrackEntry> entry);
  static void AdvanceMix(TrackEntry& entry, float seconds);
  static void ApplyMixed(const TrackEntry& entry, PoseOffsets& pose);
  void UpdateTrack(int track, float seconds);
  void RaiseEvents(int track, const std::shared_ptr<TrackEntry>& entry, float from, float to);

  std::shared_ptr<const SkeletonData> data_;
  std::vector<Track> tracks_;
};

}  // namespace Engine
