#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

// 16-bit sound, mono or with left and right in turn.
struct Wave {
  // Reads a WAV file. Throws `std::runtime_error` when it is malformed or in another sample format.
  static Wave Parse(std::string_view bytes);

  float Seconds() const { return static_cast<float>(samples.size() / channels) / static_cast<float>(sampleRate); }

  int channels = 1;
  int sampleRate = 44'100;
  std::vector<int16_t> samples;
};

}  // namespace Engine
