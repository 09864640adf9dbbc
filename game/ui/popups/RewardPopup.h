#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/remote/LuckWheelRemoteConfig.h"
#include "game/ui/popups/Popup.h"

namespace Kettlemoor {

// Announces what the player has just got: a prize of the wheel, or a creature carried home. It grants nothing itself.
class RewardPopup : public Popup {
 public:
  static bool& isShowInterAd();  // Whether closing tries an interstitial; the wheel's last spin decides.

  // For the show callback. `value` is a skin's index, an amount or a creature's id; `labelText` is for creatures.
  void SetupReward(RewardLuckyWheelType typeReward, int value, const Sprite& iconCash,
                   const std::optional<std::string>& labelText);
  [[noreturn]] void SetupReward(RewardLuckyWheelType, int, const Sprite&);  // Not implemented: it throws.
  void OnCloseButtonPressed();

  std::vector<Ref<SceneObject>> listIconReward;  // Cash, skin, creature.
  Ref<Label> txtValue, txtLabel;
  Ref<Button> closeButton, claimButton;  // Each optional.

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Announce(size_t iconIndex, const Sprite& sprite, std::string valueText, std::string labelText);
  void OnCloseAction();
};

Ref<SceneObject> MakeRewardPopup();

}  // namespace Kettlemoor
