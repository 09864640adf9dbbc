/*
 * Counts an adapter's load and show attempts and stamps their starts and ends, from which the
 * latest durations and the success rates are worked out on request.
 */
#pragma once

#include "engine/core/Time.h"

namespace Kivra::Mediation {

// One adapter's load and show statistics. Times are real seconds, rates percent.
struct AdMetrics {
  void StartLoad() { Stamp(LoadStartTime, LoadAttempts, true); }
  void EndLoad(bool success) { Stamp(LoadEndTime, LoadFailures, !success); }
  void StartShow() { Stamp(ShowStartTime, ShowAttempts, true); }
  void EndShow(bool success) { Stamp(ShowEndTime, ShowFailures, !success); }
  void Reset() { *this = {}; }

  // Holds once `EndLoad` has followed the latest `StartLoad`; until then the end stamp belongs to
  // an earlier load.
  float LastLoadDuration() const { return LoadEndTime - LoadStartTime; }
  float LastShowDuration() const { return ShowEndTime - ShowStartTime; }
  float LoadSuccessRate() const { return Rate(LoadAttempts, LoadFailures); }
  float ShowSuccessRate() const { return Rate(ShowAttempts, ShowFailures); }

  float LoadStartTime = 0;
  float LoadEndTime = 0;
  float ShowStartTime = 0;
  float ShowEndTime = 0;
  int LoadAttempts = 0;
  int LoadFailures = 0;
  int ShowAttempts = 0;
  int ShowFailures = 0;

 private:
  static void Stamp(float& time, int& count, bool counts) {
    time = Engine::Time::RealNow();
    if (counts) ++count;
  }
  // With 4 attempts and 1 failure it gives 75. An attempt still under way counts as a success
  // until it fails.
  static float Rate(int attempts, int failures) {
    return attempts > 0 ? static_cast<float>(attempts - failures) * 100 / static_cast<float>(attempts) : 0;
  }
};

}  // namespace Kivra::Mediation
