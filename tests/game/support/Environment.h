#pragma once

#include <cstdlib>

namespace Kettlemoor {

// For the tests that have a long form, which is asked for through an environment variable.
inline int NumberFromEnvironment(const char* name, int usual) {
  const char* const text = std::getenv(name);
  return text ? std::atoi(text) : usual;
}

}  // namespace Kettlemoor
