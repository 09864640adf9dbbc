#pragma once

#include "engine/render/Particles.h"
#include "engine/render/Renderer.h"

namespace Engine {

// Particles in the world, on the `Effects` layer unless told otherwise. Disabling it clears them.
class ParticleEmitter : public Renderer, public Particles {
 public:
  explicit ParticleEmitter(ParticleSettings authored = {}) : Particles(std::move(authored), GetLife()->id) {
    sortingLayer = SortingLayer::Effects;
  }

  Rect LocalBounds() const override { return Reach(); }
  void Draw(Painter& painter) override { DrawParticles(painter, Self().LocalToWorld(), Colors::White); }

 protected:
  void OnEnable() override {
    Renderer::OnEnable();
    if (settings.playOnEnable) Play();
  }
  void OnDisable() override {
    Renderer::OnDisable();
    Clear();
  }
};

}  // namespace Engine
