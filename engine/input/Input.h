#pragma once

#include <boost/describe/enum.hpp>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

// clang-format off
BOOST_DEFINE_ENUM_CLASS(Key,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Up, Down, Left, Right, Space, Enter, Escape, Backspace, Delete, Home, End)
// clang-format on

inline constexpr int MOUSE_ID = -1;

// The mouse or one finger, in screen pixels from the bottom left.
struct PointerInput {
  enum class Phase { Down, Move, Up, Cancel };

  int id = MOUSE_ID;
  Phase phase = Phase::Move;
  Vec2 position{0};
};
struct WheelInput {
  Vec2 position{0};
  Vec2 notches{0};
};
struct KeyInput {
  Key key = Key::Space;
  bool down = true;
};
struct TextInput {
  std::string text;
};
using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, TextInput>;

// What the player does. The window and the playtest driver push events, which count from the next frame.
namespace Input {

void Push(InputEvent event);
void ReleaseAll();  // Pushes the release of every held key and the cancellation of every pressed pointer.
const std::vector<InputEvent>& FrameEvents();

// The game's keys, which read as idle while they are muted.
bool IsKeyHeld(Key key);
bool WasKeyPressed(Key key);
float Axis(std::string_view name);  // "Horizontal" or "Vertical": -1, 0 or 1, from WASD and the arrows.

// An input field or a full-screen ad mutes the game's keys for as long as it holds the keyboard. Calls nest.
void MuteKeys();
void UnmuteKeys();
bool AreKeysMuted();

void BeginFrame();  // The frame loop's side.

}  // namespace Input
}  // namespace Engine
