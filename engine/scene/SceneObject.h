#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {

// A node of the scene: a name, a 2D transform, children and components. The scene owns it; hold a `Ref`.
class SceneObject final : public Object {
 public:
  static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr, Vec2 localPosition = Vec2{0});

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool IsActiveSelf() const { return activeSelf_; }
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool IsDoomed() const { return doomed_ || dying_; }  // Still alive, but gone by the next frame.

  // Hierarchy. Children are in sibling order; copy the list before changing it in a loop.
  Ref<SceneObject> Parent() const { return parent_; }
  const std::vector<Ref<SceneObject>>& Children() const { return children_; }
  void SetParent(Ref<SceneObject> parent, bool keepWorldTransform = true);
  bool IsWithin(const SceneObject& ancestor) const;         // True for the object itself too.
  Ref<SceneObject> FindChild(std::string_view name) const;  // At any depth, inactive ones included.
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void KeepAcrossScenes();  // Applies to this object's root.

  // Transform.
  Vec2 LocalPosition() const { return anchorOrigin_ + anchoredPosition_; }
  float LocalRotation() const { return rotation_; }
  Vec2 LocalScale() const { return scale_; }
  void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - anchorOrigin_); }
  void SetLocalRotation(float degrees);
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec2{scale}); }
  Vec2 Position() const { return LocalToWorld().origin; }
  float Rotation() const;
  Vec2 WorldScale() const;
  void SetPosition(Vec2 position);
  void SetRotation(float degrees);
  const Affine& LocalToWorld() const;

  // The local position is the anchor origin, which a `RectTransform` maintains (zero elsewhere), plus this offset.
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vec2 position);
  void SetAnchorOrigin(Vec2 origin);

  // On an active object the component's creation and enable hooks run inside this call.
  template <std::derived_from<Component> T, class... Args>
  Ref<T> Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    Ref<T> added = component.get();
    Attach(std::move(component), Component::FrameHooksOf<T>());
    return added;
  }
  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> existing = Get<T>();
    return existing ? existing : Add<T>();
  }

  // Look-ups by class, base class or interface. Those in parents and children begin with this object.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  Ref<T> GetInParent() const {
    const Ref<T> own = Get<T>();
    return own || !parent_ ? own : parent_->GetInParent<T>();
  }
  template <class T>
  Ref<T> GetInChildren(bool includeInactive = false) const {
    Ref<T> found;
    VisitComponents(includeInactive, [&](Component& each) { return !(found = dynamic_cast<T*>(&each)); });
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
    std::vector<Ref<T>> found;
    VisitComponents(includeInactive, [&](Component& each) {
      if (T* match = dynamic_cast<T*>(&each)) found.push_back(match);
      return true;
    });
    return found;
  }
  // Depth first, for as long as `visit` returns true; false when it stopped the walk.
  bool VisitComponents(bool includeInactive, const std::function<bool(Component&)>& visit) const;

 private:
  friend class Component;
  friend class SceneGraph;
  friend void Destroy(Ref<SceneObject> object, float delay);

  void Attach(std::unique_ptr<Component> component, Component::FrameHooks hooks);
  void LinkTo(SceneObject* parent);
  std::vector<Ref<SceneObject>>& Siblings() const;
  void RefreshActive();
  void PropagateActive(std::vector<Ref<Component>>& affected);
  void InvalidateTransform();

  std::string name_;
  std::string tag_;
  int layer_ = Layers::DEFAULT;
  int scene_ = 0;  // The load that this object belongs to; only a root's value counts.
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool dormant_ = false;  // Being built by a template, or a template's prototype.
  bool doomed_ = false;
  bool dying_ = false;

  SceneObject* parent_ = nullptr;
  std::vector<Ref<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;

  Vec2 anchorOrigin_{0};
  Vec2 anchoredPosition_{0};
  float rotation_ = 0;
  Vec2 scale_{1};
  mutable Affine localToWorld_;
  mutable bool transformStale_ = true;
};

// Destruction, of an object with all beneath it or of one component. An empty or dead reference is ignored.
// `Destroy` takes effect late in the frame in which its delay (game time) ends; memory is released when a frame ends.
void Destroy(Ref<SceneObject> object, float delay = 0);
void Destroy(Ref<Component> component, float delay = 0);
void DestroyImmediate(Ref<SceneObject> object);
void DestroyImmediate(Ref<Component> component);

// The top-level objects of all loaded scenes, oldest first.
const std::vector<Ref<SceneObject>>& RootObjects();
Ref<SceneObject> FindObject(std::string_view name);  // Active objects only.
Ref<SceneObject> FindObjectWithTag(std::string_view tag);

template <class T>
std::vector<Ref<T>> FindAllInScene(bool includeInactive = false) {
  std::vector<Ref<T>> found;
  for (const Ref<SceneObject>& root : RootObjects()) {
    if (!includeInactive && !root->IsActiveInHierarchy()) continue;
    for (Ref<T>& match : root->GetAllInChildren<T>(includeInactive)) found.push_back(std::move(match));
  }
  return found;
}

template <class T>
Ref<T> FindInScene(bool includeInactive = false) {
  for (const Ref<SceneObject>& root : RootObjects()) {
    if (!includeInactive && !root->IsActiveInHierarchy()) continue;
    if (Ref<T> match = root->GetInChildren<T>(includeInactive)) return match;
  }
  return nullptr;
}

template <class T>
Ref<T> Component::Get() const {
  return object_->Get<T>();
}
template <class T>
Ref<T> Component::GetInParent() const {
  return object_->GetInParent<T>();
}
template <class T>
Ref<T> Component::GetInChildren(bool includeInactive) const {
  return object_->GetInChildren<T>(includeInactive);
}

}  // namespace Engine
