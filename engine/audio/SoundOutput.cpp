/*
 * Plays clips through OpenAL, on a real device or into memory. `SoundOutput` owns the device, its
 * context and one buffer per clip, while each `SoundChannel` owns one source that plays such a
 * buffer. Channels have to be destroyed first, because deleting a source needs the context and a
 * buffer in use cannot be deleted.
 */
#include "engine/audio/SoundOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

namespace Engine {
namespace {

constexpr int LOOPBACK_RATE = 44'100;
constexpr int LOOPBACK_CHANNELS = 2;

// Discards what is written to standard error for as long as it lives.
class MutedStandardError {
 public:
  MutedStandardError() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    // The copy gets a number above the three standard streams. If either call fails, `saved_`
    // stays negative and standard error is left alone.
    saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    if (saved_ >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  MutedStandardError(const MutedStandardError&) = delete;
  ~MutedStandardError() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_ = -1;
};

}  // namespace

SoundChannel::SoundChannel(unsigned source, unsigned buffer) : source_(source) {
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
  // Relative to the listener and with no position set, the source sits at the listener itself, so
  // distance plays no part.
  alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

SoundChannel::~SoundChannel() { alDeleteSources(1, &source_); }

void SoundChannel::Set(float gain, float pitch, bool loops, bool isPaused) {
  alSourcef(source_, AL_GAIN, gain);
  alSourcef(source_, AL_PITCH, pitch);
  alSourcei(source_, AL_LOOPING, loops);
  const int state = State();
  if (isPaused && state == AL_PLAYING) alSourcePause(source_);
  // A stopped source is left out, or a finished clip would start again and `HasEnded` would not
  // hold. One that begins paused stays in its initial state until the first call without a pause.
  if (!isPaused && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(source_);
}

bool SoundChannel::HasEnded() const { return State() == AL_STOPPED; }

int SoundChannel::State() const {
  // If the query fails, the channel counts as ended and the mixer drops its voice.
  ALint state = AL_STOPPED;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  return state;
}

// Each sound system that is tried in vain prints lines of its own. Setting ALSOFT_LOGLEVEL lets them through.
std::unique_ptr<SoundOutput> SoundOutput::OpenDevice() {
  // Lives until the function returns, so it covers both opening the device and creating the
  // context.
  std::optional<MutedStandardError> muted;
  if (!std::getenv("ALSOFT_LOGLEVEL")) muted.emplace();
  return Start(alcOpenDevice(nullptr), {});
}

std::unique_ptr<SoundOutput> SoundOutput::OpenLoopback() {
  return Start(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                    ALC_FLOAT_SOFT, ALC_FREQUENCY, LOOPBACK_RATE});
}

std::unique_ptr<SoundOutput> SoundOutput::Start(ALCdevice* device, std::vector<int> attributes) {
  if (!device) return nullptr;
  // Takes the device over at once, so that the failures below close it through the destructor.
  auto output = std::make_unique<SoundOutput>(device);
  // The mix is flat, so headphone processing would only colour it.
  attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, 0});
  output->context_ = alcCreateContext(device, attributes.data());
  if (!output->context_ || !alcMakeContextCurrent(output->context_)) return nullptr;
  return output;
}

SoundOutput::~SoundOutput() {
  // Buffers need the context to be current, a context must not be current when it is destroyed,
  // and the device closes only after its context is gone.
  for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  if (context_) alcDestroyContext(context_);
  alcCloseDevice(device_);
}

std::unique_ptr<SoundChannel> SoundOutput::OpenChannel(const ClipRef& clip) {
  ALuint source = 0;
  alGenSources(1, &source);
  // Source 0 means that none was free; the mixer then keeps the voice without a channel.
  return source ? std::make_unique<SoundChannel>(source, BufferOf(clip)) : nullptr;
}

std::vector<float> SoundOutput::Render(float seconds) {
  // Half a second gives 22,050 frames and thus 44,100 floats. A negative length gives none.
  const int frames = std::max(RoundToInt(seconds * LOOPBACK_RATE), 0);
  std::vector<float> samples(static_cast<size_t>(frames) * LOOPBACK_CHANNELS);
  alcRenderSamplesSOFT(device_, samples.data(), frames);
  return samples;
}

unsigned SoundOutput::BufferOf(const ClipRef& clip) {
  // A new entry starts at 0, which is no real buffer, and so marks a clip not yet uploaded. The
  // key shares ownership, so the clip lives as long as its buffer.
  ALuint& buffer = buffers_[clip];
  if (!buffer) {
    const Wave& wave = clip->GetWave();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, wave.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, wave.samples.data(),
                 static_cast<ALsizei>(wave.samples.size() * sizeof(int16_t)), wave.sampleRate);
  }
  return buffer;
}

}  // namespace Engine
