/*
 * Runs the engine for a test and keeps what it logs. The constructor hooks the log before it
 * creates the runtime, and the destructor removes the runtime before it unhooks the log, so faults
 * at start and at shutdown are caught too. Step and what is built on it advance simulated frames,
 * while AwaitOutside waits on the machine's clock. Log lines and faults may come from several
 * threads and share one mutex.
 */
#include "support/EngineTest.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace Engine {
namespace {

std::filesystem::path MakeTemporaryDirectory() {
  std::string path = std::filesystem::temp_directory_path() / "mogwicks-test-XXXXXX";
  // mkdtemp writes the real name over the X's, so it needs the string's own buffer.
  if (!mkdtemp(path.data())) throw std::runtime_error("Cannot create " + path);
  return path;
}

}  // namespace

EngineTest::EngineTest(Program programToRun)
    : options{.dataDirectory = MakeTemporaryDirectory(), .seed = 1, .simulatedFrom = DateTime::From(2026, 3, 2, 12)},
      program(std::move(programToRun)) {
  Log::SetSink([this, echo = std::getenv("TEST_LOG")](Log::Severity severity, std::string_view text) {
    const std::lock_guard lock(logMutex_);
    log_.push_back({severity, std::string(text)});
    if (severity == Log::Severity::Fault) faults_.emplace_back(text);
    if (echo) fmt::print(stderr, "{}\n", text);
  });
  Log::IgnoreSwitch(true);
  runtime.emplace(options, program);
}

EngineTest::~EngineTest() {
  runtime.reset();
  Log::IgnoreSwitch(false);
  Log::SetSink(nullptr);
  EXPECT_THAT(faults_, ::testing::IsEmpty()) << "Unexpected engine faults";
  std::error_code ignored;
  std::filesystem::remove_all(options.dataDirectory, ignored);
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) runtime->Step();
}

// Without the small allowance, rounding noise such as 60.0000001 steps would become 61.
void EngineTest::RunFor(double realSeconds) { Step(CeilToInt(realSeconds / Runtime::SIMULATED_STEP - 1e-4)); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, double realSeconds) {
  for (double waited = 0; !condition(); waited += Runtime::SIMULATED_STEP) {
    if (waited >= realSeconds) return false;
    Step();
  }
  return true;
}

bool EngineTest::AwaitOutside(const std::function<bool()>& condition, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // A frame of zero length keeps the engine running without moving its clocks.
    runtime->Step(0);
  }
  return true;
}

void EngineTest::Restart() {
  // Read before the runtime goes, so that the new run carries on from the time the old one had
  // reached.
  options.simulatedFrom = DateTime::UtcNow();
  runtime.reset();
  runtime.emplace(options, program);
}

int EngineTest::Logged(std::string_view text, std::optional<Log::Severity> severity) const {
  const std::lock_guard lock(logMutex_);
  return static_cast<int>(std::ranges::count_if(log_, [&](const Line& line) {
    // Without a severity the line is compared with its own, which matches.
    return line.text.find(text) != std::string::npos && severity.value_or(line.severity) == line.severity;
  }));
}

void EngineTest::ClearLog() {
  const std::lock_guard lock(logMutex_);
  log_.clear();
}

std::vector<std::string> EngineTest::TakeFaults() {
  const std::lock_guard lock(logMutex_);
  // Faults taken here no longer fail the test in the destructor.
  return std::exchange(faults_, {});
}

}  // namespace Engine
