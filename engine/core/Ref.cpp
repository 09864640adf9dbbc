/*
 * Builds the error for a failed dereference, naming the class by dropping the star from the
 * pointer type's name.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

#include "engine/core/Text.h"

namespace Engine {

void ThrowDeadReference(const std::type_info& pointerType, bool wasSet) {
  std::string name = TypeName(pointerType);
  if (name.ends_with('*')) name.pop_back();
  throw std::logic_error(wasSet ? "Used a destroyed " + name : "Used an empty reference to " + name);
}

}  // namespace Engine
