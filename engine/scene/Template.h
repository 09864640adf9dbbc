#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/scene/SceneObject.h"

namespace Engine {

// Runs `build` with hooks held back, so that it can wire components before they wake. What it made wakes together
// when the outermost such call ends.
void Assemble(const std::function<void()>& build);

// A recipe for an object: a function that builds one and returns its root. It may be empty.
class Template {
 public:
  Template() = default;
  template <class F>
    requires std::is_invocable_r_v<Ref<SceneObject>, F>
  Template(F build) : recipe_(std::make_shared<Recipe>(Recipe{std::move(build), nullptr})) {}

  explicit operator bool() const { return recipe_ != nullptr; }

  // The new object keeps the recipe's local values under `parent`, and has woken when this returns.
  Ref<SceneObject> Instantiate(Ref<SceneObject> parent = nullptr, std::optional<Vec2> worldPosition = {}) const;

  // A copy outside every scene that never wakes, for reading what the recipe authors.
  Ref<SceneObject> Prototype() const;

 private:
  struct Recipe {
    std::function<Ref<SceneObject>()> build;
    Ref<SceneObject> prototype;
  };

  std::shared_ptr<Recipe> recipe_;
};

}  // namespace Engine
