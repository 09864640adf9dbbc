#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

// What outlives an object, so that references to it can tell that it is gone.
struct Life {
  uint64_t id;  // Grows with creation order, which keeps ordered containers of references deterministic.
  bool alive = true;
};

// The base of everything that a `Ref`, an `Action`, a routine or a tween can watch.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { EndLife(); }

  const std::shared_ptr<Life>& GetLife() const { return life_; }
  bool IsAlive() const { return life_->alive; }

 protected:
  void EndLife() { life_->alive = false; }

 private:
  std::shared_ptr<Life> life_;
};

}  // namespace Engine
