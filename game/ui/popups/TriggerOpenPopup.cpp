/*
 * Turns a step onto a stand's mat into an open popup. OnTriggerEnter lets only the player through,
 * OpenPopup picks the popup's class from the type, and Open gives the UI system one callback for
 * showing and one for hiding. Both end in SetOpen, which keeps isOpen and the player's input and
 * layer in step. Apart from that, the wheel's stand listens for the end of a spin and plays the
 * particles that match the reward.
 */
#include "game/ui/popups/TriggerOpenPopup.h"

#include "app/gameplay/GameEvent.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/player/PlayerController.h"
#include "game/ui/popups/LuckyWheelPopup.h"
#include "game/ui/popups/PetShopPopup.h"
#include "game/ui/popups/ShopPopup.h"
#include "game/ui/popups/ShopSkinPopup.h"
#include "sdk/core/ComponentEventExtensions.h"

namespace Kettlemoor {
namespace {

constexpr Vec2 WHEEL_HUB{0, 3.4f};  // From the mat.

void PlayAll(const std::vector<Ref<ParticleEmitter>>& effects) {
  for (const Ref<ParticleEmitter>& effect : effects) {
    if (effect) effect->Play();
  }
}

// Built silent, with playOnEnable off, and set off later by PlayAll. The particles vary from 70%
// of the given size up to all of it: 0.6 gives 0.42 to 0.6.
Ref<ParticleEmitter> AddFountain(Ref<SceneObject> mat, Sprite sprite, int count, float size,
                                 std::vector<Color> palette = {}) {
  const ParticleSettings settings{.sprite = std::move(sprite),
                                  .startBurst = count,
                                  .playOnEnable = false,
                                  .lifetime = {1.4f, 2.2f},
                                  .direction = {40, 140},
                                  .speed = {4, 9},
                                  .gravity = {0, -8},
                                  .drag = 0.8f,
                                  .rotation = {0, 360},
                                  .spin = {-360, 360},
                                  .size = {size * 0.7f, size},
                                  .palette = std::move(palette)};
  return SceneObject::Create("Fountain", mat, WHEEL_HUB)->Add<ParticleEmitter>(settings);
}

}  // namespace

void TriggerOpenPopup::OnEnable() {
  // Mats of all types listen. LuckwheelSpinComplete sorts out the ones that have no wheel.
  AddEventListener(this, GameEvent::LUCKYWHEEL_SPIN_COMPLETE, &TriggerOpenPopup::LuckwheelSpinComplete);
}

void TriggerOpenPopup::OnDisable() {
  RemoveEventListener(this, GameEvent::LUCKYWHEEL_SPIN_COMPLETE, &TriggerOpenPopup::LuckwheelSpinComplete);
}

void TriggerOpenPopup::OnTriggerEnter(Ref<Collider> other) {
  // While the popup is open, another entry into the trigger must not open it a second time.
  if (isOpen || other->GetObject()->Tag() != "Player") return;
  if (const auto player = other->Get<PlayerController>()) OpenPopup(popupType, player);
}

template <class T>
void TriggerOpenPopup::Open(Ref<PlayerController> player) {
  // The same player is captured for both callbacks, so whoever was stopped on opening is released
  // on closing.
  UISystem::I()->ShowPanel<T>({this, [this, player](Ref<T>) { SetOpen(true, player); }},
                              {this, [this, player](Ref<T>) { SetOpen(false, player); }});
}

// A type with no line here, such as Tutorial, opens nothing.
void TriggerOpenPopup::OpenPopup(PopupType type, Ref<PlayerController> player) {
  if (type == PopupType::ShopBooster) Open<ShopPopup>(player);
  if (type == PopupType::ShopPet) Open<PetShopPopup>(player);
  if (type == PopupType::ShopSkin) Open<ShopSkinPopup>(player);
  if (type == PopupType::SpinWheel) Open<LuckyWheelPopup>(player);
}

void TriggerOpenPopup::SetOpen(bool open, Ref<PlayerController> player) {
  // Set before the player is checked, so that the mat can be used again even if the player is gone
  // when the popup closes.
  isOpen = open;
  if (!player) return;
  // Each call in one branch has its opposite in the other. Anything added on opening needs its
  // counterpart on closing, or the player stays stuck.
  if (open) {
    player->DisableAllInput();
    player->SetUninteractableLayer();
  } else {
    player->EnableAllInput();
    player->RestoreOriginalLayer();
  }
}

// Cash plays the money effects, a skin or a mogwick both sets of confetti, and other rewards
// nothing.
void TriggerOpenPopup::LuckwheelSpinComplete(RewardLuckyWheelType rewardType) {
  if (popupType != PopupType::SpinWheel) return;
  if (rewardType == RewardLuckyWheelType::Cash) PlayAll(moneyEffect);
  if (rewardType == RewardLuckyWheelType::Skin || rewardType == RewardLuckyWheelType::Mogwick) {
    PlayAll(confettiEffect);
    PlayAll(extraConfettiEffect);
  }
}

Ref<TriggerOpenPopup> AddTriggerOpenPopup(Ref<SceneObject> mat, PopupType type) {
  const auto trigger = mat->Add<TriggerOpenPopup>();
  // Can be set after Add, since OnEnable doesn't look at the type.
  trigger->popupType = type;
  // Other stands keep their effect lists empty, as only the wheel's event plays them.
  if (type != PopupType::SpinWheel) return trigger;

  trigger->moneyEffect = {AddFountain(mat, "effects/coin", 24, 0.45f), AddFountain(mat, "effects/bill", 16, 0.6f)};
  trigger->confettiEffect = {AddFountain(mat, "effects/confetti", 70, 0.3f,
                                         {Theme::Red, Theme::Yellow, Theme::Teal, Theme::Purple, Theme::Pink})};
  trigger->extraConfettiEffect = {AddFountain(mat, "effects/star", 14, 0.5f)};
  return trigger;
}

}  // namespace Kettlemoor
