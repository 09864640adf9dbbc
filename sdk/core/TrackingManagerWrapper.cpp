/*
 * Forwards ad and mediation reports, arguments unchanged, to the tracking manager installed at
 * that moment. The static setter and the reports share one pointer in a per-run record, so a
 * manager can be installed before the wrapper is first created. Nothing is queued: a manager
 * installed late does not receive earlier reports.
 */
#include "sdk/core/TrackingManagerWrapper.h"

namespace Kivra::Core {
namespace {

struct Installed {
  ITrackingManager* _trackingManager = nullptr;
};

// Returns a reference to the pointer, so the setter can assign through it.
ITrackingManager*& Target() { return PerRun<Installed>()._trackingManager; }

}  // namespace

// Replaces any earlier manager without notifying it; null stops the forwarding.
void TrackingManagerWrapper::SetTrackingManager(ITrackingManager* trackingManager) { Target() = trackingManager; }

void TrackingManagerWrapper::TrackAdRevenue(MediationType adMediation, AdTypes adFormat, double revenue,
                                            const std::string& adNetwork, const std::string& currency,
                                            const std::string& adUnit, const std::string& placement, double uplift) {
  if (Target())
    Target()->TrackAdRevenue(adMediation, adFormat, revenue, adNetwork, currency, adUnit, placement, uplift);
}

void TrackingManagerWrapper::TrackingAdEvent(MediationType mediation, const std::string& adNetwork, AdTypes adFormat,
                                             AdState state, const std::string& placement, const std::string& errorCode,
                                             float loadTime, float showTime, int retry) {
  if (!Target()) return;
  Target()->TrackingAdEvent(mediation, adNetwork, adFormat, state, placement, errorCode, loadTime, showTime, retry);
}

void TrackingManagerWrapper::TrackingMediationEvent(MediationType mediation, MediationState state,
                                                    const std::string& errorCode) {
  if (Target()) Target()->TrackingMediationEvent(mediation, state, errorCode);
}

}  // namespace Kivra::Core
