#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/AtomicEvent.h"
#include "sdk/nativeads/NativeAds.h"

namespace Kivra::Extensions::NativeAds {

// A controller's current ad object, with the listeners that must leave it when the next one arrives.
template <class Ad>
class HeldAd {
 public:
  explicit operator bool() const { return ad_ != nullptr; }
  const std::shared_ptr<Ad>& Get() const { return ad_; }
  Ad* operator->() const { return ad_.get(); }

  // Gives back the earlier object, rid of its listeners.
  std::shared_ptr<Ad> Replace(std::shared_ptr<Ad> next) {
    for (const auto& detach : std::exchange(detachers_, {})) detach();
    return std::exchange(ad_, std::move(next));
  }

  template <class... Args, class Base>
  void Listen(AtomicEvent<Args...> Base::*member, std::type_identity_t<Action<Args...>> listener) {
    AtomicEvent<Args...>& event = (*ad_).*member;
    event.Add(listener);
    detachers_.push_back([&event, listener] { event.Remove(listener); });
  }

  // Raises `to`, an event of `owner`, whenever the ad raises its own.
  template <class... Args, class Base>
  void Forward(AtomicEvent<Args...> Base::*member, Object* owner, Event<Args...>& to) {
    Listen(member, {owner, [&to](Args... args) { to(args...); }});
  }

 private:
  std::shared_ptr<Ad> ad_;
  std::vector<std::function<void()>> detachers_;
};

}  // namespace Kivra::Extensions::NativeAds
