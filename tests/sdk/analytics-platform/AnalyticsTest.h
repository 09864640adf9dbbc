/*
 * Gives tests a run made up of nothing but the analytics start-up, over local services that they
 * can script.
 */
#pragma once

#include "sdk/analytics-platform/AnalyticsStartUp.h"
#include "sdk/analytics-platform/remote/RemoteConfig.h"
#include "services/analytics/AnalyticsService.h"
#include "services/remote/RemoteValueService.h"
#include "support/EngineTest.h"

namespace Kivra {

// The package over the local services, with its two start-up steps as the whole program.
class AnalyticsTest : public EngineTest {
 protected:
  AnalyticsTest() : EngineTest({.earlyStartUp = AnalyticsStartUp::Early, .lateStartUp = AnalyticsStartUp::Late}) {}

  static Services::AnalyticsService& PlatformService() { return Services::AnalyticsService::Current(); }
  static Services::RemoteValueService& RemoteService() { return Services::RemoteValueService::Current(); }
  static void Serve(const std::string& key, const std::string& text) { RemoteService().scriptedValues[key] = text; }

  // The assert ends only this helper when the fetch never finishes; the calling test goes on.
  void AwaitFetchEnd() { ASSERT_TRUE(RunUntil(RemoteConfigInstance::IsFetchDone)); }
  // Script values and failures before calling this, since the fetch is over when it returns.
  void StartAndFetch() {
    runtime->Start();
    AwaitFetchEnd();
  }
};

}  // namespace Kivra
