#pragma once

#include "sdk/analytics-platform/AnalyticsPlatform.h"
#include "sdk/core/SingletonComponent.h"

namespace Kivra::Analytics {

// Counts the starts of each local day and reports the session. It belongs in the first scene, since it only hears
// that the analytics platform is prepared if it was there before.
class SessionTracker : public SingletonComponent<SessionTracker> {
 public:
  static constexpr char FirstOpenDateKey[] = "FirstOpenDateKey";
  static constexpr char LastSessionDateKey[] = "LastSessionDate";
  static constexpr char SessionCountKey[] = "SessionCount";
  static constexpr char DATE_FORMAT[] = "yyyy-MM-dd";

 protected:
  void OnStart() override;

 private:
  // Static, since the first scene may be gone by the time that the platform is up.
  static void StartSession();
  static void TrackSessionStart();
};

Ref<SceneObject> MakeSessionTracker();

}  // namespace Kivra::Analytics
