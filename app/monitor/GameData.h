#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/gameplay/BoosterType.h"
#include "engine/platform/DateTime.h"
#include "sdk/data/Data.h"
#include "sdk/utils/Dict.h"

namespace Vantorel {

struct BoosterAmount {
  BoosterType boosterItem = BoosterType::None;
  int amount = 0;
};

// The game's main saved record: `GameData::I()->UnlockSkin(3)`. Every setter and every operation that changes something
// has saved the whole record when it returns; a change made inside a list or map that a getter gave waits for the next
// save. Sums stop at the top of the int range.
class GameData : public Kivra::Data::Data<GameData> {
 public:
  // Holds the saves back while it lives and writes once at its end, so that a crash keeps all of a trade or none of it.
  // They nest. Never keep one across frames.
  class Transaction {
   public:
    Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

   private:
    std::shared_ptr<GameData> record_;
  };

  void Save() override;

  // The player.
  bool FirstOpen() const { return firstOpen; }
  void SetFirstOpen(bool value) { Store(firstOpen, value); }
  bool FirstPlay() const { return firstPlay; }
  void SetFirstPlay(bool value) { Store(firstPlay, value); }
  int LocalPlayerId() const { return localPlayerId; }
  void SetLocalPlayerId(int value) { Store(localPlayerId, value); }
  std::string PlayerName() const;  // While there is none, a new random one at each call.
  void SetPlayerName(std::string value) { Store(playerName, std::move(value)); }

  // Money. A balance is never set below 0.
  Dict<std::string, int>& Currencies() { return currencies; }
  void SetCurrencies(Dict<std::string, int> value) { Store(currencies, std::move(value)); }
  int GetCurrency(const std::string& currencyType) const { return currencies.GetValueOrDefault(currencyType); }
  bool CanAfford(const std::string& currencyType, int amount) const { return GetCurrency(currencyType) >= amount; }
  void SetCurrency(const std::string& currencyType, int amount);
  void AddCurrency(const std::string& currencyType, int amount);
  bool SpendCurrency(const std::string& currencyType, int amount);  // False for 0 too.
  void ResetAllCurrencies() { SetCurrencies({}); }

  // The player's base. The lock lasts at least a second. The maps go by slot; a negative value removes a slot's entry.
  int CurrentBaseLevel() const { return currentBaseLevel; }
  void SetCurrentBaseLevel(int value) { Store(currentBaseLevel, value); }
  int BaseLockDuration() const { return baseLockDuration; }
  void SetBaseLockDuration(int value) { Store(baseLockDuration, AtLeastOne(value)); }
  Dict<int, int>& OwnedMogwickIds() { return ownedMogwickIds; }
  void SetOwnedMogwickIds(Dict<int, int> value) { Store(ownedMogwickIds, std::move(value)); }
  void SetOwnedMogwickId(int slotIndex, int mogwickId);
  Dict<int, int>& MogwickMoneyGenerated() { return mogwickMoneyGenerated; }
  void SetMogwickMoneyGenerated(Dict<int, int> value) { Store(mogwickMoneyGenerated, std::move(value)); }
  int GetSlotMoneyGenerated(int slotIndex) const { return mogwickMoneyGenerated.GetValueOrDefault(slotIndex); }
  void SetSlotMoneyGenerated(int slotIndex, int amount);

  // The collection, characters and pets. An equipped pet or skin of -1 is none.
  std::vector<int>& UnlockedMogwicks() { return unlockedMogwicks; }
  void SetUnlockedMogwicks(std::vector<int> value) { Store(unlockedMogwicks, std::move(value)); }
  bool IsMogwickUnlocked(int mogwickId) const;
  void UnlockMogwick(int mogwickId) { Unlock(unlockedMogwicks, mogwickId); }
  std::vector<int>& UnlockedCharacters() { return unlockedCharacters; }
  void SetUnlockedCharacters(std::vector<int> value) { Store(unlockedCharacters, std::move(value)); }
  bool IsCharacterUnlocked(int characterId) const;
  void UnlockCharacter(int characterId) { Unlock(unlockedCharacters, characterId); }
  std::vector<int>& ListUnlockPet() { return listUnlockPet; }
  void SetListUnlockPet(std::vector<int> value) { Store(listUnlockPet, std::move(value)); }
  bool CheckPetUnlock(int idPet) const;
  int CurrentEquippedPet() const { return currentEquippedPet; }
  void SetCurrentEquippedPet(int value) { Store(currentEquippedPet, value); }

