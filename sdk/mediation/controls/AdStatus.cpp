/*
 * Measures the rest between ads in whole wall-clock seconds, from a start time that may lie in the
 * future.
 */
#include "sdk/mediation/controls/AdStatus.h"

#include "engine/platform/DateTime.h"
#include "sdk/mediation/MediationLog.h"

namespace Kivra::Mediation {
namespace {

int64_t WholeSecondsSince(int64_t utcTicks) {
  return (DateTime::UtcNow().ticks - utcTicks) / DateTime::TICKS_PER_SECOND;
}

}  // namespace

bool AdStatus::IsIntervalReady() const {
  const int64_t elapsed = WholeSecondsSince(LastShowTimeTick);
  MediationLog.Debug("Remaining: {} of {}", elapsed, IntervalSec);
  // Without this, a clock set back an hour would add an hour to the wait.
  const bool clockWentBack = DateTime::UtcNow().ticks < setAtTick;
  return clockWentBack || static_cast<float>(elapsed) >= IntervalSec;
}

float AdStatus::GetIntervalSec() const { return IntervalSec - static_cast<float>(WholeSecondsSince(LastShowTimeTick)); }

void AdStatus::SetLastShowTime(int64_t secAdd) {
  setAtTick = DateTime::UtcNow().ticks;
  // A positive secAdd lengthens the wait: with an interval of 30 and secAdd 10, elapsed starts at
  // -10 and the interval ends after 40 seconds.
  LastShowTimeTick = setAtTick + secAdd * DateTime::TICKS_PER_SECOND;
  MediationLog.Debug("Set Time: {}, will show in {} seconds", GetIntervalSec(), IntervalSec);
}

}  // namespace Kivra::Mediation
