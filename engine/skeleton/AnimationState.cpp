/*
 * Plays skeleton animations on numbered tracks and turns them into a pose. `Update` moves each
 * track's current entry on, raises its notices and starts the next queued entry when its turn
 * comes; `Apply` samples the entries without advancing them. A replaced entry stays linked behind
 * its successor, so a chain of entries can fade into one another. Handlers may change the tracks
 * in the middle of an update.
 */
#include "engine/skeleton/AnimationState.h"

namespace Engine {
namespace {

// Lets an animation of a whole number of frames end on that frame despite rounding.
constexpr float TIME_TOLERANCE = 1e-4f;

// Eases the way from one key to the next. At t = 0.5, `In` gives 0.25 and `Out` 0.75; `Step` stays
// at 0, which holds the earlier key until the next is reached.
float Shape(KeyCurve curve, float t) {
  switch (curve) {
    case KeyCurve::Smooth:
      return t * t * (3 - 2 * t);
    case KeyCurve::Linear:
      return t;
    case KeyCurve::In:
      return t * t;
    case KeyCurve::Out:
      return t * (2 - t);
    case KeyCurve::Step:
      break;
  }
  return 0;
}

// A key exactly at `time` counts as reached. Keys must be sorted by time.
template <class T>
auto KeyAfter(const std::vector<Keyframe<T>>& keys, float time) {
  return std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
}

// Needs at least one key. Times outside the keys take the nearest end's value; between keys the
// divisor is above zero, because `next` is later than `time` and `key` is not.
template <class T>
T Sample(const std::vector<Keyframe<T>>& keys, float time) {
  const auto next = KeyAfter(keys, time);
  if (next == keys.begin()) return next->value;
  const Keyframe<T>& key = next[-1];
  if (next == keys.end()) return key.value;
  return LerpUnclamped(key.value, next->value, Shape(key.curve, (time - key.time) / (next->time - key.time)));
}

// With `Add` the sample's distance from neutral is put on top; otherwise the value moves towards
// the sample. From 10 with a sample of 20 and alpha 0.5, the result is 15, or 20 with `Add` and a
// neutral of 0.
template <class T>
void Blend(T& value, const std::vector<Keyframe<T>>& keys, const T& neutral, const TrackEntry& entry) {
  if (keys.empty()) return;
  const T& from = entry.blend == MixBlend::Add ? neutral : value;
  value = value + (Sample(keys, entry.AnimationTime()) - from) * entry.alpha;
}

void ApplyEntry(const TrackEntry& entry, PoseOffsets& pose) {
  for (const auto& keys : entry.Animation().bones) {
    BonePose& bone = pose.bones[keys.bone];
    Blend(bone.position, keys.translate, Vec2{0}, entry);
    Blend(bone.rotation, keys.rotate, 0.0f, entry);
    Blend(bone.scale, keys.scale, Vec2{1}, entry);
  }
  for (const auto& keys : entry.Animation().slots) {
    PoseOffsets::Slot& slot = pose.slots[keys.slot];
    Blend(slot.color, keys.color, Color{}, entry);
    const auto next = KeyAfter(keys.attachment, entry.AnimationTime());
    // Attachments switch whole at any alpha above zero. The pose points into the animation's keys,
    // so that data must outlive it.
    if (next != keys.attachment.begin() && entry.alpha > 0) slot.attachment = &next[-1].value;
  }
}

void CrossFade(const PoseOffsets& from, PoseOffsets& to, float t) {
  for (size_t i = 0; i < to.bones.size(); ++i) {
    BonePose& bone = to.bones[i];
    bone.position = Lerp(from.bones[i].position, bone.position, t);
    // Turns the short way round: from 350 to 10 at t = 0.25, the remainder is 20 and the result
    // -5, the same angle as 355.
    bone.rotation -= std::remainder(bone.rotation - from.bones[i].rotation, 360.0f) * (1 - t);
    bone.scale = Lerp(from.bones[i].scale, bone.scale, t);
  }
  for (size_t i = 0; i < to.slots.size(); ++i) to.slots[i].color = Lerp(from.slots[i].color, to.slots[i].color, t);
}

int CyclesIn(float time, float duration) { return duration > 0 ? FloorToInt((time + TIME_TOLERANCE) / duration) : 0; }

}  // namespace

bool TrackEntry::IsComplete() const { return trackTime + TIME_TOLERANCE >= animation_->duration; }

float TrackEntry::AnimationTime() const {
  const float duration = animation_->duration;
  return loop && duration > 0 ? std::fmod(trackTime, duration) : std::min(trackTime, duration);
}

std::shared_ptr<TrackEntry> AnimationState::NewEntry(int track, std::string_view name, bool loop) {
  const SkeletonAnimation* animation = data_->FindAnimation(name);
  if (!animation || track < 0) return nullptr;
  if (track >= TrackCount()) tracks_.resize(track + 1);
  // Shares ownership of the whole skeleton data, so an entry stays usable after `Reset` swaps the
  // data.
  return std::make_shared<TrackEntry>(std::shared_ptr<const SkeletonAnimation>(data_, animation), loop);
}

void AnimationState::Begin(Track& track, std::shared_ptr<TrackEntry> entry) {
  // An entry that was never seen is nothing to fade from.
  if (track.current) entry->mixingFrom_ = track.current->started_ ? track.current : track.current->mixingFrom_;
  // A queued entry's delay was measured on its predecessor and must not be waited out again.
  entry->delay_ = 0;
  track.current = std::move(entry);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  auto entry = NewEntry(track, name, loop);
  if (!entry) return nullptr;
  tracks_[track].queue.clear();
  Begin(tracks_[track], entry);
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  auto entry = NewEntry(track, name, loop);
  if (!entry) return nullptr;
  entry->delay_ = delay;
  if (tracks_[track].current) {
    tracks_[track].queue.push_back(entry);
  } else {
    tracks_[track].current = entry;
  }
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::Current(int track) const {
  return track >= 0 && track < TrackCount() ? tracks_[track].current : nullptr;
}

void AnimationState::ClearTrack(int track) {
  if (Current(track)) tracks_[track] = {};
}

void AnimationState::Reset(std::shared_ptr<const SkeletonData> data) {
  ClearTracks();
  data_ = std::move(data);
  timeScale = 1;
}

void AnimationState::Update(float seconds) {
  for (int track = 0; track < TrackCount(); ++track) UpdateTrack(track, seconds * timeScale);
}

void AnimationState::AdvanceMix(TrackEntry& entry, float seconds) {
  if (!entry.mixingFrom_) return;
  entry.mixTime_ += seconds;
  if (entry.mixTime_ >= entry.mixDuration) return entry.mixingFrom_.reset();
  entry.mixingFrom_->trackTime += seconds * entry.mixingFrom_->timeScale;
  AdvanceMix(*entry.mixingFrom_, seconds);
}

// Any notice may replace the entry, so each is followed by a look at the track.
void AnimationState::UpdateTrack(int track, float seconds) {
  const std::shared_ptr<TrackEntry> entry = Current(track);
  if (!entry || (entry->delay_ -= seconds) > 0) return;
  const bool starting = !std::exchange(entry->started_, true);
  if (starting) entry->onStart();
  if (Current(track) != entry) return;

  const float before = entry->trackTime;
  const float duration = entry->Animation().duration;
  entry->trackTime = std::max(0.0f, before + seconds * entry->timeScale);
  AdvanceMix(*entry, seconds);
  // The range excludes its start, so a first update begins just below zero to catch an event at
  // time 0.
  RaiseEvents(track, entry, starting ? -TIME_TOLERANCE : before, entry->trackTime);
  if (Current(track) != entry) return;

  const bool completed = entry->loop ? CyclesIn(entry->trackTime, duration) > CyclesIn(before, duration)
                                     : entry->IsComplete() && !std::exchange(entry->finished_, true);
  if (completed) entry->onComplete();
  if (Current(track) != entry || tracks_[track].queue.empty()) return;

  const std::shared_ptr<TrackEntry> next = tracks_[track].queue.front();
  // A positive delay is a time on the current entry; otherwise the next one waits for completion.
  // `finished_` lets one queued after the end start at the next update.
  if (next->delay_ > 0 ? entry->trackTime >= next->delay_ : completed || entry->finished_) {
    tracks_[track].queue.pop_front();
    Begin(tracks_[track], next);
  }
}

void AnimationState::RaiseEvents(int track, const std::shared_ptr<TrackEntry>& entry, float from, float to) {
  const SkeletonAnimation& animation = entry->Animation();
  if (animation.events.empty()) return;
  const int lastCycle = entry->loop ? CyclesIn(to, animation.duration) : 0;
  // The cycle before the last is included because a step can cross the seam: with duration 1 and a
  // step from 0.9 to 1.2, events at 0.95 and 0.1 match as 0.95 and 1.1.
  for (int cycle = std::max(0, lastCycle - 1); cycle <= lastCycle; ++cycle) {
    for (const auto& event : animation.events) {
      const float time = event.time + static_cast<float>(cycle) * animation.duration;
      if (time > from && time <= to && Current(track) == entry) onEvent(*entry, event.value);
    }
  }
}

void AnimationState::ApplyMixed(const TrackEntry& entry, PoseOffsets& pose) {
  if (!entry.mixingFrom_ || entry.mixDuration <= 0) return ApplyEntry(entry, pose);
  // Both sides of the fade start from the pose left by lower tracks.
  PoseOffsets before = pose;
  ApplyMixed(*entry.mixingFrom_, before);
  ApplyEntry(entry, pose);
  CrossFade(before, pose, Clamp01(entry.mixTime_ / entry.mixDuration));
}

void AnimationState::Apply(PoseOffsets& pose) const {
  pose.bones.assign(data_->bones.size(), {});
  pose.slots.assign(data_->slots.size(), {});
  // In rising order, so a higher track blends over the result of lower ones.
  for (const Track& track : tracks_) {
    if (track.current && track.current->delay_ <= 0) ApplyMixed(*track.current, pose);
  }
}

}  // namespace Engine
