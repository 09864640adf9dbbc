/*
 * Builds a blocking overlay and switches it on or off, with an optional callback after a real-time
 * delay. The controller sits on the root and toggles only the content below it, so it stays active
 * while the overlay is hidden.
 */
#include "sdk/mediation/LoadingAdFakeController.h"

#include "engine/core/Scheduler.h"
#include "engine/input/KeyMuter.h"
#include "widgets/SortingOrder.h"
#include "widgets/Widgets.h"

namespace Kivra::Mediation {

void LoadingAdFakeController::OnCreate() {
  SingletonComponent::OnCreate();
  if (contentObj) contentObj->SetActive(false);
}

void LoadingAdFakeController::ActiveLoading(bool value, float delay, Action<> callback) {
  // Cancels a pending callback for good, even when this call brings none of its own.
  loadingRoutine.Stop();
  if (contentObj) contentObj->SetActive(value);
  // The wait outlives this object: a request depends on it for its answer.
  if (callback) loadingRoutine = Scheduler::AfterReal(delay, std::move(callback));
}

Ref<SceneObject> MakeLoadingAdOverlay() {
  // One step below the full-screen ads, so an ad covers the overlay.
  const Ref<SceneObject> root = MakeCanvas("LoadingAd", SortingOrder::FULL_SCREEN_ADS - 1)->GetObject();
  const Ref<SceneObject> content = AddBlocker(root)->GetObject();
  content->Add<KeyMuter>();
  const auto column = AddColumn(content);
  AddIcon(column, "ad", 200);
  AddLabel(column, "Ad break...", Theme::Title);
  root->Add<LoadingAdFakeController>()->contentObj = content;
  return root;
}

}  // namespace Kivra::Mediation
