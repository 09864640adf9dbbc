#pragma once

#include "widgets/Placing.h"

namespace Services {

// An invented product, which the local ad networks advertise in place of real ones.
struct HouseAd {
  static const HouseAd& Next();  // Each in turn.

  const char* picture;
  const char* headline;
  const char* tagline;
  const char* callToAction;
  const char* reply;  // What it says to a click, having nowhere to lead.
  Engine::Color backdrop;
};

// The card's layouts need at least 940 x 140, 720 x 310 and 430 x 520.
enum class AdLayout { Strip, Wide, Tall };

// A card that is marked as an ad and keeps the pointer from what is behind. Without `onClick` its button is a picture.
Engine::Ref<Engine::SceneObject> AddAdCard(Widgets::Element parent, const HouseAd& ad, AdLayout layout,
                                           Engine::Action<> onClick = {});
// The word "Ad", in the top left corner.
Engine::Ref<Engine::SceneObject> AddAdMark(Widgets::Element parent, Engine::Vec2 offset, float scale = 1);

}  // namespace Services
