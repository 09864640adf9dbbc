#pragma once

#include <memory>
#include <string>

#include "sdk/analytics-platform/AnalyticsPlatform.h"

namespace Kivra::AnalyticsPlatform {

// A platform's push messaging.
class IMessagingAdapter {
 public:
  virtual ~IMessagingAdapter() = default;

  virtual EAnalyticsPlatform AnalyticsPlatform() const = 0;
  virtual const std::string& Token() const = 0;
  virtual void RequestPermission() = 0;
  virtual void Dispose() = 0;
};

// Holds the one messaging adapter, and starts it when the remote fetch has ended.
namespace MessagingInstance {

void Initialize();
void RegisterAdapter(std::shared_ptr<IMessagingAdapter> adapter);
void RequestPermission();
void Dispose();

}  // namespace MessagingInstance
}  // namespace Kivra::AnalyticsPlatform
