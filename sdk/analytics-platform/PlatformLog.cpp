/*
 * Parses JSON text, masks secret values at any depth and dumps the result as text again.
 */
#include "sdk/analytics-platform/PlatformLog.h"

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"

namespace Kivra::AnalyticsPlatform {
namespace {

bool IsSecret(std::string_view member) {
  const std::string name = ToLower(member);
  return name == "apptoken" || name == "apikey" || name == "appkey";
}

void MaskSecrets(Json& json) {
  if (!json.is_structured()) return;
  for (auto child = json.begin(); child != json.end(); ++child) {
    // Null and empty values stay visible, so a log shows that a key is not set: an appToken of "x"
    // becomes "***", while an apiKey of "" stays "".
    const bool isSet = !child->is_null() && *child != "";
    // key() throws for an array element, so is_object() has to be tested first.
    if (json.is_object() && IsSecret(child.key()) && isSet) *child = SECRET_MASK;
    MaskSecrets(*child);
  }
}

}  // namespace

std::string WithoutSecrets(std::string_view json) {
  Json document = ParseJson(json);
  MaskSecrets(document);
  return Dump(document);
}

}  // namespace Kivra::AnalyticsPlatform
