#pragma once

#include "engine/render/Particles.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// Particles on a canvas, around the object's pivot and in real time. Disabling it clears them.
class ParticleGraphic : public Graphic, public Particles {
 public:
  explicit ParticleGraphic(ParticleSettings authored = {}) : Particles(std::move(authored), GetLife()->id) {
    settings.realTime = true;
  }

  void Draw(Painter& painter, Color tint) override { DrawParticles(painter, Self().LocalToWorld(), tint); }

 protected:
  void OnEnable() override {
    Graphic::OnEnable();
    if (settings.playOnEnable) Play();
  }
  void OnDisable() override {
    Graphic::OnDisable();
    Clear();
  }
};

}  // namespace Engine
