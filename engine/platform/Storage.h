#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

// Why the program cannot start, in one line for the player.
struct StartupError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The data directory and the files in it.
namespace Storage {

// Creates and locks the directory for this run and opens its key-value store. An empty path means the user's data
// folder for `productName`. Throws `StartupError` when it is unwritable or another copy of the program holds it.
void Open(const std::filesystem::path& directory, std::string_view productName);
const std::filesystem::path& DataDirectory();  // Absolute.

std::optional<std::string> ReadFile(const std::filesystem::path& path);
// Replaces the file whole or not at all, creating its folders. Throws on failure.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace Storage

// The key-value store. A write is stored when it returns, and throws when it could not be.
namespace Prefs {

bool Has(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = "");
int GetInt(std::string_view key, int fallback = 0);
void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void Delete(std::string_view key);
void DeleteAll();

}  // namespace Prefs
}  // namespace Engine
