#pragma once

#include <string>

#include "sdk/core/AdEnums.h"
#include "sdk/core/Singleton.h"

namespace Kivra::Core {

// What ad mediation reports to analytics. Times are in seconds.
class ITrackingManager {
 public:
  virtual ~ITrackingManager() = default;

  virtual void TrackAdRevenue(MediationType adMediation, AdTypes adFormat, double revenue, const std::string& adNetwork,
                              const std::string& currency, const std::string& adUnit, const std::string& placement,
                              double uplift) = 0;
  virtual void TrackingAdEvent(MediationType mediation, const std::string& adNetwork, AdTypes adFormat, AdState state,
                               const std::string& placement, const std::string& errorCode, float loadTime,
                               float showTime, int retry) = 0;
  virtual void TrackingMediationEvent(MediationType mediation, MediationState state, const std::string& errorCode) = 0;
};

// Passes the reports on to the analytics hub, so that neither side knows the other. Without a hub they are dropped.
class TrackingManagerWrapper : public Singleton<TrackingManagerWrapper> {
 public:
  // Not owned: the hub takes itself out again, with null, before it goes away.
  static void SetTrackingManager(ITrackingManager* trackingManager);

  void TrackAdRevenue(MediationType adMediation, AdTypes adFormat, double revenue, const std::string& adNetwork,
                      const std::string& currency, const std::string& adUnit, const std::string& placement,
                      double uplift);
  void TrackingAdEvent(MediationType mediation, const std::string& adNetwork, AdTypes adFormat, AdState state,
                       const std::string& placement, const std::string& errorCode, float loadTime, float showTime,
                       int retry);
  void TrackingMediationEvent(MediationType mediation, MediationState state, const std::string& errorCode);
};

}  // namespace Kivra::Core
