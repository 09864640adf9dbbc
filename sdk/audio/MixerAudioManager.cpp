/*
 * Converts linear volumes to decibels and writes them to the mixer groups, at once or over time.
 * Music and sound fades run as tweens, the master fade as a coroutine, and all write through
 * FadeWriter, which lets a direct change win.
 */
#include "sdk/audio/MixerAudioManager.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "sdk/core/KivraLogger.h"

namespace Kivra {
namespace {

constexpr float SILENCE = -80;

// Full volume gives 0 dB, 0.5 about -6 dB, and anything above 1 counts as 1. Zero needs its own
// case because its logarithm is minus infinity.
float Decibels(float volume) { return volume > 0 ? 20 * std::log10(std::min(volume, 1.0f)) : SILENCE; }

}  // namespace

float MixerAudioManager::Read(const Group& group) {
  const float level = group ? group->Decibels() : 0;
  KivraLogger::Log(level);
  return Remap(level);
}

void MixerAudioManager::Change(const Group& group, float volume) {
  ++changeCounts_[group];
  group->SetDecibels(Decibels(volume));
}

// Writes the group's level until that is next set outright.
std::function<void(float)> MixerAudioManager::FadeWriter(const Group& group) {
  // If the count is 2 when a fade starts, Change makes it 3 and the fade's later writes are
  // dropped.
  return [this, group, changes = changeCounts_[group]](float level) {
    if (changeCounts_[group] == changes) group->SetDecibels(level);
  };
}

void MixerAudioManager::FadeMasterVolume(float volume, float duration, Action<> callback) {
  StartRoutine(FadeMaster(volume, duration, std::move(callback)));
}

void MixerAudioManager::FadeMusicVolume(float volume, float duration, Action<> callback) {
  TweenLevel(musicMixerGroup, volume, duration, std::move(callback));
}

void MixerAudioManager::FadeSFXVolume(float volume, float duration, Action<> callback) {
  TweenLevel(soundFXMixerGroup, volume, duration, std::move(callback));
}

void MixerAudioManager::TweenLevel(const Group& group, float volume, float duration, Action<> callback) {
  Tweens::Value(this, group->Decibels(), Decibels(volume), duration, FadeWriter(group))
      .SetEase(Ease::Linear)
      .OnComplete(std::move(callback));
}

Routine MixerAudioManager::FadeMaster(float volume, float duration, Action<> callback) {
  const auto write = FadeWriter(masterMixerGroup);
  const float start = masterMixerGroup->Decibels();
  // A duration of 0 skips the loop, and with it the division.
  for (float time = 0; time < duration; time += Time::Delta()) {
    write(Lerp(start, Decibels(volume), time / duration));
    co_await NextFrame{};
  }
  // The loop stops short of the end, so the exact target is written here.
  write(Decibels(volume));
  callback();
}

}  // namespace Kivra
