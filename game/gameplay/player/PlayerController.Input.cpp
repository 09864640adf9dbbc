/*
 * Turns the joystick or the keyboard into one movement vector and the action keys into attacks and
 * interactions, and makes the camera lead the way the character goes. On each pass the cached
 * vector is cleared, refilled from a single source, copied to `movement` and handed to the camera.
 * Two flags decide which sources count; a stun switches both off. They come back on when the
 * stun's timer has run out and the stunned state has ended, whichever happens later.
 */
#include "game/gameplay/player/PlayerController.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/render/CameraFollow.h"
#include "game/gameplay/session/GameController.h"
#include "game/ui/hud/VirtualJoystick.h"

namespace Kettlemoor::GamePlay {
namespace {

// The camera's look-ahead: how far it leads, the dead zone of each axis, and its half-lives in seconds.
constexpr float LOOK_X = 0.8f;
constexpr float LOOK_Y = 0.6f;
constexpr float DEAD = 0.05f;
constexpr float HALF_MOVE = 0.09f;
constexpr float HALF_RETURN = 0.2f;
constexpr float LOOK_REFERENCE_SPEED = 6.5f;

}  // namespace

void PlayerController::InitializeInput() {
  SetupVirtualJoystick();
  CacheInputStates();
}

void PlayerController::SetupVirtualJoystick() {
  // A joystick that was handed in beforehand is kept; the scene is searched only when there is
  // none.
  if (!virtualJoystick) virtualJoystick = FindVirtualJoystick();
}

Ref<VirtualJoystick> PlayerController::FindVirtualJoystick() { return FindInScene<VirtualJoystick>(true); }

bool PlayerController::IsJoystickActive() const { return virtualJoystick && virtualJoystick->UseJoystick(); }

void PlayerController::SetInputMode(bool useJoystick, bool useKeyboard) {
  useVirtualJoystick = useJoystick;
  enableKeyboardInput = useKeyboard;
}

void PlayerController::DisableAllInput() {
  SetInputMode(false, false);
  movement = Vec2{0};
}

void PlayerController::HandleInput() {
  HandleMovementInput();
  HandleActionInput();
}

void PlayerController::HandleMovementInput() {
  // Clearing first means that with both sources off the vector is zero, so the character stops
  // instead of keeping its last direction.
  CacheInputStates();
  if (useVirtualJoystick && IsJoystickActive()) {
    cachedMovement = virtualJoystick->inputVector;
  } else if (enableKeyboardInput) {
    cachedMovement = {Input::Axis(HORIZONTAL_AXIS), Input::Axis(VERTICAL_AXIS)};
  }
  movement = cachedMovement;
  CameraLookAhead(cachedMovement);
}

void PlayerController::HandleActionInput() {
  if (!enableKeyboardInput) return;
  if (Input::WasKeyPressed(INTERACT_KEY)) TryInteract();
  if (Input::WasKeyPressed(ATTACK_KEY)) TryAttack();
}

void PlayerController::CameraLookAhead(Vec2 direction) {
  const Ref<CameraFollow> camera = GameController::I()->camera2D;
  if (!camera) return;
  // Speed 6.5 gives a pace of 1; 13 and above give 2, and 3.25 and below give 0.5.
  const float pace = std::clamp(currentMoveSpeed / LOOK_REFERENCE_SPEED, 0.5f, 2.0f);
  const auto lead = [pace](float offset, float axis, float reach) {
    const bool leading = std::abs(axis) > DEAD;
    // The pace both shortens the half-life and speeds up the smoothing, so it counts squared: at
    // pace 2 the 0.09 s half-life acts like 0.0225 s.
    return ExpSmooth(offset, leading ? axis * reach : 0, (leading ? HALF_MOVE : HALF_RETURN) / pace, pace);
  };
  camera->offsetX = lead(camera->offsetX, direction.x, LOOK_X);
  camera->offsetY = lead(camera->offsetY, direction.y, LOOK_Y);
}

float PlayerController::ExpSmooth(float current, float target, float halfLife, float speedMultiplier) {
  // Counting in halvings makes the result independent of frame rate: with a half-life of 0.09 s,
  // one frame of 0.09 s or two of 0.045 s both leave half the distance. The floor keeps a zero
  // half-life from dividing by zero.
  const float halvings = Time::Delta() * speedMultiplier / std::max(halfLife, 0.0001f);
  return LerpUnclamped(current, target, 1 - std::exp2(-halvings));
}

// The input is locked even when the stun itself is refused.
void PlayerController::ApplyStun(float duration) {
  BasePlayerController::ApplyStun(duration);
  DisableAllInput();
  CacheInputStates();
  Halt();
  // A flag left over from an earlier stun would let the next state exit unlock the input before
  // this timer ends.
  reenableOnStunExit_ = false;
  CallOnceAfter("ReenableInputAfterStun", duration, [this] {
    // If the character is still stunned, the unlocking is left to OnExitStuned; if it left that
    // state earlier, it happens here.
    reenableOnStunExit_ = currentState == PlayerState::Stunned;
    if (!reenableOnStunExit_) ReenableInputAfterStun();
  });
  Log::Info("<color=orange>{}: Đã bị stun và vô hiệu hóa input</color>", playerName);
}

void PlayerController::OnExitStuned() {
  if (std::exchange(reenableOnStunExit_, false)) ReenableInputAfterStun();
}

void PlayerController::ReenableInputAfterStun() {
  EnableAllInput();
  Log::Info("<color=green>{}: Đã hết stun và kích hoạt lại input</color>", playerName);
}

}  // namespace Kettlemoor::GamePlay
