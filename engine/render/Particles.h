#pragma once

#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

namespace Engine {

class Painter;

// Lengths are in the emitter's local units, and the particles move with it.
struct ParticleSettings {
  // Each particle draws its own value from between the two.
  struct Range {
    float min = 0, max = min;
  };

  Sprite sprite;
  float rate = 0;      // Particles a second while playing.
  int startBurst = 0;  // Particles at the moment at which playing starts.
  bool playOnEnable = true;
  bool realTime = false;  // Whether it goes on while the game is paused.

  Vec2 area{0};  // Of the box in which particles are born.
  Range lifetime{1};
  Range direction{0, 360};
  Range speed{0};
  Vec2 gravity{0};
  float drag = 0;  // How fast the speed dies away, for each second.
  Range rotation{0};
  Range spin{0};

  Range size{1};  // The sprite's longer side.
  // Over a particle's life, at even steps.
  std::vector<float> sizeOverLife{1};
  std::vector<float> alphaOverLife{1, 1, 0};
  Color startColor;
  std::vector<Color> palette;  // If there is one, each particle is also tinted with one of its colours.
};

// What `ParticleEmitter` and `ParticleGraphic` share. A particle's state is a function of its number and its age, so
// nothing is simulated between drawn frames, and the game's random sequence is left alone.
class Particles {
 public:
  void Play();  // From the start.
  void Stop();  // Those in flight live on.
  void Clear();
  void Burst(int count);
  bool IsPlaying() const { return stream_ && !stream_->stoppedAt; }
  int ParticleCount() const;

  void SetStartColor(Color color) { settings.startColor = color; }

  ParticleSettings settings;

 protected:
  explicit Particles(ParticleSettings authored, uint64_t seed) : settings(std::move(authored)), nextSeed_(seed << 32) {}

  Rect Reach() const;
  void DrawParticles(Painter& painter, const Affine& transform, Color tint) const;

 private:
  struct Emission {
    uint64_t seed = 0;
    double startedAt = 0;
    int count = 0;  // Of a burst.
    std::optional<double> stoppedAt;
  };
  struct Particle;

  double Now() const;
  std::vector<Particle> Living() const;

  std::optional<Emission> stream_;
  std::vector<Emission> bursts_;
  uint64_t nextSeed_;
};

}  // namespace Engine
