/*
 * Implements the scene tree: linking, activity, transforms, component walks and requests for
 * destruction. Two values derived from the parent chain are cached in each object: activity, which
 * is pushed down the tree when something changes, and the world transform, which is marked stale
 * on a change and worked out when next read. The graph owns the objects and wakes components, so
 * this code collects the affected components and hands them over.
 */
#include "engine/scene/SceneObject.h"

#include <stdexcept>

#include "engine/scene/SceneGraph.h"

namespace Engine {
namespace {

// Depth first, each object before its children. Skipping an inactive object skips all beneath it,
// which cannot be active in the hierarchy either.
template <class Test>
Ref<SceneObject> FindFirst(const std::vector<Ref<SceneObject>>& objects, bool includeInactive, const Test& test) {
  for (const Ref<SceneObject>& object : objects) {
    if (!includeInactive && !object->IsActiveInHierarchy()) continue;
    if (test(*object)) return object;
    if (Ref<SceneObject> found = FindFirst(object->Children(), includeInactive, test)) return found;
  }
  return nullptr;
}

// A zero parent scale cannot be divided out, so the world scale is then used as it is.
float DivideScale(float scale, float by) { return by == 0 ? scale : scale / by; }

}  // namespace

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent, Vec2 localPosition) {
  SceneObject& object = SceneGraph::Current().NewObject();
  object.name_ = std::move(name);
  object.anchoredPosition_ = localPosition;
  object.LinkTo(parent.Get());
  // Comes after the link, because activity depends on the parent.
  object.RefreshActive();
  return &object;
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) RefreshActive();
}

// The flags of the whole subtree are settled before any component is handed over for waking.
void SceneObject::RefreshActive() {
  std::vector<Ref<Component>> affected;
  PropagateActive(affected);
  SceneGraph::Wake(affected);
}

void SceneObject::PropagateActive(std::vector<Ref<Component>>& affected) {
  const bool active = activeSelf_ && !dormant_ && IsAlive() && (!parent_ || parent_->activeInHierarchy_);
  // An unchanged flag ends the descent, since what lies beneath depends on this object through
  // that flag alone.
  if (std::exchange(activeInHierarchy_, active) == active) return;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->PropagateActive(affected);
}

std::vector<Ref<SceneObject>>& SceneObject::Siblings() const {
  return parent_ ? parent_->children_ : SceneGraph::Current().Roots(scene_);
}

void SceneObject::LinkTo(SceneObject* parent) {
  parent_ = parent;
  Siblings().push_back(this);
  InvalidateTransform();
}

