#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Json.h"

namespace Services {

// A file of JSON lines in the data directory. A full one becomes "<name>.1", in place of the one before.
class Journal {
 public:
  static constexpr uintmax_t MAX_BYTES = 1 << 20;

  explicit Journal(std::string fileName) : fileName_(std::move(fileName)) {}

  // An object of the current time, the kind, and then the members of `fields`.
  static std::string Line(std::string_view kind, const Engine::Json& fields);

  // A line that cannot be written is lost; only the first loss of a series is logged.
  void Append(const std::string& line);

 private:
  std::string fileName_;
  bool isFailing_ = false;
};

}  // namespace Services
