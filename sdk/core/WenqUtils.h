#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "sdk/core/Kivra.h"

namespace Kivra::Core {

// Where the list of test devices is kept. The program registers it with `Resources<TestDeviceSettings>`.
struct TestDeviceSettings {
  static constexpr char RESOURCE_NAME[] = "TestDeviceSettings";

  std::string host;  // With its scheme: "https://sheets.example".
  std::string sheetId;
  std::string apiKey;
};
BOOST_DESCRIBE_STRUCT(TestDeviceSettings, (), (host, sheetId, apiKey))

namespace WenqUtils {

// Empty, with an error line, when it cannot be read.
std::string GetAdvertisingId();

// Whether the id is in a list of test ids. An id that could not be read matches nothing.
bool IsListed(const std::string& advertisingId, const std::vector<std::string>& testIds);

// Fetches the advertising ids of the test devices. `onDone` runs in a later frame, with none after any failure.
void GetTestDevices(Action<const std::vector<std::string>&> onDone);

}  // namespace WenqUtils
}  // namespace Kivra::Core
