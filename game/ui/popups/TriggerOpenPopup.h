#pragma once

#include <vector>

#include "engine/render/ParticleEmitter.h"
#include "game/Game.h"
#include "game/remote/LuckWheelRemoteConfig.h"

namespace Kettlemoor {

namespace GamePlay {
class PlayerController;
}

BOOST_DEFINE_ENUM_CLASS(PopupType, ShopBooster, ShopPet, ShopSkin, SpinWheel, Tutorial)

// A stand's mat: stepping on it opens the stand's popup, and for as long as that is open the player stands still, out
// of the others' reach.
class TriggerOpenPopup : public Component {
 public:
  void OpenPopup(PopupType type, Ref<PlayerController> player);
  void LuckwheelSpinComplete(RewardLuckyWheelType rewardType);

  PopupType popupType = PopupType::ShopBooster;
  bool isOpen = false;
  std::vector<Ref<ParticleEmitter>> moneyEffect, confettiEffect, extraConfettiEffect;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  template <class T>
  void Open(Ref<PlayerController> player);
  void SetOpen(bool open, Ref<PlayerController> player);
};

// For an object that has a trigger collider. The wheel's stand also gets its confetti and coins.
Ref<TriggerOpenPopup> AddTriggerOpenPopup(Ref<SceneObject> mat, PopupType type);

}  // namespace Kettlemoor
