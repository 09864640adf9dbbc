/*
 * Wires the HUD's buttons, links it to the local player and refreshes its values each frame. The
 * menu buttons are bound from OnEnable to OnDisable, while the interaction and booster buttons are
 * bound by Initialize and stay so until RemoveButtons. Initialize also looks up the player with
 * the booster system, the detector and the spawner, and OnUpdate does nothing until there is a
 * player. When the player changes, ResetPlayerComponents lets go of the old one's events before it
 * takes up the new one.
 */
#include "game/ui/hud/UIManager.h"

#include "app/gameplay/GameEvent.h"
#include "app/monitor/GameData.h"
#include "engine/platform/Screen.h"
#include "game/gameplay/booster/BoosterSystem.h"
#include "game/gameplay/data/GameConfig.h"
#include "game/gameplay/mogwick/MogwickSpawner.h"
#include "game/gameplay/player/InteractionDetector.h"
#include "game/gameplay/player/PlayerController.h"
#include "game/gameplay/session/GameController.h"
#include "game/ui/DeviceName.h"
#include "game/ui/Feedback.h"
#include "game/ui/hud/BoosterButton.h"
#include "game/ui/hud/WaypointIndicator.h"
#include "game/ui/popups/BaseUpgradePopup.h"
#include "game/ui/popups/GalleryPopup.h"
#include "game/ui/popups/LuckyWheelPopup.h"
#include "game/ui/popups/PetShopPopup.h"
#include "game/ui/popups/SettingsPopup.h"
#include "game/ui/popups/ShopPopup.h"
#include "game/ui/popups/ShopSkinPopup.h"
#include "sdk/core/ComponentEventExtensions.h"

