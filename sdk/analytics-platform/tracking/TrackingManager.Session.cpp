/*
 * Derives session and calendar figures from the local clock and from what SessionTracker stored,
 * and sends some of them as user properties. SessionTracker must have counted the start before
 * InitSession runs, or the previous count is sent.
 */
#include "sdk/analytics-platform/tracking/TrackingManager.h"
#include "engine/core/Time.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Storage.h"
#include "sdk/analytics-platform/tracking/SessionTracker.h"

namespace Kivra::Analytics {
namespace {

// The integer division drops the part of a day: 2.6 days give 2.
int WholeDaysSince(DateTime earlier) {
  return static_cast<int>((DateTime::Now().ticks - earlier.ticks) / DateTime::TICKS_PER_DAY);
}

}  // namespace

void TrackingManager::InitSession() {
  SetUserProperty(UserPropertyKey::session_in_day, std::to_string(Session()));
  SetUserProperty(UserPropertyKey::week_day, std::to_string(DayOfWeek()));
  SetUserProperty(UserPropertyKey::session, std::to_string(Session()));
  SetUserProperty(UserPropertyKey::active_day, std::to_string(ActiveDays()));
}

int TrackingManager::Session() { return Prefs::GetInt(SessionTracker::SessionCountKey); }

int TrackingManager::ActiveDays() {
  const std::string stored = Prefs::GetString(SessionTracker::FirstOpenDateKey);
  const std::optional<DateTime> firstOpen = DateTime::Parse(stored, SessionTracker::DATE_FORMAT);
  // A first-open date that is missing or cannot be parsed gives 0, the same as the first day.
  return firstOpen ? WholeDaysSince(*firstOpen) : 0;
}

int TrackingManager::Year() { return std::stoi(DateTime::Now().Format("yyyy")); }
// The 1 makes the count start at 1: January 1 is 0 + 1, and February 1 is 31 + 1 = 32.
int TrackingManager::DayOfYear() { return WholeDaysSince(DateTime::From(Year(), 1, 1)) + 1; }
int TrackingManager::DayOfWeek() { return DateTime::Now().DayOfWeek(); }
int TrackingManager::HourOfDay() { return std::stoi(DateTime::Now().Format("HH")); }

EventParameter TrackingManager::TimeEvent() { return {"time_event", FloorToInt(Time::PreciseRealNow())}; }

}  // namespace Kivra::Analytics
