#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

// A missing or malformed asset. The message names the file.
struct AssetError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The read-only files that ship with the program, by their path under `assets/`.
namespace Assets {

// `assets` beside the executable, unless set for this run.
const std::filesystem::path& Root();
void SetRoot(const std::filesystem::path& root);

bool Exists(std::string_view path);
std::string Read(std::string_view path);  // Throws `AssetError`.

}  // namespace Assets
}  // namespace Engine
