#pragma once

#include <string_view>

// A shipped game switches its log off, yet its player must hear of damaged data and of saves that fail.
namespace Engine::Log {

// While one lives, the lines of its thread are written whatever the switch says.
class Audible {
 public:
  Audible();
  Audible(const Audible&) = delete;
  ~Audible();
};

void Alert(std::string_view message);  // An audible error.

}  // namespace Engine::Log
