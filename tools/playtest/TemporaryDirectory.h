#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Playtest {

// A fresh directory that is removed, with all that is in it, together with this object.
class TemporaryDirectory {
 public:
  TemporaryDirectory() {
    if (!mkdtemp(path_.data())) throw std::runtime_error("Cannot create " + path_);
  }
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  ~TemporaryDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  std::filesystem::path Path() const { return path_; }

 private:
  std::string path_ = std::filesystem::temp_directory_path() / "mogwicks-play-XXXXXX";
};

}  // namespace Playtest
