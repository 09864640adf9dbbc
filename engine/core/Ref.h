#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <functional>
#include <typeinfo>

#include "engine/core/Object.h"

namespace Engine {

[[noreturn]] void ThrowDeadReference(const std::type_info& pointerType, bool wasSet);

// A non-owning reference that tests false once its object is destroyed; using a dead or empty one throws.
// T is an `Object` or an interface that one implements. Comparison is by identity and survives destruction.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* object) : pointer_(object) {
    if (object) life_ = dynamic_cast<const Object&>(*object).GetLife();
  }

  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : pointer_(other.Get()), life_(other.GetLife()) {}

  explicit operator bool() const { return life_ && life_->alive; }
  T* Get() const { return *this ? pointer_ : nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!*this) ThrowDeadReference(typeid(T*), life_ != nullptr);
    return pointer_;
  }

  // The same object as another class or interface; empty when it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  uint64_t Id() const { return life_ ? life_->id : 0; }
  const std::shared_ptr<Life>& GetLife() const { return life_; }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Id() == other.Id();
  }
  bool operator==(const T* object) const { return Get() == object; }
  std::strong_ordering operator<=>(const Ref& other) const { return Id() <=> other.Id(); }

 private:
  T* pointer_ = nullptr;
  std::shared_ptr<Life> life_;
};

// Whose work a routine or a tween is. Work without an owner lasts until it ends or the run does.
class Owner {
 public:
  Owner() = default;
  Owner(const Object* object) : life_(object ? object->GetLife() : nullptr) {}
  template <class T>
  Owner(const Ref<T>& object) : life_(object.GetLife()) {}

  bool IsGone() const { return life_ && !life_->alive; }
  uint64_t Id() const { return life_ ? life_->id : 0; }
  bool operator==(const Owner&) const = default;

 private:
  std::shared_ptr<Life> life_;
};

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
  size_t operator()(const Engine::Ref<T>& ref) const { return ref.Id(); }
};
