/*
 * Holds the rules for changing and storing the player's main record. Operations change a member
 * and end in Save, which writes at once or, while a Transaction is open, only notes that a write
 * is due; the last Transaction to close then does it. MapFields ties the members to their stored
 * keys for loading and saving alike.
 */
#include "app/monitor/GameData.h"

#include "app/gameplay/Names.h"
#include "sdk/data/RecordFields.h"
#include "sdk/utils/CollectionExtensions.h"

namespace Vantorel {
namespace {

// Used both to write and to parse the start time, so changing it makes start times already stored
// unreadable.
constexpr char START_TIME_PATTERN[] = "yyyy-MM-dd HH:mm:ss";
constexpr int NO_SKIN = -1;

// A template so that a const list gives a const iterator and a mutable one an iterator to write
// through. A missing type gives end(), which callers must rule out before dereferencing.
template <class Boosters>
auto FindBooster(Boosters& boosters, BoosterType type) {
  return std::ranges::find(boosters, type, &BoosterAmount::boosterItem);
}

}  // namespace

BOOST_DESCRIBE_STRUCT(BoosterAmount, (), (boosterItem, amount))

GameData::Transaction::Transaction() : record_(Instance()) { ++record_->openTransactions_; }

// With two nested transactions the count goes from 2 to 1 without a write, then from 1 to 0, where
// one Save covers all changes. If nothing asked to save meanwhile, nothing is written.
GameData::Transaction::~Transaction() {
  if (--record_->openTransactions_ == 0 && record_->saveHeldBack_) record_->Save();
}

void GameData::Save() {
  // Assigning rather than only setting the flag also clears it on the real write, so the next
  // transaction starts with nothing pending.
  saveHeldBack_ = openTransactions_ > 0;
  if (!saveHeldBack_) Data::Save();
}

std::string GameData::PlayerName() const { return playerName.empty() ? Names::GetRandomName() : playerName; }

void GameData::SetCurrency(const std::string& currencyType, int amount) {
  currencies.SetElementAtKey(currencyType, std::max(amount, 0));
  Save();
}

void GameData::AddCurrency(const std::string& currencyType, int amount) {
  // Zero and negative amounts are ignored, so this cannot lower a balance. Adding 100 to
  // 2147483600 stops at 2147483647 instead of overflowing.
  if (amount > 0) SetCurrency(currencyType, SaturatingAdd(GetCurrency(currencyType), amount));
}

bool GameData::SpendCurrency(const std::string& currencyType, int amount) {
  // The sign test is needed because a negative price would pass CanAfford and raise the balance:
  // with 100 owned, spending -50 would leave 150.
  if (amount <= 0 || !CanAfford(currencyType, amount)) return false;
  SetCurrency(currencyType, GetCurrency(currencyType) - amount);
  return true;
}

void GameData::SetOwnedMogwickId(int slotIndex, int mogwickId) {
  if (mogwickId < 0) {
    if (!ownedMogwickIds.Remove(slotIndex)) return;
    Log::Info("🗑️ Removed mogwick from slot {} in GameData", slotIndex);
  } else {
    // Looks for the exact pair: the same mogwick in the same slot needs no write, while a
    // different one replaces the slot's entry.
    if (ownedMogwickIds.Contains({slotIndex, mogwickId})) return;
    ownedMogwickIds.SetElementAtKey(slotIndex, mogwickId);
    Log::Info("💾 Set mogwick ID {} for slot {} in GameData", mogwickId, slotIndex);
  }
  Save();
}

void GameData::SetSlotMoneyGenerated(int slotIndex, int amount) {
  // Zero is kept as an entry; only a negative amount removes the slot.
  if (amount < 0) {
    mogwickMoneyGenerated.Remove(slotIndex);
  } else {
    mogwickMoneyGenerated.SetElementAtKey(slotIndex, amount);
  }
  Save();
}

bool GameData::IsMogwickUnlocked(int mogwickId) const { return ListExtension::Contains(unlockedMogwicks, mogwickId); }

bool GameData::IsCharacterUnlocked(int characterId) const {
  return ListExtension::Contains(unlockedCharacters, characterId);
}

bool GameData::CheckPetUnlock(int idPet) const { return ListExtension::Contains(listUnlockPet, idPet); }

bool GameData::IsSkinUnlocked(int skinIndex) const { return ListExtension::Contains(unlockedSkins, skinIndex); }

// Adds an id at most once and at the end, so the list keeps the order of unlocking. A repeated
// unlock does not save.
void GameData::Unlock(std::vector<int>& unlocked, int id) {
  if (ListExtension::Contains(unlocked, id)) return;
  unlocked.push_back(id);
  Save();
}

void GameData::LockSkin(int skinIndex) {
  if (ListExtension::Remove(unlockedSkins, skinIndex)) Save();
}

void GameData::EquipSkin(int skinIndex) {
  // NO_SKIN passes without an ownership test, which is how a skin is taken off.
  if (skinIndex == NO_SKIN || IsSkinUnlocked(skinIndex)) SetEquippedSkinID(skinIndex);
}

bool GameData::HasEnoughAdsForSkin(int skinIndex, int requiredAds) const {
  return GetAdsWatchedForSkin(skinIndex) >= requiredAds;
}

// Lists skins by entry, not by count: one reset to 0 still appears, while one cleared with
// ClearAdsProgressForSkin does not.
std::vector<int> GameData::GetSkinsWithAdsProgress() const {
  const auto skins = skinAdsWatched.Keys();
  return {skins.begin(), skins.end()};
}

void GameData::SetAdsWatchedForSkin(int skinIndex, int adsCount) {
  skinAdsWatched.SetElementAtKey(skinIndex, std::max(adsCount, 0));
  Save();
}

void GameData::AddAdsWatchedForSkin(int skinIndex, int adsToAdd) {
  // A negative adsToAdd lowers the count, but not below zero: 3 watched plus -5 is stored as 0.
  SetAdsWatchedForSkin(skinIndex, SaturatingAdd(GetAdsWatchedForSkin(skinIndex), adsToAdd));
}

void GameData::ClearAdsProgressForSkin(int skinIndex) {
  if (skinAdsWatched.Remove(skinIndex)) Save();
}

bool GameData::IsBoosterUnlocked(BoosterType boosterType) const {
  return FindBooster(listBoosterAmount, boosterType) != listBoosterAmount.end();
}

int GameData::GetBoosterAmount(BoosterType type) const {
  return IsBoosterUnlocked(type) ? FindBooster(listBoosterAmount, type)->amount : 0;
}

void GameData::UnlockBooster(BoosterType boosterType) {
  // An unlocked booster whose stock has run down to 0 is not topped up to 1 again.
  if (!IsBoosterUnlocked(boosterType)) SetBoosterAmount(boosterType, 1);
}

void GameData::SetBoosterAmount(BoosterType type, int amount) {
  // The new entry starts with an amount of 0. The search below must come after this push, which
  // can move the elements and invalidate earlier iterators.
  if (!IsBoosterUnlocked(type)) listBoosterAmount.push_back({type});
  Store(FindBooster(listBoosterAmount, type)->amount, std::max(amount, 0));
}

void GameData::AddBoosterAmount(BoosterType type, int amount) {
  if (amount <= 0) return;
  if (IsBoosterUnlocked(type)) return SetBoosterAmount(type, SaturatingAdd(GetBoosterAmount(type), amount));
  Log::Error("Booster not found: {}", ToText(type));
  Save();
}

bool GameData::UseBooster(BoosterType type) {
  if (!HasEnoughBooster(type, 1)) return false;
  // Using the last one leaves an entry with 0, so the booster stays unlocked.
  SetBoosterAmount(type, GetBoosterAmount(type) - 1);
  return true;
}

void GameData::RemoveBooster(BoosterType type) {
  if (!IsBoosterUnlocked(type)) return;
  listBoosterAmount.erase(FindBooster(listBoosterAmount, type));
  Save();
}

void GameData::CompleteGame(int score) {
  totalGamesPlayed = SaturatingAdd(totalGamesPlayed, 1);
  // Storing the high score also saves the count raised above. A score of 40 against a best of 50
  // keeps 50.
  SetHighScore(std::max(highScore, score));
}

void GameData::SetGameStartTime() { SetGameStartTime(DateTime::Now().Format(START_TIME_PATTERN)); }

std::optional<DateTime> GameData::GetGameStartDateTime() const {
  return DateTime::Parse(gameStartTime, START_TIME_PATTERN);
}

float GameData::GetTimeSinceGameStart() const {
  const std::optional<DateTime> start = GetGameStartDateTime();
  return start ? static_cast<float>(DateTime::Now().SecondsSince(*start)) : 0;
}

// Runs in both directions, so each name is a key in stored records, and renaming one cuts off the
// value saved under it.
void GameData::MapFields(RecordFields& fields) {
  fields("FirstOpen", firstOpen);
  fields("FirstPlay", firstPlay);
  fields("Currencies", currencies);
  fields("CurrentBaseLevel", currentBaseLevel);
  // This key and the next share one member, so a save puts the same number under both.
  fields("localPlayerId", localPlayerId);
  fields("LocalPlayerId", localPlayerId);
  // Passes the same limit as the setter, so the mapping and the setter share one rule.
  fields("BaseLockDuration", baseLockDuration, AtLeastOne);
  fields("CurrentBGM", currentBGM);
  fields("IsSoundOn", isSoundOn);
  fields("IsMusicOn", isMusicOn);
  fields("IsVibrationOn", isVibrationOn);
  fields("IsSpinAvailable", isSpinAvailable);
  fields("LastSpinTime", lastSpinTime);
  fields("LastAdsSpinTime", lastAdsSpinTime);
  fields("AdsSpinCount", adsSpinCount);
  fields("AdsSpinDate", adsSpinDate);
  fields("TotalGamesPlayed", totalGamesPlayed);
  fields("TotalPlayTime", totalPlayTime);
  fields("HighScore", highScore);
  fields("GameStartTime", gameStartTime);
  fields("MusicVolume", musicVolume, Clamp01);
  fields("SoundVolume", soundVolume, Clamp01);
  fields("VibrationEnabled", vibrationEnabled);
  fields("NotificationEnabled", notificationEnabled);
  fields("SelectedLanguage", selectedLanguage);
  // A nameless record is stored with a drawn name, which the next load makes the player's own.
  std::string storedName = fields.IsReading() ? "" : PlayerName();
  // When writing, the drawn name goes through a local, so the live playerName stays empty. The
  // local is not const, so both branches are lvalues of one type and reading reaches the member
  // itself.
  fields("PlayerName", fields.IsReading() ? playerName : storedName);
  fields("EquippedSkinID", equippedSkinID);
  fields("CurrentEquippedPet", currentEquippedPet);
  fields("ListBoosterAmount", listBoosterAmount);
  fields("UnlockedMogwicks", unlockedMogwicks);
  fields("UnlockedCharacters", unlockedCharacters);
  fields("ListUnlockPet", listUnlockPet);
  fields("UnlockedSkins", unlockedSkins);
  fields("SkinAdsWatched", skinAdsWatched);
  fields("OwnedMogwickIds", ownedMogwickIds);
  fields("MogwickMoneyGenerated", mogwickMoneyGenerated);
}

}  // namespace Vantorel
