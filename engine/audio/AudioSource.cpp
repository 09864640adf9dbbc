#include "engine/audio/AudioSource.h"

#include <map>

#include "engine/audio/Mixer.h"
#include "engine/core/Fault.h"
#include "engine/core/PerRun.h"
#include "engine/platform/Assets.h"

namespace Engine {
namespace {

constexpr float SILENCE_DECIBELS = -80;

struct LoadedClips {
  std::map<std::string, ClipRef> byName;
};

ClipRef ReadClip(const std::string& name) {
  const std::string path = "sound/" + name + ".wav";
  try {
    return std::make_shared<AudioClip>(name, Wave::Parse(Assets::Read(path)));
  } catch (const AssetError& error) {
    ReportFault(error.what());
  } catch (const std::runtime_error& error) {
    ReportFault(path + ": " + error.what());
  }
  return nullptr;
}

void SetPaused(const AudioSource* source, bool isPaused) {
  Mixer& mixer = Mixer::Current();
  for (Voice& voice : mixer.voices) {
    if (voice.BelongsTo(source)) voice.isPaused = isPaused;
  }
  mixer.Update(0);
}

}  // namespace

ClipRef AudioClip::Load(const std::string& name) {
  const auto [entry, isNew] = PerRun<LoadedClips>().byName.try_emplace(name);
  if (isNew) entry->second = ReadClip(name);
  return entry->second;
}

MixerGroup::MixerGroup(std::string name, std::shared_ptr<MixerGroup> parent)
    : name_(std::move(name)), parent_(std::move(parent)) {}

float MixerGroup::Gain() const {
  const float own = decibels_ > SILENCE_DECIBELS ? std::pow(10.0f, decibels_ / 20) : 0;
  return parent_ ? own * parent_->Gain() : own;
}

void AudioSource::Play() {
  if (!clip || !IsActiveAndEnabled()) return;
  Mixer& mixer = Mixer::Current();
  const auto main = std::ranges::find_if(
      mixer.voices, [this](const Voice& voice) { return voice.BelongsTo(this) && !voice.isOneShot; });
  if (main != mixer.voices.end()) {
    if (main->isPaused && main->clip == clip && !main->HasEnded()) return UnPause();
    mixer.voices.erase(main);
  }
  mixer.Start({.clip = clip, .source = Ref<AudioSource>(this), .isOneShot = false});
}

void AudioSource::PlayOneShot(ClipRef oneShot, float volumeScale) {
  if (!oneShot || !IsActiveAndEnabled()) return;
  Mixer::Current().Start({.clip = std::move(oneShot), .source = Ref<AudioSource>(this), .volumeScale = volumeScale});
}

void AudioSource::Pause() { SetPaused(this, true); }
void AudioSource::UnPause() { SetPaused(this, false); }

void AudioSource::Stop() {
  std::erase_if(Mixer::Current().voices, [this](const Voice& voice) { return voice.BelongsTo(this); });
}

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(Mixer::Current().voices, [this](const Voice& voice) {
    return voice.BelongsTo(this) && !voice.isPaused && !voice.HasEnded();
  });
}

}  // namespace Engine
