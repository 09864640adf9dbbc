#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {

// A small state machine that poses an object in real time. It rests in the first state added, and goes back there
// when it is disabled.
class Animator : public Component {
 public:
  struct TimedEvent {
    float time = 0;
    Action<> call;
  };
  struct State {
    std::string name;
    float duration = 0;
    Action<float> pose;              // Given the seconds since the state began, up to its duration.
    std::vector<TimedEvent> events;  // In time order.
    std::string next;                // Follows at the end: none holds the last pose, the state itself loops.
  };
  // Taken when the trigger of that name has been set, or while the bool of that name has the value.
  struct Transition {
    std::string from;  // Empty for any state.
    std::string to;
    std::string parameter;
    bool value = true;
  };

  void AddState(State state) { states_.push_back(std::move(state)); }
  void AddTransition(Transition transition) { transitions_.push_back(std::move(transition)); }

  void SetTrigger(const std::string& name) { triggers_.insert(name); }
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const { return trueBools_.contains(name); }

  std::string CurrentState() const { return states_.empty() ? "" : states_[current_].name; }
  void Play(std::string_view state);  // From its start; an unknown name is ignored.
  void Rebind();                      // Back to the first state, with every parameter cleared.
  void Advance(float seconds);

  float speed = 1;

 protected:
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  void Enter(size_t state);
  void TakeTransition();

  std::vector<State> states_;
  std::vector<Transition> transitions_;
  std::set<std::string> triggers_;
  std::set<std::string> trueBools_;
  size_t current_ = 0;
  size_t nextEvent_ = 0;
  float time_ = 0;
  bool finished_ = false;
  int entries_ = 0;  // Tells `Advance` that an event has changed the state under it.
};

}  // namespace Engine