  // Skins.
  std::vector<int>& UnlockedSkins() { return unlockedSkins; }
  void SetUnlockedSkins(std::vector<int> value) { Store(unlockedSkins, std::move(value)); }
  std::vector<int> GetUnlockedSkinIndices() const { return unlockedSkins; }
  int GetUnlockedSkinCount() const { return static_cast<int>(unlockedSkins.size()); }
  bool IsSkinUnlocked(int skinIndex) const;
  void UnlockSkin(int skinIndex) { Unlock(unlockedSkins, skinIndex); }
  void LockSkin(int skinIndex);
  int EquippedSkinID() const { return equippedSkinID; }
  void SetEquippedSkinID(int value) { Store(equippedSkinID, value); }
  void EquipSkin(int skinIndex);  // Unlike the setter, it refuses a locked skin.
  bool IsCurrentEquippedSkin(int skinIndex) const { return skinIndex == equippedSkinID; }

  // Rewarded ads watched toward a skin.
  int GetAdsWatchedForSkin(int skinIndex) const { return skinAdsWatched.GetValueOrDefault(skinIndex); }
  bool HasEnoughAdsForSkin(int skinIndex, int requiredAds) const;
  std::vector<int> GetSkinsWithAdsProgress() const;
  void SetAdsWatchedForSkin(int skinIndex, int adsCount);
  void AddAdsWatchedForSkin(int skinIndex, int adsToAdd = 1);
  void ResetAdsWatchedForSkin(int skinIndex) { SetAdsWatchedForSkin(skinIndex, 0); }
  void ClearAdsProgressForSkin(int skinIndex);

  // Boosters. A type is unlocked while it has an entry, whatever its stock.
  std::vector<BoosterAmount>& ListBoosterAmount() { return listBoosterAmount; }
  void SetListBoosterAmount(std::vector<BoosterAmount> value) { Store(listBoosterAmount, std::move(value)); }
  bool IsBoosterUnlocked(BoosterType boosterType) const;
  int GetBoosterAmount(BoosterType type) const;
  bool HasEnoughBooster(BoosterType type, int requiredAmount) const { return GetBoosterAmount(type) >= requiredAmount; }
  void UnlockBooster(BoosterType boosterType);          // With a stock of one.
  void SetBoosterAmount(BoosterType type, int amount);  // Also unlocks it.
  void AddBoosterAmount(BoosterType type, int amount);  // A locked type gets nothing.
  bool UseBooster(BoosterType type);
  void RemoveBooster(BoosterType type);

  // The lucky wheel.
  bool IsSpinAvailable() const { return isSpinAvailable; }
  void SetIsSpinAvailable(bool value) { Store(isSpinAvailable, value); }
  const std::string& LastSpinTime() const { return lastSpinTime; }
  void SetLastSpinTime(std::string value) { Store(lastSpinTime, std::move(value)); }
  const std::string& LastAdsSpinTime() const { return lastAdsSpinTime; }
  void SetLastAdsSpinTime(std::string value) { Store(lastAdsSpinTime, std::move(value)); }
  int AdsSpinCount() const { return adsSpinCount; }
  void SetAdsSpinCount(int value) { Store(adsSpinCount, value); }
  const std::string& AdsSpinDate() const { return adsSpinDate; }
  void SetAdsSpinDate(std::string value) { Store(adsSpinDate, std::move(value)); }

