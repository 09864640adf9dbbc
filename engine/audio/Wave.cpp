/*
 * Reads a WAV file in three steps: the file header, the "fmt " chunk that describes the samples
 * and the "data" chunk that holds them. Chunks are views into the input until the samples are
 * copied out at the end, and a failed check throws.
 */
#include "engine/audio/Wave.h"

#include <bit>
#include <cstring>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

// Numbers and samples are copied byte for byte, and WAV stores them little-endian.
static_assert(std::endian::native == std::endian::little);

constexpr size_t FILE_HEADER = 12;
constexpr size_t CHUNK_HEADER = 8;
constexpr uint16_t PCM = 1;
constexpr uint32_t MAX_SAMPLE_RATE = 192'000;

void Require(bool condition, const std::string& problem) {
  if (!condition) throw std::runtime_error(problem);
}

template <class T>
T NumberAt(std::string_view bytes, size_t offset) {
  Require(offset + sizeof(T) <= bytes.size(), "the file is cut short");
  T number;
  std::memcpy(&number, bytes.data() + offset, sizeof number);
  return number;
}

std::string_view FindChunk(std::string_view file, std::string_view id) {
  // Ends by finding the chunk or by `NumberAt` throwing at the end of the file. That read also
  // proves that the chunk's header fits, so the subtraction below cannot wrap.
  for (size_t at = FILE_HEADER;;) {
    const size_t size = NumberAt<uint32_t>(file, at + id.size());
    Require(size <= file.size() - at - CHUNK_HEADER, "the file is cut short");
    if (file.substr(at, id.size()) == id) return file.substr(at + CHUNK_HEADER, size);
    // Chunks are padded to an even length: one of 5 bytes moves on by 8 + 5 + 1 = 14.
    at += CHUNK_HEADER + size + size % 2;
  }
}

}  // namespace

Wave Wave::Parse(std::string_view bytes) {
  Require(bytes.size() >= FILE_HEADER && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WAVE", "not a WAV file");

  const std::string_view format = FindChunk(bytes, "fmt ");
  const auto encoding = NumberAt<uint16_t>(format, 0);
  const auto channels = NumberAt<uint16_t>(format, 2);
  const auto sampleRate = NumberAt<uint32_t>(format, 4);
  const auto bits = NumberAt<uint16_t>(format, 14);
  Require(encoding == PCM && bits == 16 && (channels == 1 || channels == 2), "not 16-bit PCM in mono or stereo");
  Require(sampleRate > 0 && sampleRate <= MAX_SAMPLE_RATE, "the sample rate is out of range");

  const std::string_view data = FindChunk(bytes, "data");
  // Rounds down to whole frames: 10 bytes of stereo make 2 frames, and the last 2 bytes are
  // dropped.
  const size_t frames = data.size() / sizeof(int16_t) / channels;
  Require(frames > 0, "there are no samples");

  Wave wave{channels, static_cast<int>(sampleRate), std::vector<int16_t>(frames * channels)};
  std::memcpy(wave.samples.data(), data.data(), wave.samples.size() * sizeof(int16_t));
  return wave;
}

}  // namespace Engine
