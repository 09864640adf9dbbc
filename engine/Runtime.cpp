/*
 * Sets up one run of the engine, advances it frame by frame and takes it down again. The
 * constructor resets time and scheduler, opens storage and registers the scenes; `Start` then runs
 * the hooks and loads the first scene. `Step` is a fixed sequence of phases in which later ones
 * build on what earlier ones have done. The quit, shutdown and simulation flags belong to the
 * process and not to the `Runtime` object, so the static queries also work without one.
 */
#include "engine/Runtime.h"

#include <atomic>
#include <random>

#include "engine/audio/Audio.h"
#include "engine/core/Fault.h"
#include "engine/core/PerRun.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/platform/Random.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Storage.h"
#include "engine/scene/SceneGraph.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Pointers.h"

namespace Engine {
namespace {

// Not per-run state, since signal handlers and the resets themselves use these.
std::atomic<bool> quitRequested = false;
std::atomic<bool> shuttingDown = false;
bool simulated = false;

void DescribeDevice(const RunOptions& options, const Program& program) {
  Device& device = Device::Current();
  device.appIdentifier = program.identifier;
  device.appVersion = program.version;
  device.appVersionCode = program.versionCode;
  if (options.simulatedFrom) device.openUrl = nullptr;
  if (options.screenSize) Screen::Current().size = *options.screenSize;
}

}  // namespace

Runtime::Runtime(const RunOptions& options, Program program) : program_(std::move(program)) {
  simulated = options.simulatedFrom.has_value();
  Time::state_ = {};
  Scheduler::Reset();
  try {
    Storage::Open(options.dataDirectory, program_.name);
  } catch (...) {
    // A constructor that throws gets no destructor call, so the run's state has to be ended here.
    EndRun();
    throw;
  }
  Random::Seed(options.seed ? *options.seed : std::random_device{}());
  if (simulated) SimulateWallClock(*options.simulatedFrom);
  DescribeDevice(options, program_);
  if (!simulated) Audio::OpenDevice();
  Scenes::SetBuild(program_.scenes);
}

Runtime::~Runtime() {
  // Stays set throughout the teardown, so that code called from it can ask `IsShuttingDown`. Both
  // flags are cleared at the end, for the next run in the same process.
  shuttingDown = true;
  SceneGraph::Current().ShutDown();
  Scheduler::Reset();
  SceneGraph::Current().ReleaseDestroyed();
  EndRun();
  shuttingDown = false;
  quitRequested = false;
}

void Runtime::Start() {
  if (program_.earlyStartUp) program_.earlyStartUp();
  if (program_.lateStartUp) program_.lateStartUp();
  if (Scenes::CountInBuild() > 0) Scenes::LoadNow(0, LoadMode::Single);
}

void Runtime::Step(double realSeconds) {
  SceneGraph& scene = SceneGraph::Current();
  // Comes first, since the later phases read this frame's delta.
  Time::Advance(realSeconds);

  Http::Poll();
  Scenes::AdvanceOperations();
  // Repeated ahead of the posted work, the fixed steps, the updates and the late updates, so that
  // what one phase creates is started before the next one runs.
  scene.RunStarts();
  Scheduler::RunPosted();
  Input::BeginFrame();
  Pointers::Dispatch();

  scene.RunStarts();
  RunFixedSteps();

  scene.RunStarts();
  scene.RunUpdates();
  Scheduler::ResumeDue();
  Tweens::Update();
  Navigation::Update(Time::Delta());
  Physics::FollowScriptedMoves();

  scene.RunStarts();
  scene.RunLateUpdates();
  Canvases::Refresh();
  scene.DestroyDue();

  Scheduler::ResumeEndOfFrame();
  Audio::Update();
  // Comes last, after the end-of-frame coroutines and the audio, which may still refer to objects
  // destroyed in this frame.
  scene.ReleaseDestroyed();
}

void Runtime::RunFixedSteps() {
  // Code called from the loop sees the fixed step as its delta; the frame's own delta is put back
  // at the end.
  const float frameDelta = std::exchange(Time::state_.delta, Time::FIXED_STEP);
  // The remainder carries over to the next frame. With no debt, a frame of 2.5 steps runs two and
  // passes 0.5 to `Interpolate`; a frame shorter than a step may run none.
  for (fixedStepDebt_ += frameDelta; fixedStepDebt_ >= Time::FIXED_STEP; fixedStepDebt_ -= Time::FIXED_STEP) {
    SceneGraph::Current().RunFixedUpdates();
    Navigation::DriveBodies(Time::FIXED_STEP);
    Physics::Step(Time::FIXED_STEP);
  }
  Physics::Interpolate(static_cast<float>(fixedStepDebt_ / Time::FIXED_STEP));
  Time::state_.delta = frameDelta;
}

void Runtime::SetFocused(bool focused) {
  if (std::exchange(focused_, focused) != focused) SceneGraph::Current().NotifyFocus(focused);
}

void Runtime::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  // Goes before the notification, so that a sound started by a pause handler is held as well.
  Audio::SetSuspended(paused);
  SceneGraph::Current().NotifyPause(paused);
}

// Only raises the flag. `Step` does not look at it, so whoever drives the frames has to check
// `IsQuitRequested`.
void Runtime::RequestQuit() { quitRequested = true; }
bool Runtime::IsQuitRequested() { return quitRequested; }
bool Runtime::IsShuttingDown() { return shuttingDown; }
bool Runtime::IsSimulated() { return simulated; }

}  // namespace Engine
