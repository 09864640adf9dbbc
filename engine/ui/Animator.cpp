/*
 * Steps through named states, taking at most one transition per advance before it poses the object
 * and calls the events that are due. Every entry into a state raises a counter, by which Advance
 * notices that an event has changed the state and stops.
 */
#include "engine/ui/Animator.h"

#include "engine/core/Time.h"

namespace Engine {

void Animator::SetBool(const std::string& name, bool value) {
  if (value) {
    trueBools_.insert(name);
  } else {
    trueBools_.erase(name);
  }
}

void Animator::Play(std::string_view state) {
  const auto found = std::ranges::find(states_, state, &State::name);
  if (found != states_.end()) Enter(found - states_.begin());
}

void Animator::Rebind() {
  triggers_.clear();
  trueBools_.clear();
  Enter(0);
}

void Animator::Advance(float seconds) {
  if (states_.empty()) return;
  // Comes before the finished test, so a held last pose can still be left.
  TakeTransition();
  if (finished_) return;

  // A copy, since an event may add states and move the vector's storage.
  const State state = states_[current_];
  const int entry = entries_;
  time_ = std::min(time_ + seconds, state.duration);
  state.pose(time_);
  while (entry == entries_ && nextEvent_ < state.events.size() && state.events[nextEvent_].time <= time_) {
    state.events[nextEvent_++].call();
  }
  if (entry != entries_ || time_ < state.duration) return;
  finished_ = true;
  if (!state.next.empty()) Play(state.next);
}

void Animator::OnLateUpdate() { Advance(Time::RealDelta() * speed); }

void Animator::OnDisable() {
  triggers_.clear();
  Enter(0);
}

void Animator::Enter(size_t state) {
  current_ = state;
  nextEvent_ = 0;
  time_ = 0;
  finished_ = false;
  ++entries_;
}

void Animator::TakeTransition() {
  const std::string& current = states_[current_].name;
  for (const Transition& transition : transitions_) {
    if (!transition.from.empty() && transition.from != current) continue;
    // Using a trigger clears it, so it may restart the current state once; a bool may not, or it
    // would restart it on every advance.
    const bool triggered = transition.value && triggers_.erase(transition.parameter) > 0;
    if (triggered || (transition.to != current && GetBool(transition.parameter) == transition.value)) {
      return Play(transition.to);
    }
  }
}

}  // namespace Engine
