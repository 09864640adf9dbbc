/*
 * Collects input between frames and presents it as one steady picture per frame. Push queues
 * events; BeginFrame turns the queue into the frame's events and derives the held and pressed keys
 * from them. Pressed pointers are tracked in Push already, so they run ahead of the keys until the
 * next BeginFrame, and ReleaseAll allows for that difference.
 */
#include "engine/input/Input.h"

#include <bitset>
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/core/PerRun.h"

namespace Engine::Input {
namespace {

using KeySet = std::bitset<static_cast<size_t>(Key::End) + 1>;

struct State {
  std::vector<InputEvent> queued;
  std::vector<InputEvent> current;
  KeySet held;
  KeySet pressed;
  std::map<int, Vec2> pointersDown;  // As of the latest queued event.
  int mutes = 0;
};

// Muting only hides the keys. BeginFrame keeps tracking them, so a key still down after unmuting
// reads as held again.
bool Has(const KeySet& keys, Key key) { return !AreKeysMuted() && keys[static_cast<size_t>(key)]; }

float EitherHeld(Key letter, Key arrow) { return IsKeyHeld(letter) || IsKeyHeld(arrow) ? 1 : 0; }

}  // namespace

void Push(InputEvent event) {
  State& state = PerRun<State>();
  if (const auto* pointer = std::get_if<PointerInput>(&event)) {
    using enum PointerInput::Phase;
    // Taken out first and put back only while pressed: Up and Cancel thus drop the pointer, and a
    // Move without a press is not recorded.
    const bool wasDown = state.pointersDown.erase(pointer->id) > 0;
    if (pointer->phase == Down || (pointer->phase == Move && wasDown))
      state.pointersDown[pointer->id] = pointer->position;
  }
  state.queued.push_back(std::move(event));
}

const std::vector<InputEvent>& FrameEvents() { return PerRun<State>().current; }

bool IsKeyHeld(Key key) { return Has(PerRun<State>().held, key); }
bool WasKeyPressed(Key key) { return Has(PerRun<State>().pressed, key); }

float Axis(std::string_view name) {
  // D and Right together still count as 1, and opposite keys cancel out to 0.
  if (name == "Horizontal") return EitherHeld(Key::D, Key::Right) - EitherHeld(Key::A, Key::Left);
  if (name == "Vertical") return EitherHeld(Key::W, Key::Up) - EitherHeld(Key::S, Key::Down);
  throw std::invalid_argument("There is no input axis named " + std::string(name));
}

bool AreKeysMuted() { return PerRun<State>().mutes > 0; }
void MuteKeys() { ++PerRun<State>().mutes; }

void UnmuteKeys() {
  State& state = PerRun<State>();
  state.mutes = std::max(0, state.mutes - 1);
  state.pressed.reset();  // The key that closed an input field is not meant for the game.
}

void BeginFrame() {
  State& state = PerRun<State>();
  state.current = std::exchange(state.queued, {});
  state.pressed.reset();
  for (const InputEvent& event : state.current) {
    const auto* input = std::get_if<KeyInput>(&event);
    if (!input) continue;
    const auto key = static_cast<size_t>(input->key);
    // A repeated down of a held key is no new press. A key that goes down and up within one frame
    // counts as pressed, though not as held.
    if (input->down && !state.held[key]) state.pressed[key] = true;
    state.held[key] = input->down;
  }
}

void ReleaseAll() {
  State& state = PerRun<State>();
  // Works out which keys will be held once the queue is applied, so a press still waiting there is
  // released too.
  KeySet held = state.held;
  for (const InputEvent& event : state.queued) {
    if (const auto* input = std::get_if<KeyInput>(&event)) held[static_cast<size_t>(input->key)] = input->down;
  }
  for (size_t key = 0; key < held.size(); ++key) {
    if (held[key]) Push(KeyInput{static_cast<Key>(key), false});
  }
  // The map is emptied first, because Push erases from it and would otherwise change it during the
  // loop.
  for (const auto& [id, position] : std::exchange(state.pointersDown, {})) {
    Push(PointerInput{id, PointerInput::Phase::Cancel, position});
  }
}

}  // namespace Engine::Input
