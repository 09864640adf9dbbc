/*
 * Translates SDL events into the engine's input events, and yields nothing for those it has no use
 * for. Mouse and finger positions both become fractions of the window from the top left, and then
 * screen pixels from the bottom left, so the window's units need not match the screen's pixels.
 */
#include "engine/window/InputEvents.h"

#include <utility>

#include "engine/platform/Screen.h"

namespace Engine {
namespace {

using Phase = PointerInput::Phase;

// Keys outside the runs that `KeyAt` computes. Digit 0 is here because SDL places it after 9.
constexpr std::pair<SDL_Scancode, Key> NAMED_KEYS[] = {
    {SDL_SCANCODE_0, Key::Digit0},      {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},     {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},   {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},  {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete}, {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
};

// By place on the keyboard, so that WASD is a cross on every layout.
std::optional<Key> KeyAt(SDL_Scancode code) {
  // Relies on the letters, and the digits from 1 to 9, being consecutive in `Key` as they are in
  // SDL: C is two steps after A in both.
  const auto after = [](Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return after(Key::A, code - SDL_SCANCODE_A);
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return after(Key::Digit1, code - SDL_SCANCODE_1);
  for (const auto& [scancode, key] : NAMED_KEYS) {
    if (scancode == code) return key;
  }
  return std::nullopt;
}

Vec2 ToScreen(Vec2 fractionsFromTopLeft) {
  // On a 540x960 screen, (0.25, 0.25) becomes (135, 720).
  return Vec2{fractionsFromTopLeft.x, 1 - fractionsFromTopLeft.y} * Vec2(Screen::Current().size);
}

PointerInput Finger(const SDL_TouchFingerEvent& touch, Phase phase) {
  // SDL's finger ids have 64 bits. Keeping the lower 31 makes a non-negative `int`, which cannot
  // be the mouse's -1.
  return {static_cast<int>(touch.fingerId & std::numeric_limits<int>::max()), phase, ToScreen({touch.x, touch.y})};
}

}  // namespace

std::optional<InputEvent> ToInputEvent(const SDL_Event& event, Vec2 windowSize) {
  // The half aims at the pixel's centre: x 0 in a window 100 wide is 0.005, not the very edge.
  const auto mouseAt = [&](int x, int y) { return ToScreen((Vec2(x, y) + 0.5f) / windowSize); };
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return PointerInput{MOUSE_ID, Phase::Move, mouseAt(event.motion.x, event.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Other buttons yield no event.
      if (event.button.button != SDL_BUTTON_LEFT) break;
      return PointerInput{MOUSE_ID, event.button.state == SDL_PRESSED ? Phase::Down : Phase::Up,
                          mouseAt(event.button.x, event.button.y)};
    case SDL_MOUSEWHEEL:
      return WheelInput{mouseAt(event.wheel.mouseX, event.wheel.mouseY), {event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_FINGERDOWN:
      return Finger(event.tfinger, Phase::Down);
    case SDL_FINGERMOTION:
      return Finger(event.tfinger, Phase::Move);
    case SDL_FINGERUP:
      return Finger(event.tfinger, Phase::Up);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Goes by the physical key, not its label. Repeats of a held key come through as further
      // presses.
      if (const auto key = KeyAt(event.key.keysym.scancode)) return KeyInput{*key, event.key.state == SDL_PRESSED};
      break;
    case SDL_TEXTINPUT:
      return TextInput{event.text.text};
  }
  return std::nullopt;
}

}  // namespace Engine
