#pragma once

#include <AL/alc.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace Engine {

// One clip sounding on the output, which it must not outlive.
class SoundChannel {
 public:
  SoundChannel(unsigned source, unsigned buffer);
  SoundChannel(const SoundChannel&) = delete;
  ~SoundChannel();

  // Also starts the clip, so that its first samples are heard at the right level.
  void Set(float gain, float pitch, bool loops, bool isPaused);
  bool HasEnded() const;

 private:
  int State() const;

  unsigned source_;
};

// An open OpenAL device. There is one at a time.
class SoundOutput {
 public:
  // None when the machine has no such device.
  static std::unique_ptr<SoundOutput> OpenDevice();
  static std::unique_ptr<SoundOutput> OpenLoopback();

  explicit SoundOutput(ALCdevice* device) : device_(device) {}
  SoundOutput(const SoundOutput&) = delete;
  ~SoundOutput();

  std::unique_ptr<SoundChannel> OpenChannel(const ClipRef& clip);  // None when all are taken.
  std::vector<float> Render(float seconds);                        // For the loopback device.

 private:
  static std::unique_ptr<SoundOutput> Start(ALCdevice* device, std::vector<int> attributes);
  unsigned BufferOf(const ClipRef& clip);

  ALCdevice* device_;
  ALCcontext* context_ = nullptr;
  std::map<ClipRef, unsigned> buffers_;
};

}  // namespace Engine
