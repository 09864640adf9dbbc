#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "sdk/nativeads/api/NativeAd.h"

namespace Kivra::Extensions::NativeAds {

// Ad unit ids that are used in turn. The turn survives a change of ids, and starts over when it is out of range.
struct AdUnitRotation {
  std::string Next() {  // Needs at least one id.
    if (index >= ids.size()) index = 0;
    const std::string& id = ids[index];
    index = (index + 1) % ids.size();
    return id;
  }

  std::vector<std::string> ids;
  size_t index = 0;
};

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

// Calls a list of one-shot listeners. Those that they add wait for the next time.
template <class... Args>
void RaiseOnce(Event<Args...>& listeners, std::type_identity_t<Args>... args) {
  std::exchange(listeners, {})(args...);
}

// Sets the mark for a load, and takes it back when `start` throws or reports that it asked the platform for nothing.
template <class F>
void MarkAndStart(bool& isLoading, F start) {
  isLoading = true;
  try {
    if (!start()) isLoading = false;
  } catch (...) {
    isLoading = false;
    throw;
  }
}

// The wait counts game time.
inline Routine RetryAfter(int seconds, std::function<void()> load) {
  co_await Seconds{static_cast<float>(seconds)};
  load();
}

}  // namespace Kivra::Extensions::NativeAds
