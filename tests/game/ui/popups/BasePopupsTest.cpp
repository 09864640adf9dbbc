/*
 * Takes the popups about the base, the room, the settings and the rating through their whole
 * course, from the button to the saved result. The rebirth tests share one preparation, which
 * leaves the player able to pay for level 4 exactly, and one set of expected values. Several tests
 * call a popup's handler directly, to press it more often or in another state than the screen
 * would allow at that moment.
 */
#include "app/monitor/GameData.h"
#include "engine/platform/Device.h"
#include "game/gameplay/base/Slot.h"
#include "game/gameplay/data/GameConfig.h"
#include "game/support/GameTest.h"
#include "game/ui/popups/BaseUpgradePopup.h"
#include "game/ui/popups/ChangeRoomPopup.h"
#include "game/ui/popups/RatePopup.h"
#include "game/ui/popups/SettingsPopup.h"
#include "game/ui/popups/WarningUpgradeBasePopup.h"
#include "sdk/audio/AudioData.h"
#include "services/ads/house/AdScreen.h"

namespace Kettlemoor {
namespace {

class BasePopupsTest : public GameTest {
 protected:
  void SetUp() override { StartGame(); }

  // Level 4 costs 1M and brings x0.5, 12K, a slot and 10 s of lock.
  void OpenRebirthWithLevel4InReach() {
    GameData::I()->SetCurrentBaseLevel(3);
    // The level was written to the records only, and the restarted session builds the base from
    // it.
    Session()->RestartGame();
    const auto level = GameConfig::I()->baseDatas.GetBaseData(4);
    for (const int id : level->mogwickRequirements) GameData::I()->UnlockMogwick(id);
    // The wallet holds exactly the price, so the loss of a single coin is enough to put the
    // upgrade out of reach.
    Wallet()->SetMoney(level->moneyRequirements);
    tester.Tap("RebirthButton");
  }

  void CollectTheAd() {
    FinishAd();
    RunFor(0.5);
  }

  static void ExpectLevel4() {
    EXPECT_EQ(GameData::I()->CurrentBaseLevel(), 4);
    // Level 4 adds 10 to a lock of 60, 0.5 to a multiplier of 2 and one slot to 8. The million is
    // spent, which leaves only the 12K it brings.
    EXPECT_EQ(Home()->LockDuration(), 70);
    EXPECT_EQ(Home()->cashMultiplier, 2.5f);
    EXPECT_EQ(Home()->maxSlots, 9);
    EXPECT_EQ(Wallet()->money, 12'000);
  }
};

TEST_F(BasePopupsTest, TheProRewardsOutlastARoomChangeAndARestart) {
  OpenRebirthWithLevel4InReach();
  tester.Tap("UpgradeProButton");
  CollectTheAd();
  ExpectLevel4();

  // The remainder wraps the last base round to 0, so the id is valid and differs from the present
  // one.
  GameData::I()->SetLocalPlayerId((Home()->ownerId + 1) % GameController::STARTING_BASES);
  Session()->RestartGame();
  ExpectLevel4();
  Restart();
  StartGame();
  ExpectLevel4();
}

TEST_F(BasePopupsTest, MoneyLostDuringTheAdCancelsTheProUpgrade) {
  OpenRebirthWithLevel4InReach();
  tester.Tap("UpgradeProButton");
  // The coin goes after the ad was asked for, so the price has to be checked again when the reward
  // arrives. The remaining 999'999 show that nothing was charged.
  ASSERT_TRUE(Wallet()->SpendMoney(1));
  CollectTheAd();
  EXPECT_TRUE(tester.Sees("Not enough money to upgrade!"));
  EXPECT_EQ(GameData::I()->CurrentBaseLevel(), 3);
  EXPECT_EQ(Wallet()->money, 999'999);
}

TEST_F(BasePopupsTest, TheProButtonNamesWhatIsMissing) {
  const auto popup = UISystem::I()->ShowPanel<BaseUpgradePopup>();
  popup->OnUpgradeProButtonClicked();
  tester.WaitForText("Not enough money to upgrade!");
  // Money is checked before creatures, so the second message appears only once the price is
  // covered.
  popup->AddMoney(popup->GetNextLevelMoneyRequirements());
  popup->OnUpgradeProButtonClicked();
  tester.WaitForText("Missing required mogwicks to upgrade!");

  popup->SetCurrentBaseLevel(GameConfig::I()->baseDatas.baseDatas.back().level);
  popup->OnUpgradeProButtonClicked();
  tester.WaitForText("Already at max level!");
  EXPECT_TRUE(tester.Sees("MAX LEVEL"));
}

TEST_F(BasePopupsTest, ASecondConfirmationGrantsNothingMore) {
  OpenRebirthWithLevel4InReach();
  tester.Tap("UpgradeButton");
  tester.Tap("ConfirmButton");
  // The first confirmation has already raised the level. A second grant would show as a level
  // above 4 or more than 12'000 in the wallet.
  FindInScene<WarningUpgradeBasePopup>()->OnUpgradeBaseOnPressed();
  ExpectLevel4();
  EXPECT_EQ(UISystem::I()->GetPanel<BaseUpgradePopup>()->txtTitle->Text(), "Rebirth 4");
  EXPECT_EQ(Wallet()->textMoney->Text(), "$12.0K");
}

TEST_F(BasePopupsTest, TheRoomChangesOnceAndOnlyAfterTheAd) {
  const int id = Home()->ownerId;
  Home()->SpawnMogwick(Home()->GetEmptySlot(), 17);
  tester.Tap("SettingsButton");
  tester.Tap("ChangeRoomButton");
  RunFor(0.5);
  // This drops the start-up's own "InitializeGame" line, so that the count below covers the room
  // change alone.
  ClearLog();
  for (int press = 0; press < 10; ++press) {
    // Ten presses must not move the player before the ad, nor add up to more than one change after
    // it.
    FindInScene<ChangeRoomPopup>()->OnChangeRoomNowPressed();
    ASSERT_EQ(GameData::I()->LocalPlayerId(), id);
  }
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Services::AdScreen::Current()); }));

