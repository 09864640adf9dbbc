/*
 * Turns the overlaps of each step into enter, stay and exit hooks. `Update` merges them into a
 * list of contacts sorted by key, then `Deliver` sends the exits of parted contacts before any
 * enter or stay. Hooks may disable or destroy colliders, so a contact that ends is only marked as
 * over, and the next `Update` removes it.
 */
#include "engine/physics/TriggerDelivery.h"

#include <utility>

#include "engine/Runtime.h"
#include "engine/core/Fault.h"

namespace Engine {

void TriggerDelivery::Update(const std::vector<std::pair<Shape*, Shape*>>& touching) {
  std::erase_if(contacts_, std::mem_fn(&Contact::over));
  // A contact with a moved shape counts as parted until a pair below confirms it. Where neither
  // shape moved, no pair is to be expected and the contact stands.
  for (Contact& contact : contacts_) contact.parted = contact.shapes[0]->moved || contact.shapes[1]->moved;

  for (auto [older, younger] : touching) {
    // Both orders of a pair lead to the same key, so a pair listed twice makes one contact.
    if (younger->collider < older->collider) std::swap(older, younger);
    const std::pair key{older->collider.Id(), younger->collider.Id()};
    const auto place = std::ranges::lower_bound(contacts_, key, {}, &Contact::key);
    if (place != contacts_.end() && place->key == key) {
      place->parted = false;
    } else {
      contacts_.insert(place, {key, {older, younger}});
    }
  }
}

void TriggerDelivery::Deliver() {
  for (Contact& contact : contacts_) {
    if (contact.parted && !contact.over) Finish(contact);
  }
  for (Contact& contact : contacts_) {
    for (const int side : {0, 1}) {
      // Nobody is told of a sensor, though the sensor's own side still hears of the other shape.
      if (contact.over || contact.shapes[1 - side]->kind == Collider::Kind::Sensor) continue;
      // Marked before the hook runs, so that a contact which the hook itself ends still sends its
      // exit.
      if (!std::exchange(contact.entered[side], true)) Tell(contact, side, Phase::Enter);
      if (!contact.over) Tell(contact, side, Phase::Stay);
    }
  }
}

void TriggerDelivery::Forget(const Shape& shape) {
  for (Contact& contact : contacts_) {
    if (!contact.over && (contact.shapes[0] == &shape || contact.shapes[1] == &shape)) Finish(contact);
  }
}

void TriggerDelivery::Finish(Contact& contact) {
  // Set before the hooks, since one that disables a collider of this contact leads back here
  // through `Forget`, and the exits would be sent twice.
  contact.over = true;
  for (const int side : {0, 1}) {
    if (contact.entered[side] && !Runtime::IsShuttingDown()) Tell(contact, side, Phase::Exit);
  }
}

void TriggerDelivery::Tell(const Contact& contact, int side, Phase phase) {
  const Shape& own = *contact.shapes[side];
  const Ref<Collider>& other = contact.shapes[1 - side]->collider;
  const auto& components = own.object.Components();

  // By index, since a hook may add components; it may also end the contact.
  for (size_t i = 0; i < components.size() && (phase == Phase::Exit || !contact.over); ++i) {
    Component& component = *components[i];
    if (phase == Phase::Stay && !component.frameHooks_.triggerStay) continue;
    // A component that is being deactivated still hears that its contacts end.
    const bool live = phase == Phase::Exit ? component.enabled_ && component.created_ : component.running_;
    if (!live || component.tornDown_ || !other || !own.collider || !IsAddressee(component, *own.collider)) continue;
    Guarded([&] {
      if (phase == Phase::Enter) component.OnTriggerEnter(other);
      if (phase == Phase::Stay) component.OnTriggerStay(other);
      if (phase == Phase::Exit) component.OnTriggerExit(other);
    });
    // If the component at index 2 is gone, its successor has moved to 2, and stepping back keeps
    // it from being skipped. At index 0 the unsigned value wraps around, and `++i` brings it back
    // to 0.
    if (i >= components.size() || components[i].get() != &component) --i;  // The hook destroyed one.
  }
}

bool TriggerDelivery::IsAddressee(const Component& component, const Collider& own) {
  if (own.listener_.Id() != 0) return own.listener_ == &component;
  return std::ranges::none_of(own.Self().Components(), [&](const auto& sibling) {
    const auto* collider = dynamic_cast<const Collider*>(sibling.get());
    return collider && collider->listener_ == &component;
  });
}

}  // namespace Engine
