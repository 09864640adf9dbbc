/*
 * Works out afresh, on each call, which particles are alive, from stored seeds and the clock. Play
 * and Burst only record emissions, a seed with a start time, and Living turns these into
 * particles. DrawParticles then goes on rolling each particle's dice from where Living left them,
 * so the order of the rolls across both decides how a particle looks and must stay the same from
 * frame to frame.
 */
#include "engine/render/Particles.h"

#include <glm/common.hpp>

#include "engine/core/Time.h"
#include "engine/render/Painter.h"

namespace Engine {
namespace {

// A short random sequence from a seed, by mixing the bits of a counter.
class Dice {
 public:
  Dice(uint64_t emission, uint64_t index) : state_(Mixed(Mixed(emission) + index)) {}

  // Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and always
  // below 1. The palette index relies on that.
  float Value() { return static_cast<float>(Mixed(++state_) >> 40) / (1 << 24); }
  float Roll(ParticleSettings::Range range) { return LerpUnclamped(range.min, range.max, Value()); }

 private:
  static uint64_t Mixed(uint64_t bits) {
    for (int round = 0; round < 3; ++round) bits = (bits ^ bits >> 31) * 0x9e3779b97f4a7c15 + 1;
    return bits;
  }

  uint64_t state_;
};

// Reads a curve of evenly spaced values. With {1, 1, 0} at 0.75 the place is 1.5, halfway between
// the last two, which gives 0.5. An empty curve counts as a constant 1.
float Along(const std::vector<float>& curve, float fraction) {
  if (curve.empty()) return 1;
  const float place = fraction * (curve.size() - 1);
  const auto step = static_cast<size_t>(place);
  return Lerp(curve[step], curve[std::min(step + 1, curve.size() - 1)], place - step);
}

Vec2 Travel(const ParticleSettings& settings, Vec2 velocity, float age) {
  // Without this branch a drag of 0 would divide by zero below.
  if (settings.drag < 0.01f) return velocity * age + settings.gravity * (age * age / 2);
  const Vec2 terminal = settings.gravity / settings.drag;
  return terminal * age + (velocity - terminal) * ((1 - std::exp(-settings.drag * age)) / settings.drag);
}

}  // namespace

struct Particles::Particle {
  Dice dice;
  float age;
  float lifetime;
};

void Particles::Play() {
  // Replaces the old stream, so its particles vanish at once, while earlier bursts live on.
  stream_ = Emission{nextSeed_++, Now()};
  Burst(settings.startBurst);
}

void Particles::Stop() {
  if (IsPlaying()) stream_->stoppedAt = Now();
}

void Particles::Clear() {
  stream_.reset();
  bursts_.clear();
}

void Particles::Burst(int count) {
  // Past the longest lifetime no particle of a burst can be alive, so dropping it changes nothing
  // on screen.
  std::erase_if(bursts_, [this](const Emission& burst) { return Now() - burst.startedAt > settings.lifetime.max; });
  if (count > 0) bursts_.push_back({nextSeed_++, Now(), count});
}

int Particles::ParticleCount() const { return static_cast<int>(Living().size()); }

Rect Particles::Reach() const {
  const float life = settings.lifetime.max;
  const float growth = settings.sizeOverLife.empty() ? 1 : std::ranges::max(settings.sizeOverLife);
  // Drag is left out because it only shortens the path, so the bound still holds.
  const float flight = std::max(std::abs(settings.speed.min), std::abs(settings.speed.max)) * life;
  const Vec2 fall = glm::abs(settings.gravity) * (life * life / 2);
  return Rect::Around(Vec2{0}, settings.area + 2.0f * (fall + flight + settings.size.max * growth));
}

void Particles::DrawParticles(Painter& painter, const Affine& transform, Color tint) const {
  const Vec2 pixels = settings.sprite.Size();
  if (pixels.x <= 0) return;
  // Scales the longer side to 1: a sprite of 200 by 100 pixels becomes 1 by 0.5.
  const Vec2 shape = pixels / std::max(pixels.x, pixels.y);
  const Rect area{-settings.sprite.Pivot() * shape, (1.0f - settings.sprite.Pivot()) * shape};

  for (auto [dice, age, lifetime] : Living()) {
    const Vec2 birthplace = Vec2{dice.Value() - 0.5f, dice.Value() - 0.5f} * settings.area;
    const float heading = dice.Roll(settings.direction);
    const Vec2 velocity = DirectionAt(heading) * dice.Roll(settings.speed);
    const float startRotation = dice.Roll(settings.rotation);
    const float rotation = startRotation + dice.Roll(settings.spin) * age;
    const float size = dice.Roll(settings.size) * Along(settings.sizeOverLife, age / lifetime);

    Color color = tint * settings.startColor;
    // This roll comes last, so adding or removing a palette leaves the other values of a particle
    // as they were.
    if (!settings.palette.empty())
      color = color * settings.palette[static_cast<size_t>(dice.Value() * settings.palette.size())];
    color.a *= Along(settings.alphaOverLife, age / lifetime);
    const Affine placement = Affine::From(birthplace + Travel(settings, velocity, age), rotation, Vec2{size});
    painter.DrawSprite(settings.sprite, transform * placement, area, color);
  }
}

double Particles::Now() const { return settings.realTime ? Time::PreciseRealNow() : Time::PreciseNow(); }

std::vector<Particles::Particle> Particles::Living() const {
  const double now = Now();
  std::vector<Particle> living;
  const auto consider = [&](const Emission& emission, int64_t index, double bornAt) {
    Dice dice(emission.seed, index);
    const auto age = static_cast<float>(std::max(now - bornAt, 0.0));
    // A lifetime of 0 never passes the test below, so dividing age by lifetime when drawing is
    // safe from zero.
    const float lifetime = dice.Roll(settings.lifetime);
    if (age < lifetime) living.push_back({dice, age, lifetime});
  };

  if (stream_ && settings.rate > 0) {
    const double start = stream_->startedAt;
    // Skips numbers that must have died already. At a rate of 10 and a longest lifetime of 2, five
    // seconds after the start only 30 to 50 are considered.
    const auto oldest = static_cast<int64_t>(std::max(0.0, (now - settings.lifetime.max - start) * settings.rate));
    // After Stop the highest number stays fixed, and the stream runs dry as its particles age.
    const auto newest = static_cast<int64_t>((stream_->stoppedAt.value_or(now) - start) * settings.rate);
    for (int64_t i = oldest; i <= newest; ++i) consider(*stream_, i, start + static_cast<double>(i) / settings.rate);
  }
  for (const Emission& burst : bursts_) {
    for (int i = 0; i < burst.count; ++i) consider(burst, i, burst.startedAt);
  }
  return living;
}

}  // namespace Engine
