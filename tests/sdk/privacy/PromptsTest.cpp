/*
 * Checks the prompts that interrupt a player: the offline popup, the update popup, the consent
 * form and the tracking request. Each test sets up the simulated device or service, creates the
 * prompt, then acts as a player and reads the time scale, flags or callbacks. Device, time scale
 * and prompt instances are shared state, so a later step in a test often depends on what an
 * earlier one left behind.
 */
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "playtest/Player.h"
#include "sdk/core/EngineUtils.h"
#include "sdk/forceupdate/ForceUpdate.h"
#include "sdk/forceupdate/StoreConfig.h"
#include "sdk/internetchecker/InternetChecker.h"
#include "sdk/privacy/AppTrackingTransparency.h"
#include "sdk/privacy/ConsentManagementPlatform.h"
#include "services/consent/ConsentService.h"
#include "support/EngineTest.h"

namespace Kivra::Extensions {
namespace {

using Mode = ForceUpdate::UpdateMode;
using Consent = Privacy::ConsentManagementPlatform;
using Remote::StoreConfig;
using Services::ConsentService;

class PromptsTest : public EngineTest {
 protected:
  // Sets reachability before the focus change, because the tests count on regained focus to make
  // the checker look at the connection again.
  void ComeBack(bool online) {
    Device::Current().isInternetReachable = online;
    player.SetFocused(false);
    player.SetFocused(true);
  }

