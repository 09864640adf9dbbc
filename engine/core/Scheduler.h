#pragma once

#include <functional>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Routine.h"

// Runs routines that belong to no scene object's active state, and work posted from other threads.
namespace Engine::Scheduler {

// The routine ends when it returns, when its handle stops it, or with its owner. `onListed` gets the handle before
// the routine's first step.
RoutineHandle Run(Routine routine, Owner owner = {}, const std::function<void(RoutineHandle)>& onListed = {});

RoutineHandle After(float gameSeconds, Action<> action);
RoutineHandle AfterReal(float realSeconds, Action<> action);

// Runs `work` on the main thread at the start of the next frame. Callable from any thread.
void Post(std::function<void()> work);
bool IsMainThread();

// The frame loop's side.
void Reset();
void RunPosted();
void ResumeDue();
void ResumeEndOfFrame();

}  // namespace Engine::Scheduler
