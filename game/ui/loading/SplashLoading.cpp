/*
 * Fills the splash bar over a fixed time while the game scene loads beneath it, then unloads the
 * splash scene. Enabling the component starts LoadingAction, whose tween loads the scene as it
 * starts, writes the percentage as it runs and starts CompleteLoading at its end. OnStart adds a
 * watch on the saved records and the setup of native ads. The bar measures time alone and waits
 * for none of these.
 */
#include "game/ui/loading/SplashLoading.h"

#include "app/monitor/DataMonitor.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "sdk/analytics-platform/remote/RemoteConfigInstance.h"
#include "sdk/analytics-platform/tracking/TrackingManager.h"
#include "sdk/mediation/settings/AdSections.h"
#include "sdk/nativeads/controllers/NativeImmersiveController.h"

namespace Kettlemoor {
namespace {

constexpr float RECORDS_TIMEOUT = 30;

// Kept per run and not in the component, so the flag and the listeners don't depend on a splash
// that unloads itself.
struct Progress {
  Event<> onLoading;
  Event<> onCompleted;
  bool isCompleted = false;
};

// Logs an exception derived from std::exception and returns normally, so the caller carries on
// after a failed step.
void Attempt(std::string_view failure, const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& error) {
    Log::Error("{}: {}", failure, error.what());
  }
}

void LoadGameScene() {
  if (SplashLoading::GAME_SCENE >= Scenes::CountInBuild()) {
    return Log::Error("Scene index 1 cannot be loaded! Check Build Settings.");
  }
  Attempt("Failed to load scene 1", [] { Scenes::Load(SplashLoading::GAME_SCENE, LoadMode::Additive); });
}

Routine SetupGame() {
  float elapsed = 0;
  // Nothing waits for this loop; after 30 seconds of real time it ends and the error is logged.
  while (!DataMonitor::AllDataLoaded() && elapsed < RECORDS_TIMEOUT) {
    elapsed += Time::RealDelta();
    co_await NextFrame{};
  }
  if (elapsed >= RECORDS_TIMEOUT) Log::Error("SetupGame timeout! DataMonitor.AllDataLoaded never became true");
}

void OnNativeAdPaid(const Services::AdValue& adValue) {
  Attempt("Error in OnNativeAdPaid", [&] {
    Analytics::TrackingManager::I()->TrackAdRevenue(MediationType::admob, AdTypes::native,
                                                    static_cast<double>(adValue.Value) / 1e6, "admob",
                                                    adValue.CurrencyCode, "", "none", 0);
  });
}

// Often runs when the splash is long gone, and the revenue listener stays for the run: neither may use the splash.
void SetUpImmersiveAds() {
  const auto controller = Kivra::Extensions::NativeAds::Controllers::NativeImmersiveController::Instance();
  if (!controller) return;
  const auto config = Remote::NativeImmersiveConfigSDK::Instance();
  if (!config->Units.empty() && !config->Units[0].Keys.empty()) controller->SetAdUnitIds(config->Units[0].Keys);
  // Removed before it is added, so a second setup doesn't count each payment twice.
  controller->OnNativeImmersiveAdPaid.Remove(&OnNativeAdPaid);
  controller->OnNativeImmersiveAdPaid.Add(&OnNativeAdPaid);
}

}  // namespace

Event<>& SplashLoading::OnLoadingAction() { return PerRun<Progress>().onLoading; }
Event<>& SplashLoading::LoadCompletedAction() { return PerRun<Progress>().onCompleted; }
bool SplashLoading::IsLoadingCompleted() { return PerRun<Progress>().isCompleted; }

void SplashLoading::OnStart() {
  SetupGameAction();
  AnalyticsPlatform::RemoteConfigInstance::TryCall(&SetUpImmersiveAds);
}

void SplashLoading::SetupGameAction() { StartRoutine(SetupGame(), "SetupGame"); }

Routine SplashLoading::LoadingAction() {
  co_await NextFrame{};
  if (!loadingImage || !txtLoading) {
    Log::Error("SplashLoading: Missing UI components! Please assign loadingImage and txtLoading.");
    co_return;
  }
  // Reset before the event, so that its listeners don't read the flag of an earlier load.
  PerRun<Progress>().isCompleted = false;
  OnLoadingAction()();
  loadingImage->SetFillAmount(0);
  ShowPercentage();
  Tweens::Fill(loadingImage, 1, loadingDuration)
      .SetEase(Ease::OutQuad)
      .SetOwner(this)
      .OnStart(&LoadGameScene)
      .OnUpdate({this, &SplashLoading::ShowPercentage})
      .OnComplete({this, [this] { StartRoutine(CompleteLoading()); }});
}

void SplashLoading::ShowPercentage() {
  txtLoading->SetText(fmt::format("{}%", RoundToInt(loadingImage->FillAmount() * 100)));
}

Routine SplashLoading::CompleteLoading() {
  if (txtLoading) txtLoading->SetText("100%");
  PerRun<Progress>().isCompleted = true;
  LoadCompletedAction()();
  co_await NextFrame{};
  Attempt("Error during scene unloading", [this] {
    Show(false);
    // Skipped when the splash is the only scene loaded, for instance because the game scene failed
    // to load.
    if (Scenes::LoadedCount() > 1) Scenes::Unload(SPLASH_SCENE);
  });
}

}  // namespace Kettlemoor
