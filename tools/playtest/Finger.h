#pragma once

#include "engine/input/Input.h"

namespace Playtest {

// A touch on the screen that lasts as long as this object does.
class Finger {
 public:
  Finger(int id, Engine::Vec2 pixel) : id_(id), pixel_(pixel) { Send(Phase::Down); }
  Finger(const Finger&) = delete;
  ~Finger() { Send(Phase::Up); }

  void MoveTo(Engine::Vec2 pixel) {
    pixel_ = pixel;
    Send(Phase::Move);
  }

 private:
  using Phase = Engine::PointerInput::Phase;

  void Send(Phase phase) const { Engine::Input::Push(Engine::PointerInput{id_, phase, pixel_}); }

  int id_;
  Engine::Vec2 pixel_;
};

}  // namespace Playtest