void SceneObject::SetParent(Ref<SceneObject> parent, bool keepWorldTransform) {
  if (parent.Get() == parent_ || !IsAlive()) return;
  // A cycle would make the walks up the parent chain endless.
  if (parent && parent->IsWithin(*this)) throw std::invalid_argument(name_ + " cannot be placed beneath itself");

  // World values come from the parent chain, so they are read before the link changes.
  const Vec2 position = Position();
  const float rotation = Rotation();
  const Vec2 scale = WorldScale();
  // Each step overwrites the last, which leaves the root's value. The object may become a root
  // itself, and `Siblings` then picks its list by `scene_`.
  for (const SceneObject* above = parent_; above; above = above->parent_) scene_ = above->scene_;
  std::erase(Siblings(), this);
  LinkTo(parent.Get());
  // By index, because a hook may add components and so reallocate the vector.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->OnParentChanged();

  if (keepWorldTransform) {
    const Vec2 parentScale = parent_ ? parent_->WorldScale() : Vec2{1};
    SetPosition(position);
    SetRotation(rotation);
    SetLocalScale({DivideScale(scale.x, parentScale.x), DivideScale(scale.y, parentScale.y)});
  }
  RefreshActive();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::FindChild(std::string_view name) const {
  return FindFirst(children_, true, [&](const SceneObject& object) { return object.name_ == name; });
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = Siblings();
  return static_cast<int>(std::ranges::find(siblings, this, &Ref<SceneObject>::Get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  if (std::erase(siblings, this) == 0) return;
  // The object is already out of the list, so the index counts the others: with three others left,
  // 10 becomes 3 and puts it last.
  siblings.insert(siblings.begin() + std::clamp<ptrdiff_t>(index, 0, std::ssize(siblings)), this);
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

void SceneObject::KeepAcrossScenes() {
  if (parent_) return parent_->KeepAcrossScenes();
  if (scene_ != SceneGraph::PROTOTYPE) scene_ = SceneGraph::PERSISTENT;
}

void SceneObject::SetAnchoredPosition(Vec2 position) {
  if (std::exchange(anchoredPosition_, position) != position) InvalidateTransform();
}

void SceneObject::SetAnchorOrigin(Vec2 origin) {
  if (std::exchange(anchorOrigin_, origin) != origin) InvalidateTransform();
}

void SceneObject::SetLocalRotation(float degrees) {
  if (std::exchange(rotation_, degrees) != degrees) InvalidateTransform();
}

void SceneObject::SetLocalScale(Vec2 scale) {
  if (std::exchange(scale_, scale) != scale) InvalidateTransform();
}

float SceneObject::Rotation() const { return parent_ ? parent_->Rotation() + rotation_ : rotation_; }
Vec2 SceneObject::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

void SceneObject::SetPosition(Vec2 position) {
  SetLocalPosition(parent_ ? parent_->LocalToWorld().Inverse() * position : position);
}

void SceneObject::SetRotation(float degrees) { SetLocalRotation(parent_ ? degrees - parent_->Rotation() : degrees); }

const Affine& SceneObject::LocalToWorld() const {
  // Asking the parent refreshes stale ancestors first, so an up-to-date object has up-to-date
  // ancestors. `InvalidateTransform` relies on this when it stops at a stale object.
  if (std::exchange(transformStale_, false)) {
    const Affine local = Affine::From(LocalPosition(), rotation_, scale_);
    localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
  }
  return localToWorld_;
}

// Everything beneath a stale object is stale already.
void SceneObject::InvalidateTransform() {
  if (std::exchange(transformStale_, true)) return;
  for (const auto& child : children_) child->InvalidateTransform();
}

void SceneObject::Attach(std::unique_ptr<Component> component, Component::FrameHooks hooks) {
  Component& added = *components_.emplace_back(std::move(component));
  added.object_ = this;
  added.frameHooks_ = hooks;
  added.OnAttach();
  // On an inactive object the component waits until `PropagateActive` collects it.
  if (activeInHierarchy_) SceneGraph::Wake({&added});
}

// This object's own activity is not checked. A child switched off by its own flag is skipped with
// all beneath it, unless inactive ones are included.
bool SceneObject::VisitComponents(bool includeInactive, const std::function<bool(Component&)>& visit) const {
  return std::ranges::all_of(components_, [&](const auto& component) { return visit(*component); }) &&
         std::ranges::all_of(children_, [&](const auto& child) {
           return !(includeInactive || child->activeSelf_) || child->VisitComponents(includeInactive, visit);
         });
}

void Destroy(Ref<SceneObject> object, float delay) {
  // Without a delay `IsDoomed` is true from this call on, though the destruction itself comes
  // later. A delayed object is not marked here.
  if (object && delay <= 0) object->doomed_ = true;
  SceneGraph::Current().DestroyLater({object, [object] { DestroyImmediate(object); }}, delay);
}

void Destroy(Ref<Component> component, float delay) {
  SceneGraph::Current().DestroyLater({component, [component] { DestroyImmediate(component); }}, delay);
}

void DestroyImmediate(Ref<SceneObject> object) { SceneGraph::Current().DestroyNow({std::move(object)}); }

void DestroyImmediate(Ref<Component> component) {
  if (component) SceneGraph::Current().DestroyNow(*component);
}

// Any scene but `PROTOTYPE` selects the shared list, so this covers every load and the persistent
// roots.
const std::vector<Ref<SceneObject>>& RootObjects() { return SceneGraph::Current().Roots(SceneGraph::NO_SCENE); }

Ref<SceneObject> FindObject(std::string_view name) {
  return FindFirst(RootObjects(), false, [&](const SceneObject& object) { return object.Name() == name; });
}

Ref<SceneObject> FindObjectWithTag(std::string_view tag) {
  return FindFirst(RootObjects(), false, [&](const SceneObject& object) { return object.Tag() == tag; });
}

}  // namespace Engine
