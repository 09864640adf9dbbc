/*
 * Reads the device's advertising id through Java, fetches a list of test ids from a spreadsheet
 * over HTTP, and tells whether the one is in the other. Failures are logged and come back as an
 * empty result, which a caller cannot tell from a list that holds no ids.
 */
#include "sdk/core/WenqUtils.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Scheduler.h"
#include "engine/platform/Http.h"
#include "engine/scene/Resources.h"
#include "sdk/core/JavaCalls.h"
#include "sdk/core/KivraLogger.h"

namespace Kivra::Core::WenqUtils {
namespace {

struct SpreadSheetData {
  std::vector<std::vector<std::string>> values;
};

std::vector<std::string> Failed(std::string_view reason) {
  KivraLogger::LogError(fmt::format("Failed to fetch test devices: {}", reason));
  return {};
}

std::vector<std::string> FirstCells(const HttpResponse& response) {
  if (!response.IsSuccess()) return Failed(response.error);

  SpreadSheetData sheet;
  try {
    // `at` throws when "values" is missing, and `get_to` when a cell is not a string, so both end
    // in the catch below.
    nlohmann::json::parse(response.body).at("values").get_to(sheet.values);
  } catch (const nlohmann::json::exception&) {
    // The parser's own message quotes the answer, which may echo the key.
    return Failed("the answer holds no rows of text");
  }
  if (sheet.values.empty()) return Failed("the sheet is empty");

  std::vector<std::string> ids;
  for (const std::vector<std::string>& row : sheet.values) {
    // `front` needs a cell to return, so blank rows are skipped: rows ["a"], [], ["b", "x"] give
    // "a" and "b".
    if (!row.empty()) ids.push_back(row.front());
  }
  return ids;
}

}  // namespace

std::string GetAdvertisingId() {
  try {
    JavaBridge& java = JavaBridge::Current();
    const JavaRef client = java.Class("com.google.android.gms.ads.identifier.AdvertisingIdClient");
    const auto info = NotNull(client).Call<JavaRef>("getAdvertisingIdInfo", java.CurrentActivity());
    return NotNull(info).Call<std::string>("getId");
  } catch (const std::exception& error) {
    KivraLogger::LogError(fmt::format("Failed to get advertising id: {}", error.what()));
    return {};
  }
}

bool IsListed(const std::string& advertisingId, const std::vector<std::string>& testIds) {
  // An empty id is what a failed `GetAdvertisingId` returns, and must not match a blank entry in
  // the list.
  return !advertisingId.empty() && std::ranges::count(testIds, advertisingId) > 0;
}

void GetTestDevices(Action<const std::vector<std::string>&> onDone) {
  const auto settings = Resources<TestDeviceSettings>::Load(TestDeviceSettings::RESOURCE_NAME);
  if (!settings || settings->host.empty()) {
    // Answers through the scheduler, with `onDone` copied into the lambda because this call's
    // parameter will be gone.
    Scheduler::Post([onDone] { onDone(Failed("no sheet is configured")); });
    return;
  }
  // Covers the first 100 rows of column A; ids further down are not fetched.
  const std::string url = fmt::format("{}/v4/spreadsheets/{}/values/A1:A100?key={}", settings->host,
                                      Http::Escape(settings->sheetId), Http::Escape(settings->apiKey));
  Http::Send({.url = url}, [onDone](const HttpResponse& response) { onDone(FirstCells(response)); });
}

}  // namespace Kivra::Core::WenqUtils
