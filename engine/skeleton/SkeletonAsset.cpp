/*
 * Loads skeleton files by name and keeps the parsed data, so assets of the same name share it. A
 * file that fails to load is reported and gives empty data instead.
 */
#include "engine/skeleton/SkeletonAsset.h"

#include "engine/core/Fault.h"
#include "engine/core/PerRun.h"
#include "engine/platform/Assets.h"
#include "engine/skeleton/SkeletonData.h"

namespace Engine {
namespace {

struct LoadedSkeletons {
  std::map<std::string, std::shared_ptr<const SkeletonData>> byName;
};

std::string PathOf(const std::string& name) { return "skeletons/" + name + ".json"; }

SkeletonData Load(const std::string& name) {
  try {
    // An empty name is no fault; it falls through to the empty data.
    if (!name.empty()) return SkeletonData::Parse(Assets::Read(PathOf(name)));
  } catch (const AssetError& error) {
    ReportFault(error.what());
  } catch (const std::exception& error) {
    ReportFault(PathOf(name) + ": " + error.what());
  }
  return {};
}

}  // namespace

bool SkeletonAsset::Exists(const std::string& name) { return Assets::Exists(PathOf(name)); }

std::shared_ptr<const SkeletonData> SkeletonAsset::Data() const {
  auto& data = PerRun<LoadedSkeletons>().byName[name_];
  // A failed load is stored as well, so later calls neither read the file nor report it again.
  if (!data) data = std::make_shared<SkeletonData>(Load(name_));
  return data;
}

}  // namespace Engine
