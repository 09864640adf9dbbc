/*
 * Counts today's starts in the stored preferences, then reports the session through the tracking
 * hub. The count has to come first, because InitSession reads the stored values back to fill the
 * user properties.
 */
#include "sdk/analytics-platform/tracking/SessionTracker.h"

#include "engine/platform/DateTime.h"
#include "engine/platform/Log.h"
#include "engine/platform/Storage.h"
#include "sdk/analytics-platform/AnalyticsInstance.h"
#include "sdk/analytics-platform/tracking/TrackingManager.h"

namespace Kivra::Analytics {

void SessionTracker::OnStart() { AnalyticsInstance::TryCall(&StartSession); }

void SessionTracker::StartSession() {
  try {
    TrackSessionStart();
  } catch (const std::runtime_error& error) {
    // A failure to count is only logged, so the session is still reported below.
    Log::Error("The session could not be counted: {}", error.what());
  }
  TrackingManager::I()->InitSession();
  TrackingManager::I()->LogEvent(TrackingEvent::user_behaviour,
                                 EventPairs{{TrackingParam::app_open_hour, TrackingManager::HourOfDay()}});
}

void SessionTracker::TrackSessionStart() {
  const std::string today = DateTime::Now().Format(DATE_FORMAT);
  if (!Prefs::Has(FirstOpenDateKey)) Prefs::SetString(FirstOpenDateKey, today);
  // The first start of a new day resets the count: a 7 left from yesterday becomes 0 here and 1
  // below.
  if (Prefs::GetString(LastSessionDateKey) != today) {
    Prefs::SetString(LastSessionDateKey, today);
    Prefs::SetInt(SessionCountKey, 0);
  }
  Prefs::SetInt(SessionCountKey, SaturatingAdd(Prefs::GetInt(SessionCountKey), 1));
}

Ref<SceneObject> MakeSessionTracker() {
  return SceneObject::Create("SessionTracker")->Add<SessionTracker>()->GetObject();
}

}  // namespace Kivra::Analytics
