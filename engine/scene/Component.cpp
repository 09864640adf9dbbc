/*
 * Keeps a component's state in step with its object and turns changes into hooks. Create runs the
 * first hook, SyncEnabled compares what should run with what does, and TearDown ends it all. Flags
 * are set before the hook they belong to, so a hook that leads back here finds the new state and
 * does not run twice.
 */
#include "engine/scene/Component.h"

#include "engine/core/Fault.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/SceneGraph.h"

namespace Engine {
namespace {

template <class List>
void StopNamed(List& routines, std::string_view name) {
  for (auto& routine : routines) {
    if (routine.name == name) routine.handle.Stop();
  }
}

template <class List>
void ForgetFinished(List& routines) {
  std::erase_if(routines, [](const auto& routine) { return !routine.handle.IsRunning(); });
}

}  // namespace

Ref<SceneObject> Component::GetObject() const { return object_; }
const std::string& Component::Name() const { return object_->Name(); }
Vec2 Component::Position() const { return object_->Position(); }

void Component::SetEnabled(bool enabled) {
  // Before creation only the flag changes; SceneGraph syncs the component once it has been
  // created.
  if (std::exchange(enabled_, enabled) != enabled && created_) SyncEnabled();
}

bool Component::IsActiveAndEnabled() const { return enabled_ && !tornDown_ && object_->IsActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
  if (!object_->IsActiveInHierarchy()) return {};
  ForgetFinished(routines_);
  // Listed before its first step, in which it may already stop itself or deactivate the object.
  return Scheduler::Run(std::move(routine), this, [&](RoutineHandle handle) {
    routines_.push_back({std::move(name), handle});
  });
}

void Component::StopRoutine(std::string_view name) { StopNamed(routines_, name); }
void Component::StopAllRoutines() {
  // The list is emptied first, so that a stop that leads back here cannot change the one being
  // walked.
  for (NamedRoutine& routine : std::exchange(routines_, {})) routine.handle.Stop();
}

RoutineHandle Component::RunRoutine(Routine routine) { return Scheduler::Run(std::move(routine), this); }

void Component::CallLater(std::string name, float seconds, std::function<void()> call) {
  ForgetFinished(calls_);
  calls_.push_back({std::move(name), Scheduler::After(seconds, {this, std::move(call)})});
}

void Component::CancelCall(std::string_view name) { StopNamed(calls_, name); }

void Component::OnTriggerEnter(Ref<Collider>) {}
void Component::OnTriggerStay(Ref<Collider>) {}
void Component::OnTriggerExit(Ref<Collider>) {}

void Component::Create() {
  // On an inactive object nothing is marked, so a later call can still create the component.
  if (created_ || tornDown_ || !object_->IsActiveInHierarchy()) return;
  created_ = true;
  Guarded([this] { OnCreate(); });
}

void Component::SyncEnabled() {
  if (!object_->IsActiveInHierarchy()) StopAllRoutines();
  const bool shouldRun = created_ && IsActiveAndEnabled();
  if (std::exchange(running_, shouldRun) == shouldRun) return;
  // A component disabled before its start is queued again when it next runs; RunStarts skips
  // repeats.
  if (shouldRun && !started_) SceneGraph::Current().QueueStart(*this);
  Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::TearDown() {
  if (std::exchange(tornDown_, true)) return;
  // With `tornDown_` set it no longer counts as active, so a running component gets OnDisable
  // before OnDestroy.
  SyncEnabled();
  if (created_) Guarded([this] { OnDestroy(); });
}

}  // namespace Engine
