/*
 * Builds objects from a recipe inside an assembly, so that placing a copy or marking a prototype
 * comes before any waking.
 */
#include "engine/scene/Template.h"

#include <stdexcept>

#include "engine/scene/SceneGraph.h"

namespace Engine {

void Assemble(const std::function<void()>& build) { SceneGraph::Current().Assemble(build); }

Ref<SceneObject> Template::Instantiate(Ref<SceneObject> parent, std::optional<Vec2> worldPosition) const {
  if (!recipe_) throw std::logic_error("Instantiated an empty template");
  Ref<SceneObject> root;
  Assemble([&] {
    root = recipe_->build();
    if (parent) root->SetParent(parent, false);
    // After the parent, because a world position is converted through it.
    if (worldPosition) root->SetPosition(*worldPosition);
  });
  return root;
}

Ref<SceneObject> Template::Prototype() const {
  if (!recipe_) return nullptr;
  // Built on first request and shared by copies of the template, which hold the same recipe.
  if (!recipe_->prototype) {
    Assemble([&] {
      recipe_->prototype = recipe_->build();
      SceneGraph::MakePrototype(*recipe_->prototype);
    });
  }
  return recipe_->prototype;
}

}  // namespace Engine
