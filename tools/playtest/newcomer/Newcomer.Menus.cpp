/*
 * Handles what the newcomer does through menus: rebirth, the wheel, pets, a skin and the change of
 * room. Upgrade, Spin and Splurge return false before the first tap when it is not the time or the
 * money is short. True means that the turn was spent, even if nothing came of it. The diary gets a
 * success only after the game's data or the screen has confirmed it.
 */
#include "playtest/newcomer/Newcomer.h"

#include <fmt/core.h>

#include "app/monitor/GameData.h"
#include "game/gameplay/data/GameConfig.h"
#include "game/gameplay/mogwick/MogwickEntity.h"
#include "game/gameplay/player/BasePlayerController.h"

namespace Playtest {
namespace {

// Seconds.
constexpr double FIRST_LOOK_AT_WHEEL = 60;
constexpr double WHEEL_INTERVAL = 240;
constexpr double LONGEST_SPIN = 15;
constexpr double SPLURGE_INTERVAL = 120;
constexpr int SPARE_INCOME = 90;  // A treat may cost what this long earns.

constexpr int SKIN_PRICE = 100'000;

// The product is taken in 64 bits, as an income of 30 million times 90 would overflow 32. The
// skin, at 100'000, needs an income of 1112.
bool IsTreat(int price) { return price <= Money() && price <= int64_t{Income()} * SPARE_INCOME; }

}  // namespace

bool Newcomer::Upgrade() {
  const auto next = NextLevel();
  if (!next || Money() < next->moneyRequirements) return false;
  // Noted once for each level, however many turns the money lies ready. It comes before the look
  // at missing creatures, so "saved-up" can be much earlier than "upgraded".
  if (std::exchange(savedUpFor_, next->level) != next->level) diary_.Note("saved-up");
  if (!MissingForNextLevel().empty()) return false;

  Tap("RebirthButton");
  Tap(keepsCreatures ? "UpgradeProButton" : "UpgradeButton");
  if (!keepsCreatures) Tap("ConfirmButton");
  WatchAds();
  // Money and creatures were sufficient, so a level that has not changed means that the taps went
  // astray.
  if (GameData::I()->CurrentBaseLevel() != next->level) throw Failure("The rebirth did not take place");
  diary_.Note("upgraded", fmt::format("to level {}", next->level));
  return true;
}

bool Newcomer::Spin() {
  if (!IsDue("wheel", diary_.Count("spun") > 0 ? WHEEL_INTERVAL : FIRST_LOOK_AT_WHEEL)) return false;
  Tap("SpinButton");
  Hesitate();
  // Without a free turn the look at the wheel was all, but it still took the newcomer's turn.
  if (!player_.CanTap("Spin")) return true;
  Tap("Spin");
  player_.WaitForText("You got", LONGEST_SPIN);
  // The wait has just seen such a text, so the search below finds one. The list is kept in a local
  // because the result points into it.
  const std::vector<std::string> texts = Sight::Texts();
  diary_.Note("spun",
              *std::ranges::find_if(texts, [](const std::string& text) { return text.starts_with("You got"); }));
  ReturnToGame();

  for (const Creature& prize : FindAllInScene<MogwickEntity>()) {
    // A prize costs nothing, so its appeal is reckoned at a price of 0, and one without appeal is
    // left lying.
    if (prize->currentState == MogwickEntityState::Reward && Appeal(prize, 0) > 0) Buy(prize);
  }
  return true;
}

bool Newcomer::Splurge() {
  if (!IsDue("splurge", SPLURGE_INTERVAL)) return false;
  for (const PetDatas::PetData& pet : GameConfig::I()->petDatas.petDatas) {
    // Reads the list afresh at each call, so it serves both to skip owned pets and to see the
    // purchase arrive.
    const auto isOwned = [&] { return std::ranges::count(GameData::I()->ListUnlockPet(), pet.id) > 0; };
    if (pet.currencyUnlockItem != CurrencyUnlockItem::Cash || isOwned() || !IsTreat(pet.value)) continue;
    Tap("PetButton");
    Tap(fmt::format("Pet{}", pet.id));
    Tap("BuyWithCash");
    if (Await(isOwned, 1)) diary_.Note("bought-pet", fmt::format("for ${}", pet.value));
    // One treat at a time: the first affordable pet in the order of the configuration ends the
    // turn.
    return true;
  }

  if (diary_.Count("bought-skin") > 0 || !IsTreat(SKIN_PRICE)) return false;
  // The skin is drawn at random, so only a longer list can show that one was won.
  const size_t skins = GameData::I()->UnlockedSkins().size();
  Tap("SkinButton");
  Tap("RateTab");
  Tap("RandomSkin");
  if (Await([&] { return GameData::I()->UnlockedSkins().size() > skins; }, LONGEST_SPIN)) diary_.Note("bought-skin");
  return true;
}

void Newcomer::ChangeRoom() {
  const Ref<BasePlayerController> formerSelf = Me();
  for (const char* button : {"SettingsButton", "ChangeRoomButton", "ChangeNowButton"}) Tap(button);
  ReturnToGame();
  if (!formerSelf) diary_.Note("changed-room");
}

}  // namespace Playtest