  // Settings.
  const std::string& CurrentBGM() const { return currentBGM; }
  void SetCurrentBGM(std::string value) { Store(currentBGM, std::move(value)); }
  bool IsSoundOn() const { return isSoundOn; }
  void SetIsSoundOn(bool value) { Store(isSoundOn, value); }
  bool IsMusicOn() const { return isMusicOn; }
  void SetIsMusicOn(bool value) { Store(isMusicOn, value); }
  bool IsVibrationOn() const { return isVibrationOn; }
  void SetIsVibrationOn(bool value) { Store(isVibrationOn, value); }
  float MusicVolume() const { return musicVolume; }
  void SetMusicVolume(float value) { Store(musicVolume, Clamp01(value)); }
  float SoundVolume() const { return soundVolume; }
  void SetSoundVolume(float value) { Store(soundVolume, Clamp01(value)); }
  bool VibrationEnabled() const { return vibrationEnabled; }
  void SetVibrationEnabled(bool value) { Store(vibrationEnabled, value); }
  bool NotificationEnabled() const { return notificationEnabled; }
  void SetNotificationEnabled(bool value) { Store(notificationEnabled, value); }
  const std::string& SelectedLanguage() const { return selectedLanguage; }
  void SetSelectedLanguage(std::string value) { Store(selectedLanguage, std::move(value)); }

  // Statistics.
  int TotalGamesPlayed() const { return totalGamesPlayed; }
  void SetTotalGamesPlayed(int value) { Store(totalGamesPlayed, value); }
  int HighScore() const { return highScore; }
  void SetHighScore(int value) { Store(highScore, value); }
  void CompleteGame(int score);
  float TotalPlayTime() const { return totalPlayTime; }
  void SetTotalPlayTime(float value) { Store(totalPlayTime, value); }
  void AddPlayTime(float deltaTime) { SetTotalPlayTime(totalPlayTime + deltaTime); }

  // The first start, by the local clock. Without a valid one, no time has passed.
  const std::string& GameStartTime() const { return gameStartTime; }
  void SetGameStartTime(std::string value) { Store(gameStartTime, std::move(value)); }
  void SetGameStartTime();  // To now.
  std::optional<DateTime> GetGameStartDateTime() const;
  float GetTimeSinceGameStart() const;  // Seconds.
  float GetMinutesSinceGameStart() const { return GetTimeSinceGameStart() / 60; }
  float GetHoursSinceGameStart() const { return GetTimeSinceGameStart() / 3600; }

  int localPlayerId = 0;  // The index of the player's base and character.

 private:
  static int AtLeastOne(int value) { return std::max(value, 1); }
  void MapFields(RecordFields& fields) override;
  void Unlock(std::vector<int>& unlocked, int id);

  bool firstOpen = false;
  bool firstPlay = false;
  Dict<std::string, int> currencies;
  int currentBaseLevel = 1;
  int baseLockDuration = 60;
  std::string currentBGM = "BGM_Ingame";
  bool isSoundOn = true;
  bool isMusicOn = true;
  bool isVibrationOn = true;
  bool isSpinAvailable = true;
  std::string lastSpinTime;
  std::string lastAdsSpinTime;
  int adsSpinCount = 0;
  std::string adsSpinDate;
  int totalGamesPlayed = 0;
  float totalPlayTime = 0;
  int highScore = 0;
  std::string gameStartTime;
  float musicVolume = 1;
  float soundVolume = 1;
  bool vibrationEnabled = true;
  bool notificationEnabled = true;
  std::string selectedLanguage = "en";
  std::string playerName;
  int equippedSkinID = 9;
  int currentEquippedPet = -1;
  std::vector<BoosterAmount> listBoosterAmount;
  std::vector<int> unlockedMogwicks;
  std::vector<int> unlockedCharacters;
  std::vector<int> listUnlockPet;
  std::vector<int> unlockedSkins;
  Dict<int, int> skinAdsWatched;
  Dict<int, int> ownedMogwickIds;
  Dict<int, int> mogwickMoneyGenerated;

  int openTransactions_ = 0;
  bool saveHeldBack_ = false;
};

}  // namespace Vantorel
