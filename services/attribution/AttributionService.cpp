/*
 * Notes attribution calls in a journal and answers requests from the attribution held in memory.
 * `Start` opens the way for the rest, because `Record` drops whatever comes while `start_` is
 * empty.
 */
#include "services/attribution/AttributionService.h"

#include <nlohmann/json.hpp>

#include "engine/core/PerRun.h"
#include "services/LocalId.h"

namespace Services {

using namespace Engine;

AttributionService& AttributionService::Current() { return PerRun<AttributionService>(); }

void AttributionService::Start(AttributionStart start) {
  // The callback is copied out here because `start` is moved away below, perhaps before the answer
  // comes.
  session.Answer([onSuccess = start.onSessionSuccess](bool answered) {
    if (answered && Device::Current().isInternetReachable) onSuccess(LocalId("attribution"));
  });
  Json options = ToJson(start.settings);
  options.erase("appToken");
  options["allowSuppressLogLevel"] = start.allowSuppressLogLevel;
  // This has to follow the reading of the settings and precede `Record`, which would otherwise
  // drop the start entry itself.
  start_ = std::move(start);
  Record("start", options);
}

void AttributionService::TrackAdRevenue(const AttributedRevenue& revenue) { Record("ad_revenue", ToJson(revenue)); }

void AttributionService::TrackEvent(const std::string& eventToken, const PartnerParameters& parameters) {
  Json values = Json::object();
  for (const auto& [name, value] : parameters) values[name] = value;
  Record("event", {{"name", eventToken}, {"parameters", values}});
}

void AttributionService::GetAttribution(Action<const InstallAttribution&> onAttribution) {
  attributionRequest.Answer([this, onAttribution](bool answered) {
    if (answered) onAttribution(attribution_);
  });
}

void AttributionService::ChangeAttribution(InstallAttribution attribution) {
  attribution_ = std::move(attribution);
  // Before the start the new value is stored without notice, and `GetAttribution` can still return
  // it.
  if (start_) start_->onAttributionChanged(attribution_);
}

void AttributionService::Record(std::string_view kind, const Json& fields) {
  if (IsStarted()) journal_.Append(Journal::Line(kind, fields));
}

}  // namespace Services
