/*
 * Owns the scene objects and drives them from assembly through frame hooks to destruction. Objects
 * made inside Assemble stay dormant until the outermost build ends, and are then created and
 * enabled together. RunStarts moves components into the per-frame lists that RunHook walks.
 * Destruction tears everything down first, then unlinks it and parks it in `destroyed_` until
 * ReleaseDestroyed. Hooks may create or destroy at almost any point, so loops here go by index,
 * use copies or test each Ref again.
 */
#include "engine/scene/SceneGraph.h"

#include "engine/core/Fault.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

const SceneObject& RootOf(const SceneObject& object) { return object.Parent() ? RootOf(*object.Parent()) : object; }

}  // namespace

SceneGraph& SceneGraph::Current() { return PerRun<SceneGraph>(); }

SceneObject& SceneGraph::NewObject() {
  auto owned = std::make_unique<SceneObject>();
  SceneObject& object = *owned;
  objects_.emplace(object.GetLife()->id, std::move(owned));
  object.scene_ = activeScene;
  object.dormant_ = assemblyDepth_ > 0;
  if (object.dormant_) assembled_.push_back(&object);
  return object;
}

// Builds may nest, and only the outermost one wakes anything. If an inner build throws, `firstOwn`
// limits the clean-up to what was made since it began.
void SceneGraph::Assemble(const std::function<void()>& build) {
  const size_t firstOwn = assembled_.size();
  ++assemblyDepth_;
  try {
    build();
  } catch (...) {
    // Half-wired objects must never wake.
    --assemblyDepth_;
    DestroyNow({assembled_.begin() + firstOwn, assembled_.end()});
    assembled_.resize(firstOwn);
    throw;
  }
  if (--assemblyDepth_ == 0) WakeAssembled();
}

// Has to be called before the outermost Assemble ends: WakeAssembled looks at the root's scene and
// leaves the whole tree below a prototype dormant.
void SceneGraph::MakePrototype(SceneObject& root) {
  std::erase(root.Siblings(), &root);
  root.scene_ = PROTOTYPE;
  root.LinkTo(nullptr);
}

void SceneGraph::WakeAssembled() {
  // The list is taken away first, so that hooks which assemble more objects fill a fresh one.
  std::vector<Ref<SceneObject>> objects = std::exchange(assembled_, {});
  std::erase_if(objects, [](const auto& object) { return !object || RootOf(*object).scene_ == PROTOTYPE; });
  // All are released before any activity spreads, so that no object meets a relative from the same
  // build that is still dormant.
  for (const auto& object : objects) object->dormant_ = false;

  std::vector<Ref<Component>> components;
  for (const auto& object : objects) object->PropagateActive(components);
  Wake(components);
}

void SceneGraph::Wake(const std::vector<Ref<Component>>& components) {
  for (const auto& component : components) {
    if (component) component->Create();
  }
  for (const auto& component : components) {
    if (component) component->SyncEnabled();
  }
}

void SceneGraph::RunStarts() {
  // First-frame hooks may create further components, which start in the same pass.
  for (size_t i = 0; i < unstarted_.size(); ++i) {
    Component* component = unstarted_[i].Get();
    // One that is not running leaves the queue unstarted, and SyncEnabled queues it again when it
    // next runs.
    if (!component || !component->running_ || component->started_) continue;
    component->started_ = true;
    if (component->frameHooks_.fixedUpdate) fixedUpdates_.push_back(component);
    if (component->frameHooks_.update) updates_.push_back(component);
    if (component->frameHooks_.lateUpdate) lateUpdates_.push_back(component);
    Guarded([&] { component->OnStart(); });
  }
  unstarted_.clear();
}

void SceneGraph::RunHook(std::vector<Ref<Component>>& components, void (Component::*hook)()) {
  bool anyGone = false;
  for (const Ref<Component>& entry : components) {
    Component* component = entry.Get();
    anyGone |= !component;
    // A disabled component keeps its place in the list and is passed over; only dead ones are
    // removed, after the walk.
    if (component && component->running_) Guarded([&] { (component->*hook)(); });
  }
  if (anyGone) std::erase_if(components, [](const auto& entry) { return !entry; });
}

