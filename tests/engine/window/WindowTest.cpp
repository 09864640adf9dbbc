/*
 * Checks the path from the command line and SDL's event queue into the engine, and the ways in
 * which a windowed run ends. Events are pushed into SDL's own queue and signals are raised in the
 * test process, so the real handling is exercised without a display. Tests of a complete run hand
 * RunInWindow a scene builder, which acts from inside the running program, and then check the exit
 * code.
 */
#include "engine/window/Window.h"

#include <SDL2/SDL_events.h>

#include <csignal>
#include <thread>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/window/CommandLine.h"
#include "engine/window/RunWindowed.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

// SDL reads its video driver from the environment, so the dummy one must be named before a window
// is opened. Signal handlers belong to the process and outlast a run; the destructor puts the
// defaults back so that later tests don't inherit them.
class WindowTest : public EngineTest {
 protected:
  WindowTest() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
  ~WindowTest() override {
    unsetenv("SDL_VIDEODRIVER");
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) std::signal(signal, SIG_DFL);
  }

  // Drops the fixture's runtime first, since RunWindowed starts the program itself. It blocks
  // until that run quits and returns its exit code. The argument points into
  // options.dataDirectory, which must stay unchanged meanwhile.
  int RunInWindow(std::function<void()> buildScene) {
    runtime.reset();
    program.scenes = {{"Only", std::move(buildScene)}};
    const char* arguments[] = {"game", "--data-dir", options.dataDirectory.c_str()};
    return RunWindowed(3, arguments, program);
  }
};

// Puts a program name in front, as the system does, so that callers list just what a user would
// type.
CommandLine Parse(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "game");
  return CommandLine::Parse(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLineTest, ReadsOptionsAndRejectsMalformedOnes) {
  // A value may follow its option as a separate word or after an equals sign, and a later equals
  // sign belongs to the value, as in a=b. A word that is no option's value becomes an operand.
  const CommandLine line = Parse({"--size", "720x1280", "script", "--seed=9", "--data-dir", "a=b"});
  EXPECT_EQ(line.options.screenSize, Vec2i(720, 1280));
  EXPECT_EQ(line.options.seed, 9u);
  EXPECT_EQ(line.options.dataDirectory, "a=b");
  EXPECT_THAT(line.operands, ::testing::ElementsAre("script"));

  // In turn: an unknown name, a missing value, no height, a zero width, trailing text, a negative
  // seed and an empty path.
  for (const char* wrong : {"--sise", "--size", "--size=5", "--size=0x5", "--size=5x5x", "--seed=-1", "--data-dir="}) {
    EXPECT_THROW(Parse({wrong}), UsageError) << wrong;
  }
}

TEST_F(WindowTest, DescribesTheScreenAndReportsFingersFromItsBottomLeft) {
  Window window(*runtime, program, Vec2i{900, 450});
  EXPECT_EQ(Screen::Current().size, Vec2i(900, 450));
  EXPECT_FLOAT_EQ(Screen::Current().dpi, 200);

  // SDL gives finger positions as fractions from the top left. Half of 900 is 450, and y = 1 is
  // the bottom edge, which the engine counts as 0.
  SDL_Event touch{.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 4, .x = 0.5f, .y = 1}};
  SDL_PushEvent(&touch);
  window.PumpEvents();
  Step();
  // Takes the last event of the frame, as others may have come before it.
  const auto finger = std::get<PointerInput>(Input::FrameEvents().at(Input::FrameEvents().size() - 1));
  EXPECT_EQ(finger.id, 4);
  EXPECT_EQ(finger.position, Vec2(450, 0));
}

// Minimises the window in its first frame, and has the process terminated a while after the frame that follows.
class Minimizer : public Component {
 public:
  explicit Minimizer(std::vector<std::string>& story) : story_(story) {}

 protected:
  void OnStart() override {
    SDL_Event minimize{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
    SDL_PushEvent(&minimize);
  }
  void OnUpdate() override { story_.push_back("frame"); }
  void OnApplicationPause(bool paused) override {
    story_.push_back(paused ? "pause" : "resume");
    // The pause lasts long enough for surplus frames to show up in the story if the loop kept
    // running. The jthread joins when the component is destroyed, so it can't outlive it.
    terminator_ = std::jthread([] {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      std::raise(SIGTERM);
    });
  }
  void OnApplicationQuit() override { story_.push_back("quit"); }

 private:
  std::vector<std::string>& story_;
  std::jthread terminator_;
};

TEST_F(WindowTest, MinimisingRunsOneMoreFrameAndTerminationIsAnOrderlyQuit) {
  std::vector<std::string> story;
  EXPECT_EQ(RunInWindow([&] { SceneObject::Create("Minimizer")->Add<Minimizer>(story); }), 0);
  EXPECT_THAT(story, ::testing::ElementsAre("frame", "pause", "frame", "quit"));
}

TEST_F(WindowTest, ClosingTheWindowOrItsTerminalIsAnOrderlyQuitAndABrokenPipeIsNone) {
  // An ignored signal is inherited from the parent process, as under nohup, so the test begins
  // from the default action.
  std::signal(SIGHUP, SIG_DFL);
  const auto closeTerminal = [] {
    // Runs as the scene builder, when the program's handlers are in place. By default SIGPIPE
    // would kill the process; here it must not even request a quit, whereas SIGHUP must.
    std::raise(SIGPIPE);
    EXPECT_FALSE(Runtime::IsQuitRequested());
    std::raise(SIGHUP);
  };
  const auto closeWindow = [] {
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
  };
  EXPECT_EQ(RunInWindow(closeTerminal), 0);
  EXPECT_EQ(RunInWindow(closeWindow), 0);
}

}  // namespace
}  // namespace Engine
