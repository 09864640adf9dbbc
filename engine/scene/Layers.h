#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

// The named object layers. "Default" is 0; a name takes the next free number when it is first used.
namespace Layers {

inline constexpr int DEFAULT = 0;

int Named(std::string_view name);
std::string NameOf(int layer);

}  // namespace Layers

struct LayerMask {
  uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  static LayerMask Of(std::initializer_list<std::string_view> names);
  bool Contains(int layer) const { return bits >> layer & 1; }
};

}  // namespace Engine
