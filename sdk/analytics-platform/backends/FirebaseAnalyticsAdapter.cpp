/*
 * Forwards to the current analytics service, looked up anew on each call, and keeps no state of
 * its own. FirebaseAdapter reaches it through AnalyticsInstance, first to prepare collection and
 * then for the id.
 */
#include "sdk/analytics-platform/backends/FirebaseAnalyticsAdapter.h"

#include "sdk/analytics-platform/PlatformLog.h"
#include "services/analytics/AnalyticsService.h"

namespace Kivra::AnalyticsPlatform {

void FirebaseAnalyticsAdapter::Initialize() {
  PlatformLog.Info("[Kivra] Register FirebaseAnalyticsAdapter");
  AnalyticsInstance::RegisterAdapter(std::make_shared<FirebaseAnalyticsAdapter>());
}

void FirebaseAnalyticsAdapter::PrepareForInit() { Services::AnalyticsService::Current().EnableCollection(); }

void FirebaseAnalyticsAdapter::GetInstanceId(Action<const std::string&> onId) {
  Services::AnalyticsService::Current().GetAppInstanceId(std::move(onId));
}

}  // namespace Kivra::AnalyticsPlatform
