/*
 * Forwards events and user properties to the platform's analytics service. Each call is first
 * converted to values the service accepts, then packed into a closure and given to Deliver. That
 * runs it at once when the platform is registered and otherwise leaves it with
 * AnalyticsPlatformInstance until the platform answers.
 */
#include "sdk/analytics-platform/backends/FirebaseTrackingAdapter.h"

#include "sdk/analytics-platform/AnalyticsPlatformInstance.h"
#include "sdk/analytics-platform/PlatformLog.h"
#include "sdk/analytics-platform/tracking/TrackingManager.h"
#include "services/analytics/AnalyticsService.h"

namespace Kivra::Analytics {
namespace {

using Services::AnalyticsParameter;
using Services::AnalyticsService;

constexpr char MISSING[] = "none";

// Integers and reals stay numbers, and a float is widened, so 0.5f goes out as the double 0.5. A
// null becomes MISSING, and what remains is sent as text.
AnalyticsParameter GetParameter(const std::string& paramName, const EventValue& paramValue) {
  if (const auto* whole = std::get_if<int64_t>(&paramValue.held)) return {paramName, *whole};
  if (const auto* single = std::get_if<float>(&paramValue.held)) return {paramName, double{*single}};
  if (const auto* real = std::get_if<double>(&paramValue.held)) return {paramName, *real};
  return {paramName, paramValue.IsNull() ? MISSING : paramValue.Text()};
}

bool IsPlatformRegistered() { return AnalyticsPlatformInstance::HasInstance(EAnalyticsPlatform::Firebase); }

// TryCall reports whichever platform has answered, so answers from the others are filtered out
// here.
void WhenPlatformAnswers(Action<> call) {
  AnalyticsPlatformInstance::TryCall([call](EAnalyticsPlatform platform) {
    if (platform == EAnalyticsPlatform::Firebase) call();
  });
}

// A registered platform takes calls before it is ready, and queues them itself.
void Deliver(Action<> call) { IsPlatformRegistered() ? call() : WhenPlatformAnswers(call); }

}  // namespace

void FirebaseTrackingAdapter::Initialize() {
  PlatformLog.Info("[Kivra] Register FirebaseTrackingAdapter");
  TrackingManager::I()->AddAdapter(std::make_shared<FirebaseTrackingAdapter>());
}

void FirebaseTrackingAdapter::Init(std::shared_ptr<AnalyticsConfigSDK>) {
  if (!IsPlatformRegistered()) WhenPlatformAnswers({this, [this] { InitSuccess = true; }});
}

void FirebaseTrackingAdapter::LogEvent(const std::string& eventName, const EventPairs& parameters) {
  KivraLogger::LogInfo("Firebase Log event: " + eventName);
  std::vector<AnalyticsParameter> converted;
  for (const auto& [name, value] : parameters) converted.push_back(GetParameter(name, value));
  // Captured by value because the closure may run long after this method has returned and its
  // reference parameters are gone.
  Deliver([eventName, converted] { AnalyticsService::Current().LogEvent(eventName, converted); });
}

void FirebaseTrackingAdapter::SetUserProperty(const std::string& key, const OptionalText& value) {
  // Null and empty both become "none", so clearing a property overwrites the earlier value at the
  // service instead of leaving it there.
  const std::string text = value && !value->empty() ? *value : MISSING;
  Deliver([key, text] { AnalyticsService::Current().SetUserProperty(key, text); });
}

}  // namespace Kivra::Analytics
