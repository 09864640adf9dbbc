#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/physics/Shape.h"

namespace Engine {

// Remembers which shapes touch, and tells the components of their objects, in the order of the colliders' age.
class TriggerDelivery {
 public:
  // `touching` has each overlapping pair of which a shape moved; contacts between the other shapes carry on.
  void Update(const std::vector<std::pair<Shape*, Shape*>>& touching);
  void Deliver();

  // Ends the shape's contacts at once. Safe during `Deliver`.
  void Forget(const Shape& shape);

 private:
  enum class Phase { Enter, Stay, Exit };

  struct Contact {
    std::pair<uint64_t, uint64_t> key;
    std::array<Shape*, 2> shapes;
    std::array<bool, 2> entered{};  // For each side, whether it is owed an exit.
    bool parted = false;
    bool over = false;
  };

  static void Finish(Contact& contact);
  static void Tell(const Contact& contact, int side, Phase phase);
  static bool IsAddressee(const Component& component, const Collider& own);

  std::vector<Contact> contacts_;  // By key. Only `Update` adds or removes, so callbacks never move them.
};

}  // namespace Engine
