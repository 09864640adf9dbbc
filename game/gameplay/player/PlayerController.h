#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "game/gameplay/player/BasePlayerController.h"

namespace Kettlemoor {
class VirtualJoystick;
}

namespace Kettlemoor::GamePlay {

// The character that the player steers, with the sounds, toasts and emotes that answer what it does.
class PlayerController : public BasePlayerController {
 public:
  static constexpr Key INTERACT_KEY = Key::E;
  static constexpr Key ATTACK_KEY = Key::Space;
  static constexpr std::string_view HORIZONTAL_AXIS = "Horizontal";
  static constexpr std::string_view VERTICAL_AXIS = "Vertical";

  void TryAttack() override;
  void TakeDamage(Vec2 source) override;
  void ApplyStun(float duration) override;
  void PickupMogwick(Ref<MogwickEntity> creature) override;
  void DropMogwick() override;
  void ResultBuyMogwickAction(ResultBuyMogwick result, const std::string& mogwickName) override;
  void AddMoney(int amount) override;  // Both move the saved money too.
  bool SpendMoney(int amount) override;
  void InitializeSkin();

  // Input.
  void OnAttackButtonPressed() { TryAttack(); }
  void OnInteractButtonPressed() { TryInteract(); }
  void EnableAllInput() { SetInputMode(true, true); }
  void DisableAllInput();
  void SetInputMode(bool useJoystick, bool useKeyboard);
  bool UseVirtualJoystick() const { return useVirtualJoystick; }
  void SetUseVirtualJoystick(bool use) { useVirtualJoystick = use; }
  bool EnableKeyboardInput() const { return enableKeyboardInput; }
  void SetEnableKeyboardInput(bool enable) { enableKeyboardInput = enable; }
  bool IsJoystickActive() const;
  bool IsUsingKeyboardInput() const { return enableKeyboardInput && !IsJoystickActive(); }
  Vec2 GetRawMovementInput() const { return cachedMovement; }

  // The HUD binds its own buttons and each action plays its own sound, so these have nothing to do.
  void SetupButtons() {}
  void CleanupButtons() {}
  void PlaySoundByState() {}

  // The on-screen stick.
  Ref<VirtualJoystick> GetVirtualJoystick() const { return virtualJoystick; }
  void SetVirtualJoystick(Ref<VirtualJoystick> joystick) { virtualJoystick = std::move(joystick); }
  bool HasValidInputComponents() const { return static_cast<bool>(virtualJoystick); }
  void RefreshInputComponents() { InitializeInput(); }
  void CleanupInput() { ClearReferences(); }

  // Puts the character out of the others' reach while a popup is open.
  void SetUninteractableLayer();
  void RestoreOriginalLayer();

  // One emote of the mood, at random.
  void ShowEmojiJoy();
  void ShowEmojiAnger();
  void ShowEmojiFear();
  void ShowEmojiSadness();
  void ShowEmojiTired();
  void ShowEmojiTrapSuccess();
  void ShowEmojiMiscellaneous();

 protected:
  void OnStart() override;
  void OnExitStuned() override;
  void HandleInput() override;

 private:
  void InitializeInput();
  void SetupVirtualJoystick();
  static Ref<VirtualJoystick> FindVirtualJoystick();
  void CacheInputStates() { cachedMovement = Vec2{0}; }
  void ClearReferences() { virtualJoystick = nullptr; }
  void HandleMovementInput();
  void HandleActionInput();
  void CameraLookAhead(Vec2 direction);
  static float ExpSmooth(float current, float target, float halfLife, float speedMultiplier);
  void ReenableInputAfterStun();
  void ShowAnyEmojiOf(const std::vector<EmojiType>& types);

  Ref<VirtualJoystick> virtualJoystick;
  bool useVirtualJoystick = true;
  bool enableKeyboardInput = true;
  Vec2 cachedMovement{0};
  int originalLayer = Layers::DEFAULT;
  bool isLayerChanged = false;
  bool reenableOnStunExit_ = false;
};

}  // namespace Kettlemoor::GamePlay