  tester.Tap("AdClose");
  RunFor(2);
  EXPECT_EQ(Logged("<color=yellow>InitializeGame</color>"), 1);
  EXPECT_EQ(Home()->ownerId, GameData::I()->LocalPlayerId());
  // The creature moves along and is saved in slot 0 under the new base.
  EXPECT_EQ(GameData::I()->OwnedMogwickIds().GetValueOrDefault(0), 17);
  EXPECT_FALSE(UISystem::I()->IsAnyPanelShowing(UIPanelType::Popup));
}

TEST_F(BasePopupsTest, TheSoundSwitchesAreSavedAndTheVibrationSwitchIsNot) {
  tester.Tap("SettingsButton");
  // Sound is switched once and ends off. Music is switched twice and ends on. Vibration is
  // switched off but is on again after the restart.
  for (const char* toggle : {"SoundToggle", "MusicToggle", "VibrationToggle", "MusicToggle"}) tester.Tap(toggle);
  Step(3);
  Restart();
  StartGame();
  const auto settings = UISystem::I()->ShowPanel<SettingsPopup>();
  EXPECT_FALSE(settings->btnSound->IsOn());
  EXPECT_TRUE(settings->btnMusic->IsOn());
  EXPECT_TRUE(settings->btnVibration->IsOn());
  EXPECT_EQ(AudioData::I()->SoundVolume(), 0);
}

TEST_F(BasePopupsTest, RatingOpensTheStorePageAndAReopenedPopupWorksAgain) {
  std::vector<std::string> opened;
  Device::Current().openUrl = [&](const std::string& url) { opened.push_back(url); };
  // The refusal comes first and must open nothing, so the list ends with one address, from the
  // second answer.
  for (const char* answer : {"NoThanksButton", "RateButton"}) {
    ASSERT_TRUE(UISystem::I()->ShowPanel<RatePopup>());
    tester.Tap(answer);
    RunFor(0.2);
  }
  EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.kettlemoor.mogwicks"});
  EXPECT_FALSE(UISystem::I()->IsShowing<RatePopup>());
}

}  // namespace
}  // namespace Kettlemoor