  Playtest::Player player{runtime};
};

TEST_F(PromptsTest, OfflineAtTheStartLeavesTimeRunning) {
  Device::Current().isInternetReachable = false;
  const auto checker = MakeInternetChecker();
  player.Tap("TryAgain");
  EXPECT_TRUE(player.Sees("No Internet"));
  EXPECT_EQ(Time::Scale(), 1);

  // The popup is on screen here, so the last expectation shows that with checking off it goes away
  // although the device is still offline.
  checker->SetCanCheckInternet(false);
  ComeBack(false);
  EXPECT_FALSE(player.Sees("No Internet"));
}

TEST_F(PromptsTest, TimeRunsAgainOnlyWhenBothPromptsHaveClosed) {
  MakeInternetChecker();
  MakeForceUpdate();
  Step(2);
  // A scale of 2 tells a restored scale apart from a plain reset to 1.
  EngineUtils::SetTimeScale(2);
  for (const bool offlineClosesFirst : {true, false}) {
    ComeBack(false);
    ForceUpdate::ShowPopup(Mode::Soft);
    // Closes the two prompts in one order, then the other. Time must stand before each close, so
    // the first close alone may not restart it.
    for (const bool offline : {offlineClosesFirst, !offlineClosesFirst}) {
      EXPECT_EQ(Time::Scale(), 0);
      offline ? ComeBack(true) : ForceUpdate::I()->forceUpdatePopup->OnClickClose();
    }
    EXPECT_EQ(Time::Scale(), 2);
  }
}

TEST_F(PromptsTest, APromptOverAFullScreenAdNeverFreezesTheGame) {
  MakeInternetChecker();
  Step(2);
  for (const bool adClosesFirst : {true, false}) {
    // Plays the part of an ad that stops time. The offline prompt then opens at scale 0, and if it
    // took 0 as the scale to go back to, the game would stay frozen after both had closed.
    EngineUtils::SetTimeScale(0);
    ComeBack(false);
    for (const bool ad : {adClosesFirst, !adClosesFirst}) {
      ad ? EngineUtils::SetTimeScale(EngineUtils::LastTimeScale()) : ComeBack(true);
    }
    EXPECT_EQ(Time::Scale(), 1);
    Time::SetScale(1);
  }
}

TEST_F(PromptsTest, WithoutTheirPopupsNeitherStopsTime) {
  Device::Current().isInternetReachable = false;
  ForceUpdate::ShowPopup(Mode::Hard);
  ForceUpdate::Instance();
  ForceUpdate::ShowPopup(Mode::Hard);
  InternetChecker::Instance()->RecheckInternetConnection();
  Step(2);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Logged("InternetCheckerPopup is not assigned!"), 2);
}

TEST_F(PromptsTest, OnlyAnUnlistedVersionNeedsAnUpdate) {
  Device::Current().appVersion = "1.0.4";
  using List = std::vector<std::string>;
  // A missing or empty list asks for no update. "1.0.40" begins with "1.0.4" but still counts as a
  // different version, so entries must match whole.
  for (const auto& [list, outdated] : std::vector<std::pair<std::optional<List>, bool>>{
           {std::nullopt, false}, {List{}, false}, {List{"1.0.3", "1.0.4"}, false}, {List{"1.0.40"}, true}}) {
    StoreConfig::Instance()->ListVersion = list;
    EXPECT_EQ(ForceUpdate::IsNewVersionAvailable(), outdated);
  }
}

TEST_F(PromptsTest, TheUpdateButtonOpensOnlyAProperLink) {
  std::vector<std::string> opened;
  Device::Current().openUrl = [&](const std::string& link) { opened.push_back(link); };
  MakeForceUpdate();
  for (const auto& link : std::vector<std::optional<std::string>>{std::nullopt, "", "--help", "https://store.test/a"}) {
    StoreConfig::Instance()->GooglePlayLinkGame = link;
    ForceUpdate::ShowPopup(Mode::Soft);
    player.Tap("Update");
    // Time runs after the tap even when the link was missing or refused.
    EXPECT_EQ(Time::Scale(), 1);
  }
  EXPECT_THAT(opened, testing::ElementsAre("https://store.test/a"));
}

TEST_F(PromptsTest, ConsentAlwaysCompletesButIsOnlyWhatThePlayerGave) {
  const struct {
    bool required, online, formFails;
    const char* answer;
    bool consent;
  } runs[] = {
      {false, true, false, nullptr, false}, {true, false, false, nullptr, false}, {true, true, true, nullptr, false},
      {true, true, false, "Accept", true},  {true, false, false, nullptr, true},  // The stored answer holds offline.
  };
  // The order of the runs matters: the fifth is offline and gets its consent from the "Accept"
  // tapped in the fourth.
  for (const auto& run : runs) {
    Restart();
    ConsentService::Current().isFormRequired = run.required;
    ConsentService::Current().formFails = run.formFails;
    Device::Current().isInternetReachable = run.online;
    Spawn<Consent>();
    Step(3);
    // A run that expects an answer still has its form open here; the others must have completed on
    // their own.
    EXPECT_EQ(Consent::IsShowConsentFormCompleted(), !run.answer);
    if (run.answer) player.Tap(run.answer);
    EXPECT_TRUE(Consent::IsShowConsentFormCompleted());
    EXPECT_EQ(Consent::IsUserConsent(), run.consent);
  }
}

TEST_F(PromptsTest, TheOptionsFormChangesTheStoredAnswerWhileTimeStands) {
  Time::SetScale(0);
  std::vector<bool> failures;
  Consent::I()->onConsentInfoUpdated = [&](bool failed) { failures.push_back(failed); };
  for (const char* answer : {"Accept", "Decline"}) {
    Consent::I()->ShowPrivacyOptionsForm();
    player.Tap(answer);
  }
  // Two answers produce a single report, and its false means that nothing failed.
  EXPECT_THAT(failures, testing::ElementsAre(false));
  EXPECT_EQ(ConsentService::Current().Status(), Services::ConsentStatus::Required);
  EXPECT_TRUE(Consent::I()->CanRequestAds());
}

TEST_F(PromptsTest, TheTrackingRequestEndsUnanswered) {
  using Tracking = Privacy::AppTrackingTransparency;
  std::vector<bool> answers;
  Tracking::onRequestDone() = [&](bool granted) { answers.push_back(granted); };
  Tracking::I()->Request();
  // The second request adds no second answer.
  Tracking::I()->Request();
  EXPECT_THAT(answers, testing::ElementsAre(false));
  EXPECT_TRUE(Tracking::atTrackingDone());
}

}  // namespace
}  // namespace Kivra::Extensions
