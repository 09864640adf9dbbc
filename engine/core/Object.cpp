/*
 * Numbers objects from 1, which leaves id 0 to empty references.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace Engine {

Object::Object() {
  static std::atomic<uint64_t> nextId = 1;
  life_ = std::make_shared<Life>(Life{nextId++});
}

}  // namespace Engine
