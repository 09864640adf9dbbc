/*
 * Numbers layer names in order of first use and combines them into bit masks.
 */
#include "engine/scene/Layers.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/PerRun.h"

namespace Engine {
namespace {

constexpr size_t MAX_LAYERS = 32;

struct LayerNames {
  std::vector<std::string> names{"Default"};
};

}  // namespace

int Layers::Named(std::string_view name) {
  auto& names = PerRun<LayerNames>().names;
  const size_t layer = std::ranges::find(names, name) - names.begin();
  // A missing name yields the size of the list as its index. That is 32 only when all numbers from
  // 0 to 31 are taken; names already listed are still found then.
  if (layer == MAX_LAYERS) throw std::length_error("No layer is left for " + std::string(name));
  if (layer == names.size()) names.emplace_back(name);
  return static_cast<int>(layer);
}

std::string Layers::NameOf(int layer) {
  const auto& names = PerRun<LayerNames>().names;
  return layer >= 0 && layer < std::ssize(names) ? names[layer] : "";
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (const std::string_view name : names) mask.bits |= 1u << Layers::Named(name);
  return mask;
}

}  // namespace Engine
