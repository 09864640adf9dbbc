/*
 * Fills one popup with the picture, value and message of a prize, and closes it with or without an
 * interstitial. `SetupReward` picks the texts by reward type and passes them to `Announce`, which
 * turns on one of the prize icons. Both buttons lead to the same close: the immersive ad is hidden
 * first, then `OnCloseAction` reads the shared interstitial switch and chooses the way out.
 */
#include "game/ui/popups/RewardPopup.h"

#include <stdexcept>

#include "engine/core/PerRun.h"
#include "game/ads/NativeImmersFollowDevice.h"
#include "game/gameplay/data/GameConfig.h"
#include "game/gameplay/session/CurrencyManager.h"
#include "game/ui/popups/ShopSkinPopup.h"
#include "widgets/Widgets.h"

namespace Kettlemoor {
namespace {

// These values index `listIconReward`, so their order must match the order in which
// `MakeRewardPopup` fills it.
enum IconIndex { CASH_ICON, SKIN_ICON, MOGWICK_ICON };

struct InterstitialSwitch {
  bool on = false;
};

}  // namespace

// Returns a reference, so callers set the switch through the same function that reads it. It
// starts off.
bool& RewardPopup::isShowInterAd() { return PerRun<InterstitialSwitch>().on; }

void RewardPopup::OnEnable() {
  Popup::OnEnable();
  for (const Ref<Button>& button : {closeButton, claimButton}) {
    if (button) button->onClick.Add(this, &RewardPopup::OnCloseButtonPressed);
  }
}

void RewardPopup::OnDisable() {
  Popup::OnDisable();
  for (const Ref<Button>& button : {closeButton, claimButton}) {
    if (button) button->onClick.Remove(this, &RewardPopup::OnCloseButtonPressed);
  }
  ShowPlayBanner();
}

void RewardPopup::SetupReward(RewardLuckyWheelType typeReward, int value, const Sprite& iconCash,
                              const std::optional<std::string>& labelText) {
  // Clears the icon of an earlier reward, since `Announce` only turns icons on.
  for (const Ref<SceneObject>& icon : listIconReward) icon->SetActive(false);

  switch (typeReward) {
    case RewardLuckyWheelType::Skin:
      // An index with no skin announces nothing: the icons stay hidden and the texts keep what
      // they had.
      if (const auto skin = GameConfig::I()->characterDatas.GetSkinDataByIndex(value)) {
        const std::string name = SkinTitle(skin->skinName);
        Announce(SKIN_ICON, skin->icon, name, "You got " + name + "!");
      }
      break;
    case RewardLuckyWheelType::Cash:
    // Both kinds are shown as money, with the same icon slot and the same wording.
    case RewardLuckyWheelType::Diamond: {
      const std::string amount = CurrencyManager::I()->FormatCurrency(CurrencyType::Money, static_cast<float>(value));
      Announce(CASH_ICON, iconCash, "$ " + amount, "You got " + amount + " Cash!");
      break;
    }
    case RewardLuckyWheelType::Mogwick:
      if (const auto creature = GameConfig::I()->mogwickDatas.GetMogwickById(value)) {
        const std::string& name = creature->mogwickName;
        // A given label replaces the default sentence and is drawn in green; without one the text
        // is built from the creature's name.
        Announce(MOGWICK_ICON, creature->icon, name, labelText.value_or("You got " + name + "!"));
        if (labelText && txtLabel) txtLabel->SetColor(Colors::Green);
      }
      break;
    default:
      break;
  }
}

void RewardPopup::SetupReward(RewardLuckyWheelType, int, const Sprite&) {
  throw std::logic_error("The method or operation is not implemented.");
}

void RewardPopup::Announce(size_t iconIndex, const Sprite& sprite, std::string valueText, std::string labelText) {
  if (txtValue) txtValue->SetText(std::move(valueText));
  if (txtLabel) txtLabel->SetText(std::move(labelText));
  // The texts are already set here, so a popup with fewer icons still tells the player what was
  // won.
  if (iconIndex >= listIconReward.size()) return;
  listIconReward[iconIndex]->SetActive(true);
  // With no sprite given, the icon keeps the picture it was built with.
  if (const Ref<Image> image = listIconReward[iconIndex]->Get<Image>(); image && sprite) image->SetSprite(sprite);
}

void RewardPopup::OnCloseButtonPressed() { AfterHidingAd({this, &RewardPopup::OnCloseAction}); }

void RewardPopup::OnCloseAction() {
  // The switch is read after the wait, not at the tap, so a change made in between still counts.
  if (isShowInterAd()) return CloseAfterInterstitial<RewardPopup>(TrackingParamCustom::Location::none);
  ClosePopup<RewardPopup>();
}

Ref<SceneObject> MakeRewardPopup() {
  const PopupParts frame = PopupFrame("RewardPopup", "Reward", {.width = 880});
  const auto popup = AddPopup<RewardPopup>(frame);

  const auto stage = AddStage(frame.body, 640, Theme::Yellow);
  const auto prize = Anchor(AddBox(stage, "Prize", Vec2{400}), At::Centre, {0, 66});
  ShowOff(prize);
  // Filled in the order of `IconIndex`: cash, skin, creature. Each icon starts hidden until a
  // reward is announced.
  for (const auto& [icon, size] : {std::pair{"cash_pile", 330.f}, {"skin", 380.f}, {"creature", 400.f}}) {
    popup->listIconReward.push_back(Hidden(AddIcon(prize, icon, size))->GetObject());
  }
  popup->txtLabel = Anchor(AddLabel(stage, "", Theme::Outlined), At::Bottom, {0, 14}, {700, 64});
  popup->txtValue = Anchor(AddLabel(stage, "", Theme::Title.Colored(Theme::Yellow)), At::Bottom, {0, 72}, {700, 92});

  popup->claimButton = AddButton(frame.footer, "Claim", "Claim", Theme::Confirm.Sized(440), "gift");
  popup->closeButton = frame.close;
  AddConfetti(frame.content);
  AddImmersiveAd(frame);
  return frame.root;
}

}  // namespace Kettlemoor
