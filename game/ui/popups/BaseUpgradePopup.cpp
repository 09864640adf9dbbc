/*
 * Shows what the base's next level costs and brings, and carries out the rebirth that is paid for
 * with an ad and money. Most of the screen derives from `_currentBaseLevel`: `NextLevel` looks up
 * the record one above it, and the Init and Update methods copy that record into views built
 * beforehand. `OnEnable` reads the level from `GameData` again at each showing. The pro button
 * runs from checks to ad to payment to grant, while the plain one hands over to the warning popup.
 */
#include "game/ui/popups/BaseUpgradePopup.h"

#include "app/monitor/GameData.h"
#include "engine/platform/Log.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/data/GameConfig.h"
#include "game/gameplay/session/CurrencyManager.h"
#include "game/gameplay/session/GameController.h"
#include "game/ui/Feedback.h"
#include "game/ui/items/ItemRewardBase.h"
#include "game/ui/items/ItemRewardMogwick.h"
#include "game/ui/popups/Rebirth.h"
#include "game/ui/popups/WarningUpgradeBasePopup.h"
#include "sdk/mediation/controls/RewardControl.h"

namespace Kettlemoor {
namespace {

// The Init methods loop over the views built, so a longer list in the data would show just its
// first three creatures or four rewards, while `CheckAllMogwickRequirements` would still test the
// full list.
constexpr int MOST_REQUIRED_CREATURES = 3;
constexpr int MOST_REWARDS = 4;
constexpr const char* NOT_ENOUGH_MONEY = "Not enough money to upgrade!";

int Money() { return CurrencyManager::I()->GetCurrency(CurrencyType::Money); }

// An empty list counts as met, so a level that asks for no creatures depends on money alone.
bool CheckAllMogwickRequirements(const std::vector<int>& ids) {
  return std::ranges::all_of(ids, [](int id) { return GameData::I()->IsMogwickUnlocked(id); });
}

void Refuse(std::string reason) { ShowToast(std::move(reason), ToastItemType::Error); }

// Builds the full number of views at once, hidden, so that a change of level merely fills them and
// switches them on or off.
template <class View>
std::vector<Ref<View>> AddViews(Element row, Ref<SceneObject> (*make)(), int count) {
  std::vector<Ref<View>> views;
  for (int i = 0; i < count; ++i) views.push_back(Hidden(Template(make).Instantiate(row))->Get<View>());
  return views;
}

ButtonParts AddWayUp(Element row, std::string name, const Theme::ButtonStyle& style, std::string_view icon,
                     std::string caption) {
  const auto column = FillWidth(AddColumn(row, 4));
  const ButtonParts button = AddButton(column, std::move(name), "Rebirth", style.Sized(FILL), icon);
  AddLabel(column, std::move(caption), Theme::Caption.Wrapped(false));
  return button;
}

}  // namespace

void BaseUpgradePopup::OnEnable() {
  ShowPopup();
  LoadCurrentBaseLevel();
  ShowPlayBanner();
}

void BaseUpgradePopup::LoadCurrentBaseLevel() { SetCurrentBaseLevel(GameData::I()->CurrentBaseLevel()); }

void BaseUpgradePopup::OnStart() {
  btnUpgrade->onClick.Add(this, &BaseUpgradePopup::OnUpgradeButtonClicked);
  btnUpgradePro->onClick.Add(this, &BaseUpgradePopup::OnUpgradeProButtonClicked);
  for (const Ref<Button>& button : {btnClose, btnClose2}) button->onClick.Add(this, [this] { ClosePopup(); });
}

// Empty when the data holds no record above the current level, which the other methods take as the
// top level. At level 3 it asks for record 4.
std::optional<BaseDatas::BaseData> BaseUpgradePopup::NextLevel() const {
  return GameConfig::I()->baseDatas.GetBaseData(_currentBaseLevel + 1);
}

void BaseUpgradePopup::SetCurrentBaseLevel(int level) {
  _currentBaseLevel = level;
  InitRewardItems();
  InitMogwickRequirements();
  UpdateUpgradeUI();
}

// Gives 0 at the top level as well, so a caller cannot tell that from a level that costs nothing.
int BaseUpgradePopup::GetNextLevelMoneyRequirements() const {
  const auto next = NextLevel();
  return next ? next->moneyRequirements : 0;
}

void BaseUpgradePopup::AddMoney(int amount) {
  CurrencyManager::I()->AddCurrency(CurrencyType::Money, amount);
  UpdateUpgradeUI();
}

// Unlike `SetCurrentBaseLevel`, this also writes the level to `GameData`.
void BaseUpgradePopup::ResetBaseLevel() {
  _currentBaseLevel = 1;
  GameData::I()->SetCurrentBaseLevel(_currentBaseLevel);
  InitRewardItems();
  UpdateUpgradeUI();
  Log::Info("Base level reset to 1");
}

// With two rewards in the record, views 0 and 1 are filled and switched on, while 2 and 3 are
// switched off and set to None, so no type from an earlier level lingers in them.
void BaseUpgradePopup::InitRewardItems() {
  const auto next = NextLevel();
  if (!next) return;
  for (size_t i = 0; i < rewardBaseItems.size(); ++i) {
    ItemRewardBase& view = *rewardBaseItems[i];
    const bool used = i < next->baseRewards.size();
    view.GetObject()->SetActive(used);
    view.baseRewardType = used ? next->baseRewards[i].baseRewardType : BaseRewardType::None;
    if (!used) continue;
    view.value = next->baseRewards[i].value;
    view.UpdateVisual();
  }
}

void BaseUpgradePopup::InitMogwickRequirements() {
  const auto next = NextLevel();
  if (!next) return;
  for (size_t i = 0; i < itemMogwickRequirements.size(); ++i) {
    ItemRewardMogwick& view = *itemMogwickRequirements[i];
    const bool used = i < next->mogwickRequirements.size();
    view.GetObject()->SetActive(used);
    if (!used) continue;
    // The id goes in first: `UpdateVisual` takes no argument, and the unlock test below reads the
    // id back from the view.
    view.idMogwick = next->mogwickRequirements[i];
    view.UpdateVisual();
    view.UpdateState(GameData::I()->IsMogwickUnlocked(view.idMogwick));
  }
}

void BaseUpgradePopup::UpdateUpgradeUI() {
  txtBaseLevel->SetText("You WILL Unlock:");
  txtTitle->SetText(fmt::format("Rebirth {}", _currentBaseLevel));
  const auto next = NextLevel();
  if (!next) {
    txtMoneyRequirements->SetText("MAX LEVEL");
    processRequirements->SetValue(1);
    processRequirements->SetInteractable(false);
    btnUpgrade->SetInteractable(false);
    return;
  }

  // Floats keep the fraction in the division: 250 of 1000 fills the bar to 0.25. Having enough is
  // capped at 1, which also keeps a price of 0 from being divided by.
  const float money = Money(), price = next->moneyRequirements;
  txtMoneyRequirements->SetText(CurrencyManager::FormatMoney(money) + "/" + CurrencyManager::FormatMoney(price));
  processRequirements->SetValue(money >= price ? 1 : money / price);
  UpdateUpgradeButton(*next);
}

void BaseUpgradePopup::UpdateUpgradeButton(const BaseDatas::BaseData& next) {
  const bool affordable = Money() >= next.moneyRequirements && CheckAllMogwickRequirements(next.mogwickRequirements);
  bottomPanel->SetActive(affordable);
  tapToContinue->SetActive(!affordable);
}

void BaseUpgradePopup::OnUpgradeButtonClicked() {
  if (const auto warning = UISystem::I()->ShowPanelAdditive<WarningUpgradeBasePopup>()) warning->RefreshPopupData();
}

// The refusals come in the order top level, money, creatures, so a player short of both hears
// about the money. They precede the ad, so that nobody watches one for an upgrade already known to
// fail.
void BaseUpgradePopup::OnUpgradeProButtonClicked() {
  if (!AreControlsOn()) return;
  const auto next = NextLevel();
  SetAdLocation(TrackingParamCustom::Location::base_upgrade_popup);
  if (!next) return Refuse("Already at max level!");
  if (Money() < next->moneyRequirements) return Refuse(NOT_ENOUGH_MONEY);
  if (!CheckAllMogwickRequirements(next->mogwickRequirements)) return Refuse("Missing required mogwicks to upgrade!");

  // Off until `OnProAdFinished`, so that the guard at the top drops a second tap. The callback
  // holds its own copy of the record, since it may run after this method has returned.
  SetControlsOn(false);
  const Action<bool> onResult{this, [this, next](bool rewarded) { OnProAdFinished(rewarded, *next); }};
  Mediation::RewardControl::I()->Show(onResult);
}

// The controls come back before the first exit, or a failed ad would leave the buttons dead. The
// price is taken only after a reward, and `SpendCurrency` can still refuse, because the check made
// before the ad may be out of date by now; then nothing is granted.
void BaseUpgradePopup::OnProAdFinished(bool rewarded, const BaseDatas::BaseData& next) {
  SetControlsOn(true);
  if (!rewarded) return ShowRewardFailed();
  const GameData::Transaction transaction;
  if (!CurrencyManager::I()->SpendCurrency(CurrencyType::Money, next.moneyRequirements)) {
    return Refuse(NOT_ENOUGH_MONEY);
  }
  PerformProUpgrade(next);
  CelebrateRebirth();
}

// The grant does the real work. The second call moves the popup on to the level just reached, so
// it then shows the needs of the one after.
void BaseUpgradePopup::PerformProUpgrade(const BaseDatas::BaseData& next) {
  GrantBaseLevel(*GameController::I()->GetLocalPlayerBase(), next);
  SetCurrentBaseLevel(next.level);
}

Ref<SceneObject> MakeBaseUpgradePopup() {
  const PopupParts frame = PopupFrame("BaseUpgradePopup", "Rebirth", {.width = 980});
  const auto popup = AddPopup<BaseUpgradePopup>(frame);
  popup->btnClose = frame.close;
  popup->txtTitle = frame.title;

  const auto gains = AddAside(frame, 860);
  popup->txtBaseLevel = AddLabel(gains, "", Theme::Heading.Sized(44));
  popup->rewardBaseItems = AddViews<ItemRewardBase>(AddRow(gains, 20), MakeItemRewardBase, MOST_REWARDS);

  const auto needs = AddWell(frame.body);
  AsColumn(needs, 16, {28, 30, 28, 20});
  AddLabel(needs, "You need:", Theme::Heading.Sized(44));
  popup->itemMogwickRequirements =
      AddViews<ItemRewardMogwick>(AddRow(needs, 20), MakeItemRewardMogwick, MOST_REQUIRED_CREATURES);
  const auto price = AddRow(needs, 12);
  AddIcon(price, "cash", 88);
  const BarParts bar = AddProgressBar(price, {FILL, 76});
  popup->txtMoneyRequirements = bar.label;
  // The slider serves as a gauge. `UpdateUpgradeUI` disables it at the top level, and the white
  // tint keeps the full bar from looking greyed out there.
  popup->processRequirements = bar.root->Add<Slider>();
  popup->processRequirements->fill = bar.fill;
  popup->processRequirements->disabledTint = Colors::White;
  bar.root->Get<Image>()->takesPointer = false;  // It only shows.

  const auto ways = FillWidth(AddRow(frame.footer));
  popup->bottomPanel = ways->GetObject();
  popup->btnUpgrade = AddWayUp(ways, "UpgradeButton", Theme::Confirm, "upgrade", "Start afresh");
  popup->btnUpgradePro = AddWayUp(ways, "UpgradeProButton", Theme::Special, "ad", "Keep your mogwicks");
  // Shares the footer with the two ways up. `UpdateUpgradeButton` switches its root, and `OnStart`
  // treats its button as a second close button.
  const ButtonParts leave =
      Hidden(AddButton(frame.footer, "ContinueButton", "Tap to continue", Theme::Neutral.Sized(520)));
  popup->tapToContinue = leave.root;
  popup->btnClose2 = leave.button;
  return frame.root;
}

}  // namespace Kettlemoor
