/*
 * Ties the widgets of the HUD to the local player. The public references hold the widgets, and the
 * private ones hold the player and its helpers, which InitializePlayerComponents fills. OnEnable
 * and OnDisable bound the life of the menu buttons, Initialize and RemoveButtons that of the
 * buttons used in play. The interaction button's logic is in UIManager.Interaction.cpp and the
 * rest in UIManager.cpp.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/gameplay/BoosterType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Game.h"
#include "sdk/core/SingletonComponent.h"
#include "sdk/uisystem/CanvasFollowDevice.h"

namespace Kettlemoor {

namespace GamePlay {
// Declared by name only, which is enough for the references below; the .cpp files include the full
// types they use.
class BoosterSystem;
class IInteractable;
class InteractionDetector;
class MogwickEntity;
class MogwickSpawner;
class PlayerController;
}  // namespace GamePlay

class BoosterButton;
class WaypointIndicator;

// The HUD: the buttons that open the popups, attack, boosters, the interaction button, the clock and the countdowns.
class UIManager : public SingletonComponent<UIManager> {
 public:
  static std::string& deviceName();  // Set from the screen's shape when the HUD is enabled.
  // Only works the name out; OnEnable is what stores it in deviceName.
  std::string GetDeviceNameByResolution(float width, float height) const;

  // The session's side.
  void Initialize();
  void UpdateVisualAllBooster();
  // For when the local player has been replaced: it moves the events over and hides the
  // interaction button.
  void ResetPlayerComponents();
  void ResetWaypointIndicator();
  void UnregisterEvents();  // Clears the player's and the detector's events, other listeners included.
  // Releases the interaction and booster buttons only. The menu buttons stay bound until
  // OnDisable.
  void RemoveButtons();

  void UseBooster(BoosterType type);
  void OnInteractionButtonClicked();

  Ref<BoosterButton> shieldButtonData, speedButtonData, trapButtonData;
  Ref<WaypointIndicator> waypointIndicator;
  Ref<Label> gameTimeText, interactionText, textSpawnLegendary, textSpawnMythic;
  Ref<CanvasFollowDevice> canvasFollowDevice;
  Ref<Button> interactionButton;
  Ref<Button> btnBase, btnSettings, btnGallery, btnSpin, btnShop, btnPet, btnSkin, btnAttack;
  Ref<SceneObject> interactionIconAd;

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
  // Keeps the player and the detector from calling into a HUD that is gone.
  void OnDestroy() override { UnregisterEvents(); }

 private:
  using Binding = std::pair<Ref<Button>, Action<>>;

  std::array<Ref<BoosterButton>, 3> BoosterButtons() const;
  void SetupButtons();
  static void Bind(const std::vector<Binding>& bindings);
  // Takes the list by plain reference because it empties it.
  static void Unbind(std::vector<Binding>& bindings);
  void InitializePlayerComponents();
  void RegisterEvents();

  void UpdateBoosterButtons();
  void UpdateAttackButton();
  void UpdateGameTime();
  void UpdateSpawnTimers();

  // The interaction button.
  void ShowInteractionButton(bool shown);
  void UpdateInteractionButton();
  bool Owns(const MogwickEntity& creature) const;
  bool CanInteractWithMogwick(Ref<MogwickEntity> creature) const;
  bool CanInteractWithObject(Ref<IInteractable> interactable) const;
  bool CanActuallySellMogwick(Ref<MogwickEntity> creature) const;
  // Not const, as it also switches the ad icon.
  std::string GetInteractionText(Ref<IInteractable> interactable);
  void OnInteractableEntered(Ref<IInteractable> interactable);
  void OnInteractableExited(Ref<IInteractable> interactable);
  void OnCurrentInteractableChanged(Ref<IInteractable> interactable);
  void OnPlayerPickedUpMogwick(Ref<MogwickEntity> creature);
  void OnPlayerCarryingStateChanged(bool carrying);
  void OnPlayerDroppedMogwick(Ref<MogwickEntity> creature);
  void OfferNearbyBut(Ref<IInteractable> dropped);
  void OpenSellMogwickPopup(Ref<MogwickEntity> creature);

  // Null until a session has a local player, and OnUpdate waits for that.
  Ref<PlayerController> _localPlayer;
  Ref<BoosterSystem> _boosterSystem;
  Ref<InteractionDetector> _interactionDetector;
  Ref<MogwickSpawner> _mogwickSpawner;
  // The carrying state last dealt with, compared with the player's each frame.
  bool _lastCarryingState = false;
  // Two lists, because the menu buttons follow enabling and the others follow the session.
  std::vector<Binding> menuBindings_, playBindings_;
};

}  // namespace Kettlemoor
