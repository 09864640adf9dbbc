#pragma once

#include <memory>
#include <string>

#include "engine/audio/Wave.h"

namespace Engine {

// A sound's samples, shared by everything that plays it.
class AudioClip {
 public:
  // `assets/sound/<name>.wav`, loaded once a run. A broken file is an engine fault and gives none.
  static std::shared_ptr<const AudioClip> Load(const std::string& name);

  AudioClip(std::string name, Wave wave) : name_(std::move(name)), wave_(std::move(wave)) {}

  const std::string& Name() const { return name_; }
  float Length() const { return wave_.Seconds(); }
  const Wave& GetWave() const { return wave_; }

 private:
  std::string name_;
  Wave wave_;
};

using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace Engine
