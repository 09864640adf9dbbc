#include "playtest/GameCommands.h"

#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "services/consent/ConsentService.h"
#include "services/remote/RemoteValueService.h"

namespace Playtest {
namespace {

constexpr double LONGEST_START = 60;

// What the game finds around it. Each lasts until the next restart.
void DefineSurroundings(Script& script) {
  script.Define("offline", [](Arguments) { Device::Current().isInternetReachable = false; });
  script.Define("online", [](Arguments) { Device::Current().isInternetReachable = true; });
  script.Define("require-consent", [](Arguments) { Services::ConsentService::Current().isFormRequired = true; });
  script.Define("remote", [](Arguments arguments) {
    const std::string key = arguments.TakeFirst();
    std::string json = arguments.Text();
    std::ranges::replace(json, '\'', '"');
    Services::RemoteValueService::Current().scriptedValues[key] = json;
  });
}

}  // namespace

void DefineGameCommands(Script& script, Player& player) {
  DefineSurroundings(script);
  script.Define("expect-time-scale", [](Arguments arguments) {
    if (Time::Scale() != arguments.Number(0)) throw Failure("The time scale is " + std::to_string(Time::Scale()));
  });
  script.Define("wait-for-game", [&](Arguments) {
    const auto hasControl = [&] { return player.CanTap("Joystick"); };
    if (!player.WaitUntil(hasControl, LONGEST_START)) throw Failure("The stick never came within reach");
  });
}

}  // namespace Playtest
