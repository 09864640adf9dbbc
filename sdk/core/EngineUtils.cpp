/*
 * Each setter compares the new value with the one in force and, if they differ, saves the old one
 * in a per-run record before overwriting it.
 */
#include "sdk/core/EngineUtils.h"

#include "engine/audio/Audio.h"
#include "engine/core/Math.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"

namespace Kivra::Core::EngineUtils {
namespace {

struct LastValues {
  float timeScale = 1;
  float volume = 1;
};

}  // namespace

float TimeScale() { return Time::Scale(); }

void SetTimeScale(float value) {
  // Going from 1 to 0 saves 1; setting 0 again changes nothing, so 1 stays available.
  if (!Approximately(value, TimeScale())) PerRun<LastValues>().timeScale = TimeScale();
  Time::SetScale(value);
}

float LastTimeScale() { return PerRun<LastValues>().timeScale; }

float AudioListenerVolumn() { return Engine::Audio::ListenerVolume(); }

void SetAudioListenerVolumn(float value) {
  if (!Approximately(value, AudioListenerVolumn())) PerRun<LastValues>().volume = AudioListenerVolumn();
  Engine::Audio::SetListenerVolume(value);
}

float LastAudioListenerVolumn() { return PerRun<LastValues>().volume; }

}  // namespace Kivra::Core::EngineUtils