namespace Kettlemoor {
namespace {

constexpr Color HANDS_FULL_TINT{0.5f, 0.5f, 0.5f, 0.8f};

// Holds UNKNOWN_DEVICE until OnEnable writes the name it finds.
struct DetectedDevice {
  std::string name = UNKNOWN_DEVICE;
};

// One function for each panel type, so that it can stand as a plain action in the menu table.
template <class T>
void Open() {
  UISystem::I()->ShowPanelAdditive<T>();
}

void OpenShop() {
  Open<ShopPopup>();
  EventDispatcher::Instance()->Dispatch(GameEvent::SHOP_OPENED);
}

// Looks the player up at each press. The button is bound in OnEnable, which may come before a
// player is known, and this way it also follows a change of player.
void Attack() {
  if (const Ref<PlayerController> player = GameController::I()->GetLocalPlayer()) player->TryAttack();
}

void ShowCountdown(const Ref<Label>& label, std::string_view rarity, float remaining) {
  if (!label) return;
  // An overdue timer is held at zero and reads 00:00. Fractions are dropped: 125.9 becomes 125 and
  // reads 02:05.
  const int seconds = FloorToInt(std::max(remaining, 0.0f));
  label->SetText(fmt::format("Spawn {} in {:02}:{:02}", rarity, seconds / 60, seconds % 60));
}

}  // namespace

std::string& UIManager::deviceName() { return PerRun<DetectedDevice>().name; }

std::string UIManager::GetDeviceNameByResolution(float width, float height) const {
  return DeviceNameFor(canvasFollowDevice, width, height);
}

void UIManager::OnEnable() {
  // The table is kept because OnDisable has to remove the same actions from the same buttons.
  menuBindings_ = {{btnBase, Open<BaseUpgradePopup>},
                   {btnSettings, Open<SettingsPopup>},
                   {btnSpin, Open<LuckyWheelPopup>},
                   {btnGallery, Open<GalleryPopup>},
                   {btnShop, OpenShop},
                   {btnPet, Open<PetShopPopup>},
                   {btnSkin, Open<ShopSkinPopup>},
                   {btnAttack, Attack}};
  Bind(menuBindings_);
  AddEventListener(this, GameEvent::UNLOCK_BOOSER, &UIManager::UpdateVisualAllBooster);
  const Vec2 screen = Screen::Current().size;
  deviceName() = GetDeviceNameByResolution(screen.x, screen.y);
}

void UIManager::OnDisable() {
  Unbind(menuBindings_);
  RemoveEventListener(this, GameEvent::UNLOCK_BOOSER, &UIManager::UpdateVisualAllBooster);
}

void UIManager::OnStart() {
  // The scene is searched only if no indicator has been assigned.
  if (!waypointIndicator) waypointIndicator = FindInScene<WaypointIndicator>();
}

void UIManager::Bind(const std::vector<Binding>& bindings) {
  for (const auto& [button, action] : bindings) {
    // A button that isn't set is skipped, so the HUD can do without some of them.
    if (button) button->onClick.Add(action);
  }
}

void UIManager::Unbind(std::vector<Binding>& bindings) {
  // The list is emptied as it is taken, so a second call finds nothing to remove.
  for (const auto& [button, action] : std::exchange(bindings, {})) {
    if (button) button->onClick.Remove(action);
  }
}

// Entries may be null, so each loop over them tests before use.
std::array<Ref<BoosterButton>, 3> UIManager::BoosterButtons() const {
  return {shieldButtonData, speedButtonData, trapButtonData};
}

// The button is hidden before the detector's events are connected, so it starts hidden and waits
// for them.
void UIManager::Initialize() {
  SetupButtons();
  ShowInteractionButton(false);
  InitializePlayerComponents();
}

void UIManager::SetupButtons() {
  // Without this, a second Initialize would bind the buttons twice and one press would act twice.
  RemoveButtons();
  playBindings_ = {{interactionButton, {this, &UIManager::OnInteractionButtonClicked}}};
  for (const Ref<BoosterButton>& booster : BoosterButtons()) {
    if (!booster) continue;
    // The type is read once, at binding. If a button's type changes, SetupButtons has to run
    // again.
    const Action<> use{this, [this, type = booster->GetBoosterType()] { UseBooster(type); }};
    playBindings_.emplace_back(booster->GetButton(), use);
  }
  Bind(playBindings_);
}

void UIManager::RemoveButtons() { Unbind(playBindings_); }

void UIManager::ResetPlayerComponents() {
  ShowInteractionButton(false);
  // Must come before the lookup, while the fields still hold the old player and detector.
  // Afterwards their listeners could no longer be reached from here.
  UnregisterEvents();
  InitializePlayerComponents();
}

void UIManager::ResetWaypointIndicator() {
  if (waypointIndicator) waypointIndicator->ResetTarget();
}

void UIManager::InitializePlayerComponents() {
  const Ref<GameController> controller = GameController::I();
  _localPlayer = controller->GetLocalPlayer();
  _mogwickSpawner = controller->mogwickSpawner;
  // Starts from the player's present state, so the first frame doesn't take it for a change.
  _lastCarryingState = _localPlayer && _localPlayer->isCarrying;
  if (!_localPlayer) return;

  _boosterSystem = _localPlayer->Get<BoosterSystem>();
  // Uses the detector already on the player or adds one, which lets RegisterEvents use it
  // untested.
  _interactionDetector = _localPlayer->GetObject()->GetOrAdd<InteractionDetector>();
  RegisterEvents();
}

// Each call adds listeners, so UnregisterEvents has to run before it is called again for the same
// player.
void UIManager::RegisterEvents() {
  _interactionDetector->OnInteractableEntered.Add(this, &UIManager::OnInteractableEntered);
  _interactionDetector->OnInteractableExited.Add(this, &UIManager::OnInteractableExited);
  _interactionDetector->OnCurrentInteractableChanged.Add(this, &UIManager::OnCurrentInteractableChanged);
  _localPlayer->OnMogwickDrop.Add(this, &UIManager::OnPlayerDroppedMogwick);
  _localPlayer->OnMogwickPickup.Add(this, &UIManager::OnPlayerPickedUpMogwick);
}

// Tests both parts because OnDestroy calls it too, perhaps before any player was found.
void UIManager::UnregisterEvents() {
  if (_interactionDetector) {
    _interactionDetector->OnInteractableEntered.Clear();
    _interactionDetector->OnInteractableExited.Clear();
    _interactionDetector->OnCurrentInteractableChanged.Clear();
  }
  if (_localPlayer) {
    _localPlayer->OnMogwickDrop.Clear();
    _localPlayer->OnMogwickPickup.Clear();
  }
}

void UIManager::UseBooster(BoosterType type) {
  if (_boosterSystem) _boosterSystem->UseBooster(type);
  if (!GameData::I()->IsBoosterUnlocked(type)) ShowToast("Booster is locked", ToastItemType::Error);
}

// Redraws icons and locks when a booster is unlocked or the session asks. OnUpdate leaves it out
// and refreshes only what changes during play.
void UIManager::UpdateVisualAllBooster() {
  if (!_boosterSystem) return;
  for (const Ref<BoosterButton>& booster : BoosterButtons()) {
    if (!booster) continue;
    booster->GetIcon()->SetSprite(_boosterSystem->GetBoosterIcon(booster->GetBoosterType()));
    if (_boosterSystem->IsBoosterUnlocked(booster->GetBoosterType())) {
      booster->UnlockBooster();
    } else {
      booster->LockBooster();
    }
  }
}

void UIManager::OnUpdate() {
  // Also covers UpdateAttackButton and UpdateInteractionButton, which use _localPlayer without a
  // test of their own.
  if (!_localPlayer) return;
  UpdateBoosterButtons();
  UpdateAttackButton();
  UpdateInteractionButton();
  UpdateGameTime();
  UpdateSpawnTimers();
}

void UIManager::UpdateBoosterButtons() {
  if (!_boosterSystem) return;
  for (const Ref<BoosterButton>& booster : BoosterButtons()) {
    if (!booster) continue;
    booster->GetButton()->SetInteractable(_boosterSystem->CanUseBooster(booster->GetBoosterType()));
    const Ref<Label> text = booster->GetCooldownText();
    if (!text) continue;
    const float cooldown = _boosterSystem->GetCooldownTime(booster->GetBoosterType());
    // The label disappears when the cooldown reaches zero, so its text is rewritten only while
    // time is left.
    text->GetObject()->SetActive(cooldown > 0);
    if (cooldown > 0) text->SetText(Fixed(cooldown, 1));
  }
}

void UIManager::UpdateAttackButton() {
  if (!btnAttack) return;
  btnAttack->SetInteractable(_localPlayer->CanAttack());
  if (_localPlayer->isCarrying && !btnAttack->IsInteractable()) btnAttack->disabledTint = HANDS_FULL_TINT;
}

void UIManager::UpdateGameTime() {
  if (!gameTimeText) return;
  const int seconds = FloorToInt(GameController::I()->CurrentGameTime());
  // 3725.8 seconds become 3725 and read 01:02:05. The hours don't wrap at 24.
  gameTimeText->SetText(fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60));
}

void UIManager::UpdateSpawnTimers() {
  if (!_mogwickSpawner) return;
  const MogwickDatas& catalogue = GameConfig::I()->mogwickDatas;
  // The spawner's timer counts up, so the time left is the interval less the timer. An interval of
  // 300 with the timer at 60.5 leaves 239.5, shown as 03:59.
  ShowCountdown(textSpawnLegendary, "<color=#FFD700>Legendary</color>",
                catalogue.legendarySpawnInterval - _mogwickSpawner->GetLegendaryTimer());
  ShowCountdown(textSpawnMythic, "<color=#FF4444>Mythic</color>",
                catalogue.mythicSpawnInterval - _mogwickSpawner->GetMythicTimer());
}

}  // namespace Kettlemoor
