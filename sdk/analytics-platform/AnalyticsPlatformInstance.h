#pragma once

#include <memory>
#include <string>

#include "engine/core/Action.h"
#include "sdk/analytics-platform/AnalyticsPlatform.h"

namespace Kivra::AnalyticsPlatform {

// Gets one analytics platform ready.
class IAnalyticsPlatformAdapter {
 public:
  virtual ~IAnalyticsPlatformAdapter() = default;

  virtual EAnalyticsPlatform AnalyticsPlatform() const = 0;
  virtual bool HasInstance() const = 0;  // The platform is up.
  virtual void TryCall(Action<bool> onInitSuccess) = 0;
  virtual void TryGetInstanceId(Action<const std::string&> onSuccess) = 0;
  virtual void Dispose() = 0;
};

// The registry of platform adapters.
namespace AnalyticsPlatformInstance {

void Register(std::shared_ptr<IAnalyticsPlatformAdapter> adapter);
bool HasInstance(EAnalyticsPlatform platform);  // Registered, which need not mean ready.
std::shared_ptr<IAnalyticsPlatformAdapter> GetInstance(EAnalyticsPlatform platform);

// Both answer once for each adapter, `TryCall` also when it failed to get ready; with none, at once with `Dummy`.
void TryCall(Action<EAnalyticsPlatform> onInitSuccess);
void TryGetInstanceId(Action<const std::string&, EAnalyticsPlatform> callback);

void Dispose();

}  // namespace AnalyticsPlatformInstance
}  // namespace Kivra::AnalyticsPlatform
