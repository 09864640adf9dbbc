/*
 * Loads clips by name and keeps them for the run, so that repeated requests share the same
 * samples.
 */
#include "engine/audio/AudioClip.h"

#include <map>

#include "engine/core/Fault.h"
#include "engine/core/PerRun.h"
#include "engine/platform/Assets.h"

namespace Engine {
namespace {

struct LoadedClips {
  std::map<std::string, ClipRef> byName;
};

ClipRef ReadClip(const std::string& name) {
  const std::string path = "sound/" + name + ".wav";
  try {
    return std::make_shared<AudioClip>(name, Wave::Parse(Assets::Read(path)));
  } catch (const AssetError& error) {
    ReportFault(error.what());
  } catch (const std::runtime_error& error) {
    // The parser's messages do not say which file they concern, so the path goes in front.
    ReportFault(path + ": " + error.what());
  }
  return nullptr;
}

}  // namespace

ClipRef AudioClip::Load(const std::string& name) {
  const auto [entry, isNew] = PerRun<LoadedClips>().byName.try_emplace(name);
  // A failed read leaves a null entry behind, so a broken file is reported once and later calls
  // return null without reading it again.
  if (isNew) entry->second = ReadClip(name);
  return entry->second;
}

}  // namespace Engine
