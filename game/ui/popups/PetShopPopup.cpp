/*
 * Shows the pets for sale, lets the player try one on stage and sells it for an ad or for
 * currency. The chosen id lives in PetIdSelected, and UpdatePetItemChange redraws the stage, the
 * offer and the list for a given id. A buy button leads through TryBuyPet, which checks, takes
 * payment and calls UnlockPet, and then to AnnouncePurchase, which refreshes the popup. Choosing a
 * pet does not equip it: only UnlockPet changes the equipped pet here, and OnDisable hands the
 * equipped one back to the game.
 */
#include "game/ui/popups/PetShopPopup.h"

#include "app/audio/AudioController.h"
#include "app/audio/AudioEvent.h"
#include "app/gameplay/GameEvent.h"
#include "app/monitor/GameData.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/gameplay/data/GameConfig.h"
#include "game/gameplay/session/CurrencyManager.h"
#include "game/gameplay/session/GameController.h"
#include "game/ui/Feedback.h"
#include "game/ui/controls/SkeletonPreview.h"
#include "game/ui/controls/WalletPill.h"
#include "game/ui/items/ItemPetPopup.h"
#include "sdk/core/ComponentEventExtensions.h"
#include "widgets/Widgets.h"

namespace Kettlemoor {
namespace {

constexpr std::string_view PET_MOODS[] = {"idle", "idle_sad", "idle_smile", "scare"};

struct PetSelection {
  int id = 0;
};

// The result may be null for an id the config doesn't have, so callers test it before use.
const PetDatas::PetData* FindPet(int petId) { return GameConfig::I()->petDatas.GetPetDataById(petId); }

bool PayFor(const PetDatas::PetData& pet) {
  // An exact balance is enough: 500 buys a pet priced at 500. Testing first lets a shortage be
  // logged with the price, and nothing is spent then.
  if (CurrencyManager::I()->GetMoney() >= pet.value) {
    return CurrencyManager::I()->SpendCurrency(CurrencyType::Money, pet.value);
  }
  Log::Warning("Not enough money to buy pet {}. Required: {}", pet.id, pet.value);
  return false;
}

}  // namespace

// Returns a reference, so callers also assign the selection through it. It starts at 0.
int& PetShopPopup::PetIdSelected() { return PerRun<PetSelection>().id; }

void PetShopPopup::OnEnable() {
  Popup::OnEnable();
  AddEventListener(this, GameEvent::UpdatePetItemChange, &PetShopPopup::UpdatePetItemChange);
  RandomAnimationPet();
  UpdateSkinCharacter(GameData::I()->EquippedSkinID());
  GameController::I()->ShowBanner(false);
}

void PetShopPopup::OnStart() {
  btnClose->onClick.Add(this, &PetShopPopup::OnCloseClick);
  btnBuyAds->onClick.Add(this, &PetShopPopup::OnBuyAdsClick);
  btnBuyDiamond->onClick.Add(this, &PetShopPopup::OnBuyDiamondClick);
  if (btnBuyCash) btnBuyCash->onClick.Add(this, &PetShopPopup::OnBuyCashClick);

  // The list has to exist before SelectPetItemInList can find the item to mark.
  InitializePetList();
  // A negative id, such as -1, becomes 0, so the popup opens on pet 0.
  PetIdSelected() = std::max(GameData::I()->CurrentEquippedPet(), 0);
  SelectPetItemInList(PetIdSelected());
  UpdatePetItemChange(PetIdSelected());
}

void PetShopPopup::OnDisable() {
  Popup::OnDisable();
  RemoveEventListener(this, GameEvent::UpdatePetItemChange, &PetShopPopup::UpdatePetItemChange);
  // The pet being tried may not be the equipped one, so the equipped id is applied again on
  // closing. This is skipped when the object is about to be destroyed.
  if (!Self().IsDoomed()) GameController::I()->ChangePet(GameData::I()->CurrentEquippedPet());
}

// Clears first, so calling it again rebuilds the list without doubling it.
void PetShopPopup::InitializePetList() {
  ClearPetItems();
  for (const PetDatas::PetData& pet : GameConfig::I()->petDatas.petDatas) {
    const auto item =
        Named(itemPetPopupTemplate.Instantiate(itemContainer), fmt::format("Pet{}", pet.id))->Get<ItemPetPopup>();
    item->Initialize(pet.id);
    petItems.push_back(item);
  }
}

void PetShopPopup::ClearPetItems() {
  // The member is emptied before the first item is destroyed, so petItems never holds an item that
  // is already gone.
  for (const Ref<ItemPetPopup>& item : std::exchange(petItems, {})) DestroyImmediate(item->GetObject());
}

// An id that isn't in the list marks nothing.
void PetShopPopup::SelectPetItemInList(int petId) {
  const auto item = std::ranges::find(petItems, petId, &ItemPetPopup::id);
  if (item != petItems.end()) (*item)->SelectPet();
}

// Serves both as the event's listener and as a direct call from OnStart and AnnouncePurchase. It
// takes the id as given and leaves PetIdSelected alone.
void PetShopPopup::UpdatePetItemChange(int petId) {
  UpdatePetSpine(petId);
  UpdateButtons(petId);
  UpdatePetUI();
}

void PetShopPopup::UpdatePetUI() {
  // All items are refreshed, because a purchase changes the item of the pet that was equipped
  // before as well as the new one's.
  for (const Ref<ItemPetPopup>& item : petItems) item->UpdateUI();
}

void PetShopPopup::UpdateButtons(int petId) {
  // Null stands for "nothing to sell", which covers an unlocked pet and an unknown id alike, and
  // hides all the offers.
  const PetDatas::PetData* pet = GameData::I()->CheckPetUnlock(petId) ? nullptr : FindPet(petId);
  const auto offer = [&](CurrencyUnlockItem currency, const Ref<Button>& button, const Ref<Label>& price) {
    if (!button) return;
    // A pet has one unlock currency, so at most one offer is visible. For a locked pet priced at
    // 500 in Cash, the cash button shows "500" and the other two are hidden.
    const bool shown = pet && pet->currencyUnlockItem == currency;
    button->GetObject()->SetActive(shown);
    if (shown) price->SetText(currency == CurrencyUnlockItem::Ads ? "Xem Quảng Cáo" : std::to_string(pet->value));
  };
  offer(CurrencyUnlockItem::Ads, btnBuyAds, txtBuyAdsPrice);
  offer(CurrencyUnlockItem::Cash, btnBuyCash, txtBuyCashPrice);
  offer(CurrencyUnlockItem::Diamond, btnBuyDiamond, txtBuyDiamondPrice);
}

void PetShopPopup::UpdatePetSpine(int petId) {
  const PetDatas::PetData* pet = FindPet(petId);
  // Without a skeleton to show, the previous pet stays on stage.
  if (!pet || !pet->mainSkeletonDataAsset) return;
  petSpine->SetSkeletonDataAsset(pet->mainSkeletonDataAsset);
  petSpine->PlayAnimation(0);
}

void PetShopPopup::UpdateSkinCharacter(int skinIndex) {
  // An unknown skin keeps the one already worn, and the idle animation plays either way.
  if (const auto skin = GameConfig::I()->characterDatas.GetSkinDataByIndex(skinIndex)) {
    characterSpine->SetSkin(skin->skinName);
  }
  characterSpine->PlayAnimation("idle");
}

void PetShopPopup::RandomAnimationPet() { petSpine->PlayAnimation(Random::Pick(PET_MOODS)); }

void PetShopPopup::OnCloseClick() {
  CloseAfterInterstitial<PetShopPopup>(TrackingParamCustom::Location::pet_shop_popup);
}

void PetShopPopup::OnBuyAdsClick() {
  // The id is captured at the click, since the selection could change before the ad's result
  // arrives. Without a reward nothing happens, and the failure message is for a reward that could
  // not be turned into a pet.
  const auto onResult = [this, petId = PetIdSelected()](bool earned) {
    if (earned) TryBuyPetWithAds(petId) ? AnnouncePurchase(CurrencyUnlockItem::Ads) : ShowRewardFailed();
  };
  RequestRewardedAd({this, onResult});
}

void PetShopPopup::OnBuyCashClick() {
  if (TryBuyPetWithCash(PetIdSelected())) AnnouncePurchase(CurrencyUnlockItem::Cash);
}

void PetShopPopup::OnBuyDiamondClick() {
  if (TryBuyPetWithDiamond(PetIdSelected())) AnnouncePurchase(CurrencyUnlockItem::Diamond);
}

// Returns true only once the pet is unlocked and equipped. The checks on the pet, its currency and
// its ownership come before the payment, so a refusal costs nothing.
bool PetShopPopup::TryBuyPet(int petId, CurrencyUnlockItem currency) {
  const PetDatas::PetData* pet = FindPet(petId);
  if (!pet) {
    Log::Error("Pet data not found for ID: {}", petId);
    return false;
  }
  if (pet->currencyUnlockItem != currency) {
    Log::Error("Pet {} cannot be unlocked with {}", petId, ToText(currency));
    return false;
  }
  if (GameData::I()->CheckPetUnlock(petId)) {
    Log::Warning("Pet {} is already unlocked", petId);
    return false;
  }
  // Opened before the payment and alive until the return, so its scope covers both the payment and
  // the unlock.
  const GameData::Transaction transaction;
  // Nothing is charged here for an ad, because OnBuyAdsClick only gets this far after the reward
  // was earned.
  if (currency == CurrencyUnlockItem::Ads) {
    Log::Info("Showing ads for pet {} with value: {}", petId, pet->value);
  } else if (!PayFor(*pet)) {
    return false;
  }
  UnlockPet(petId);
  Log::Info("Successfully bought pet {} with {}", petId, ToText(currency));
  return true;
}

void PetShopPopup::UnlockPet(int petId) {
  std::vector<int> unlocked = GameData::I()->ListUnlockPet();
  // Works on a copy of the list and adds the id only if it is absent, so the saved list gains no
  // duplicates.
  if (std::ranges::count(unlocked, petId) == 0) unlocked.push_back(petId);
  GameData::I()->SetListUnlockPet(std::move(unlocked));
  GameData::I()->SetCurrentEquippedPet(petId);
  // AnnouncePurchase refreshes whatever is selected, so the selection has to move to the bought
  // pet, even if another was chosen during an ad.
  PetIdSelected() = petId;
  Log::Info("Pet {} unlocked and equipped successfully", petId);
}

void PetShopPopup::AnnouncePurchase(CurrencyUnlockItem currency) {
  UpdatePetItemChange(PetIdSelected());
  ShowToast("Successfully bought pet with " + ToText(currency), ToastItemType::Success);
  AudioController::PlaySound(AudioEvent::SFX_MOGWICK_PURCHASE);
}

Ref<SceneObject> MakePetShopPopup() {
  const PopupParts frame = PopupFrame("PetShopPopup", "Pets");
  const auto popup = AddPopup<PetShopPopup>(frame);

  const auto stage = AddStage(AddAside(frame, 760), 540, Theme::Pink);
  popup->characterSpine = AddSkeletonPreview(stage, "Character", {-170, 44}, 1, "character");
  popup->petSpine = AddSkeletonPreview(stage, "Pet", {170, 44}, 2.6f);
  Anchor(AddWalletPill(stage), At::TopRight, {-16, -16});
  popup->itemContainer = AddScrollGrid(frame.body, "Pets", {FILL, 470}, {183, 204}).content;
  // This is the function itself, not its result: InitializePetList instantiates it once for each
  // pet.
  popup->itemPetPopupTemplate = MakeItemPetPopup;

  Sized(frame.footer, FILL, Theme::Confirm.size.y);
  Stretch(AddLabel(frame.footer, "Tap a pet to try it out!", Theme::Caption.Sized(36)));  // An offer covers it.
  // The offers share the footer and start hidden, as UpdateButtons shows the one that applies.
  // Each call stores the label through price and returns the button, and the blank text is
  // replaced when the offer is shown.
  const auto addOffer = [&](Ref<Label>& price, std::string name, const Theme::ButtonStyle& style, const char* icon) {
    const ButtonParts offer = Hidden(AddButton(frame.footer, std::move(name), " ", style.Sized(560), icon));
    price = offer.label;
    return offer.button;
  };
  popup->btnBuyAds = addOffer(popup->txtBuyAdsPrice, "BuyWithAd", Theme::Reward, "ad");
  popup->btnBuyCash = addOffer(popup->txtBuyCashPrice, "BuyWithCash", Theme::Confirm, "cash");
  popup->btnBuyDiamond = addOffer(popup->txtBuyDiamondPrice, "BuyWithDiamond", Theme::Neutral, "diamond");
  popup->btnClose = frame.close;
  return frame.root;
}

}  // namespace Kettlemoor
