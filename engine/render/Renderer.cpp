/*
 * Keeps the enabled renderers of a run in a map by id and draws them for a camera. DrawAll first
 * drops those whose bounds miss the view, then sorts the rest by Place and draws them in that
 * order.
 */
#include "engine/render/Renderer.h"

#include <map>

#include "engine/core/Fault.h"
#include "engine/core/PerRun.h"
#include "engine/render/Painter.h"

namespace Engine {
namespace {

struct EnabledRenderers {
  std::map<uint64_t, Ref<Renderer>> byAge;
};

struct Place {
  SortingLayer layer;
  float depth = 0;
  uint64_t group = 0;  // Keeps two groups at the same height from mingling.
  int order = 0;
  uint64_t age = 0;

  // Compares the fields in the order of their declaration, so moving one changes what is drawn on
  // top.
  auto operator<=>(const Place&) const = default;
};

Place PlaceOf(const Renderer& renderer, const SceneObject& object) {
  Place place{.layer = renderer.sortingLayer, .order = renderer.sortingOrder, .age = renderer.GetLife()->id};
  if (place.layer != SortingLayer::Actors) return place;
  // Negated so that lower objects sort later: a y of -3 gives 3, drawn after a y of 2, which gives
  // -2.
  place.depth = -object.Position().y;
  // Goes on to the root without stopping at the first group, so the outermost one has the last
  // word.
  for (const SceneObject* above = &object; above; above = above->Parent().Get()) {
    const auto isGroup = [](const auto& each) { return typeid(*each) == typeid(SortingGroup) && each->IsEnabled(); };
    if (std::ranges::none_of(above->Components(), isGroup)) continue;
    place.depth = -above->Position().y;
    place.group = above->GetLife()->id;
  }
  return place;
}

}  // namespace

void Renderer::DrawAll(Painter& painter) {
  const Rect view = painter.VisibleArea();
  std::vector<std::pair<Place, Renderer*>> visible;
  for (const auto& [age, each] : PerRun<EnabledRenderers>().byAge) {
    Guarded([&, renderer = each.Get()] {
      if (!renderer || !renderer->Self().LocalToWorld().Bounds(renderer->LocalBounds()).Overlaps(view)) return;
      visible.emplace_back(PlaceOf(*renderer, renderer->Self()), renderer);
    });
  }
  std::ranges::sort(visible, [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& entry : visible) Guarded([&] { entry.second->Draw(painter); });
}

void Renderer::OnEnable() { PerRun<EnabledRenderers>().byAge[GetLife()->id] = this; }
void Renderer::OnDisable() { PerRun<EnabledRenderers>().byAge.erase(GetLife()->id); }

}  // namespace Engine
