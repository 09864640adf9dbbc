/*
 * Reads whole files below a root folder that is kept for each run.
 */
#include "engine/platform/Assets.h"

#include "engine/core/PerRun.h"
#include "engine/platform/Storage.h"

namespace Engine::Assets {
namespace {

struct Location {
  // The link names the running executable, so the default does not depend on the working
  // directory.
  std::filesystem::path root = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
};

}  // namespace

const std::filesystem::path& Root() { return PerRun<Location>().root; }

void SetRoot(const std::filesystem::path& root) { PerRun<Location>().root = root; }

bool Exists(std::string_view path) {
  std::error_code ignored;
  // With an error code, a path that cannot be examined counts as absent instead of throwing.
  return std::filesystem::is_regular_file(Root() / path, ignored);
}

std::string Read(std::string_view path) {
  std::optional<std::string> bytes = Storage::ReadFile(Root() / path);
  if (!bytes) throw AssetError(std::string(path) + ": the asset is missing or unreadable");
  return std::move(*bytes);
}

}  // namespace Engine::Assets