void SceneGraph::Broadcast(const std::function<void(Component&)>& notify) {
  for (const Ref<Component>& component : FindAllInScene<Component>()) {
    if (component && component->created_) Guarded([&] { notify(*component); });
  }
}

void SceneGraph::NotifyPause(bool paused) {
  Broadcast([&](Component& component) { component.OnApplicationPause(paused); });
}

void SceneGraph::NotifyFocus(bool focused) {
  Broadcast([&](Component& component) { component.OnApplicationFocus(focused); });
}

void SceneGraph::DestroyLater(Action<> destroy, float delay) {
  doomed_.push_back({Time::PreciseNow() + delay, std::move(destroy)});
}

void SceneGraph::DestroyDue() {
  // Destruction hooks may doom further objects.
  for (size_t i = 0; i < doomed_.size(); ++i) {
    // The action is moved out before it is called, since a hook may grow the list and move its
    // entries. The empty place marks the entry as done. Something doomed by a hook without delay
    // is still destroyed in this pass.
    if (doomed_[i].at <= Time::PreciseNow()) std::exchange(doomed_[i].destroy, nullptr)();
  }
  std::erase_if(doomed_, [](const Doomed& entry) { return !entry.destroy; });
}

void SceneGraph::MarkDying(SceneObject& object, std::vector<Ref<Component>>& components) {
  object.dying_ = true;
  for (const auto& component : object.components_) components.push_back(component.get());
  for (const auto& child : object.children_) MarkDying(*child, components);
}

void SceneGraph::DestroyNow(std::vector<Ref<SceneObject>> objects) {
  // What is already dying is left to the call that marked it. A list may still hold both a parent
  // and its child; the child's components are then collected twice, and the second TearDown
  // returns at once.
  std::erase_if(objects, [](const auto& object) { return !object || object->dying_; });
  std::vector<Ref<Component>> components;
  for (const auto& object : objects) MarkDying(*object, components);
  for (const auto& component : components) {
    if (component) component->TearDown();
  }
  // A hook may have moved one of them out from under the others; it has been torn down, so it goes all the same.
  for (const auto& component : components) {
    if (component) objects.push_back(component->object_);
  }
  for (const auto& object : objects) {
    if (object) Bury(*object);
  }
}

void SceneGraph::Bury(SceneObject& object) {
  // Whatever the destruction hooks added beneath the object goes with it.
  object.dying_ = true;
  // Components torn down before return at once, so this reaches only late additions. The index
  // allows for a hook that adds yet another.
  for (size_t i = 0; i < object.components_.size(); ++i) object.components_[i]->TearDown();
  while (!object.children_.empty()) Bury(*object.children_.back());
  // A hook above may already have buried this object through a nested call.
  if (!object.IsAlive()) return;

  std::erase(object.Siblings(), &object);
  object.parent_ = nullptr;
  object.activeInHierarchy_ = false;
  for (const auto& component : object.components_) component->EndLife();
  object.EndLife();
  // Ownership moves on instead of ending, so that code still running inside the object, such as
  // the hook that asked for its destruction, keeps valid memory.
  destroyed_.push_back(std::move(objects_.extract(object.GetLife()->id).mapped()));
}

void SceneGraph::DestroyNow(Component& component) {
  if (component.tornDown_) return;
  component.TearDown();
  component.EndLife();
  auto& siblings = component.object_->components_;
  // Searched for only after TearDown, whose hooks may have changed the list.
  const auto owned = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  destroyed_.push_back(std::move(*owned));
  siblings.erase(owned);
}

void SceneGraph::DestroyScene(int scene) {
  std::vector<Ref<SceneObject>> objects = roots_;
  std::erase_if(objects, [&](const auto& root) { return root->scene_ != scene; });
  DestroyNow(std::move(objects));
}

// Emptied before the contents are freed, so that anything destroyed by their destructors lands in
// a new list.
void SceneGraph::ReleaseDestroyed() { std::exchange(destroyed_, {}); }

void SceneGraph::ShutDown() {
  Broadcast([](Component& component) { component.OnApplicationQuit(); });
  while (!roots_.empty()) DestroyNow(roots_);
  DestroyNow(prototypes_);
}

}  // namespace Engine
