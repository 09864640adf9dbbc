/*
 * Posts analytics events as JSON to a realtime host. The constructor loads the host and key once,
 * and without a host each event ends in an error log. LogEvent builds the whole payload before it
 * sends, from the event, the device and the properties collected by SetUserProperty. The response
 * serves only for logging.
 */
#include "sdk/analytics-platform/backends/TarnwellTrackingAdapter.h"

#include "engine/platform/DateTime.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/scene/Resources.h"
#include "sdk/core/KivraLogger.h"

namespace Kivra::Analytics {
namespace {

constexpr std::pair<int, std::string_view> STATUS_NAMES[] = {
    {400, "BadRequest"},
    {401, "Unauthorized"},
    {403, "Forbidden"},
    {404, "NotFound"},
    {405, "MethodNotAllowed"},
    {408, "RequestTimeout"},
    {413, "RequestEntityTooLarge"},
    {429, "TooManyRequests"},
    {500, "InternalServerError"},
    {501, "NotImplemented"},
    {502, "BadGateway"},
    {503, "ServiceUnavailable"},
    {504, "GatewayTimeout"},
};

// Gives a readable name for the log: 404 becomes "NotFound", while a code outside the table, such
// as 418, is printed as "418".
std::string StatusName(int status) {
  for (const auto& [code, name] : STATUS_NAMES) {
    if (code == status) return std::string(name);
  }
  return std::to_string(status);
}

void LogLost(const std::string& reason) { KivraLogger::LogError("An error occurred: " + reason); }

void LogOutcome(const HttpResponse& response, const std::string& payload) {
  if (response.IsSuccess()) return;
  // A failed connection has no meaningful status, so the transport's own error text is logged
  // instead, without the payload.
  if (response.result == HttpResponse::Result::ConnectionError) return LogLost(response.error);
  KivraLogger::LogError("Failed to send event. Status code: " + StatusName(response.status));
  KivraLogger::LogError("Payload: " + payload);
}

// The exact overload wins over the generic one below, so an EventValue::Member is written as its
// number and other held types as they are.
void WriteValue(JsonWriter out, const EventValue::Member& member) { out.Write(member.number); }
void WriteValue(JsonWriter out, const auto& plain) { out.Write(plain); }

}  // namespace

TarnwellTrackingAdapter::TarnwellTrackingAdapter() {
  const auto settings = Resources<RealtimeSettings>::Load(RealtimeSettings::RESOURCE_NAME);
  // Url stays empty here, which is the sign LogEvent checks before it sends.
  if (!settings || settings->host.empty()) return;
  // The path is appended as it stands, so a host that ends in a slash would give two.
  Url = settings->host + "/push";
  ApiKey = settings->apiKey;
}

void TarnwellTrackingAdapter::LogEvent(const std::string& eventName, const EventPairs& parameters) {
  if (Url.empty()) return LogLost("no realtime host is configured");
  const std::string payload = EventPayload(eventName, parameters);
  const HttpFields headers{{"X-API-KEY", ApiKey}, {"Content-Type", "application/json"}};
  // The callback keeps its own copy of the payload, since the response may arrive after LogEvent
  // has returned and a failure logs the text.
  Http::Send({.method = "POST", .url = Url, .headers = headers, .body = payload},
             [payload](const HttpResponse& response) { LogOutcome(response, payload); });
}

void TarnwellTrackingAdapter::SetUserProperty(const std::string& key, const OptionalText& value) {
  if (key.empty()) return KivraLogger::LogError("Key cannot be null or empty.");
  // A null value is stored, not erased, so the key stays among the properties of later events.
  _userProperties[key] = value;
}

std::string TarnwellTrackingAdapter::EventPayload(const std::string& eventName, const EventPairs& parameters) const {
  return JsonWriter::Text([&](JsonWriter out) {
    // Taken while the payload is built, so it tells when the event was logged and not when it
    // arrived.
    out.Member("_ts").Write(DateTime::UtcNow().UnixMilliseconds());
    out.Member("app_id").Write(Device::Current().appIdentifier);
    out.Member("app_version").Write(Device::Current().appVersion);
    out.Member("event_name").Write(eventName);
    const JsonWriter values = out.Member("parameters");
    values.BeginObject();
    for (const EventParameter& parameter : parameters) {
      // The visit hands over the concrete type held, so a number stays a number in the JSON
      // instead of turning into text.
      std::visit([&](const auto& value) { WriteValue(values.Member(parameter.name), value); }, parameter.value.held);
    }
    out.Member("user_properties").Write(_userProperties);
  });
}

}  // namespace Kivra::Analytics
