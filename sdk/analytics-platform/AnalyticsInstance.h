#pragma once

#include <memory>
#include <string>

#include "engine/core/Action.h"
#include "sdk/analytics-platform/AnalyticsPlatform.h"

namespace Kivra::AnalyticsPlatform {

// A platform's analytics collection.
class IAnalyticsAdapter {
 public:
  virtual ~IAnalyticsAdapter() = default;

  virtual EAnalyticsPlatform AnalyticsPlatform() const = 0;
  virtual void PrepareForInit() = 0;
  virtual void GetInstanceId(Action<const std::string&> onId) = 0;
  virtual void Dispose() = 0;
};

// Holds the one collection adapter.
namespace AnalyticsInstance {

void RegisterAdapter(std::shared_ptr<IAnalyticsAdapter> adapter);

// Queues the action for when the platform is prepared. One that comes later than that never runs.
void TryCall(Action<> onPrepareForInit);
void PrepareForInit();

void GetInstanceId(Action<const std::string&> onId);  // Empty without an adapter.
void Dispose();

}  // namespace AnalyticsInstance
}  // namespace Kivra::AnalyticsPlatform
