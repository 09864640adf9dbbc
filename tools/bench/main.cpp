/*
 * Measures each figure in a process of its own. The parent writes a full save into a temporary
 * directory, then runs its own program again with the figure's name, that directory and the moment
 * of launch. The child opens a session there and prints the value; its exit status tells the
 * parent whether that worked. The parent succeeds only if each figure asked for was measured.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "bench/Figures.h"
#include "engine/core/Fault.h"
#include "engine/platform/Log.h"
#include "engine/window/CommandLine.h"
#include "playtest/TemporaryDirectory.h"

namespace Bench {
namespace {

// `bench --measure NAME DIRECTORY LAUNCH` is how the program calls itself.
constexpr const char* MEASURE = "--measure";

const Figure& FigureCalled(std::string_view name) {
  const auto found = std::ranges::find(AllFigures(), name, &Figure::name);
  if (found == AllFigures().end()) throw UsageError(fmt::format("There is no figure called {} (try --help)", name));
  return *found;
}

void PrintHelp() {
  fmt::print("Usage: bench [NAME...]\nMeasures the game with eight full bases: the named figures, or all of these.\n");
  for (const Figure& figure : AllFigures()) {
    fmt::print("  {}{}\n", figure.name, figure.mode == Session::Mode::Drawn ? " (needs a display)" : "");
  }
}

void Measure(const Figure& figure, const std::filesystem::path& dataDirectory, Clock::time_point launch) {
  Session session(dataDirectory, figure.mode);
  const double value = figure.measure(session, launch);
  // Checked before printing, so that a run with a fault yields no number and the child exits with
  // 1.
  if (FaultCount() > 0) throw Playtest::Failure("The engine reported a fault");
  fmt::print("{} {:.3f}\n", figure.name, value);
}

// Launches the program anew, so that no cache or heap is left over from the preparation or from another figure.
bool MeasureInChild(const Figure& figure) {
  const Playtest::TemporaryDirectory data;
  Session::WriteFullSave(data.Path());

  const std::string program = std::filesystem::read_symlink("/proc/self/exe");
  const std::string name(figure.name), directory = data.Path();
  // Taken after the save is written, so the preparation does not count but the start of the
  // process does. The child can use the number because both processes read the same steady clock.
  const std::string launch = std::to_string(Clock::now().time_since_epoch().count());
  const pid_t child = fork();
  if (child == 0) {
    // The first "bench" becomes argv[0], which main skips, so Run sees four arguments.
    execl(program.c_str(), "bench", MEASURE, name.c_str(), directory.c_str(), launch.c_str(), nullptr);
    // Reached only if the program could not be started. Unlike exit, this does not flush the
    // output buffers copied from the parent.
    _exit(EXIT_FAILURE);
  }
  int status = 0;
  if (child > 0 && waitpid(child, &status, 0) == child && status == 0) return true;
  fmt::print(stderr, "bench: {} was not measured\n", name);
  return false;
}

void ShowFaultsOnly(Log::Severity severity, std::string_view message) {
  if (severity == Log::Severity::Fault) fmt::print(stderr, "{}\n", message);
}

bool Run(const std::vector<std::string>& arguments) {
  Log::SetSink(ShowFaultsOnly);
  if (arguments.size() == 4 && arguments[0] == MEASURE) {
    Measure(FigureCalled(arguments[1]), arguments[2], Clock::time_point(Clock::duration(std::stoll(arguments[3]))));
    return true;
  }
  if (arguments == std::vector<std::string>{"--help"}) {
    PrintHelp();
    return true;
  }
  std::vector<Figure> figures;
  // All names are looked up before the first measurement, so a misspelled one costs no waiting.
  for (const std::string& name : arguments) figures.push_back(FigureCalled(name));
  if (figures.empty()) figures.assign(AllFigures().begin(), AllFigures().end());
  // A child that fails lowers the count but does not keep the remaining figures from being
  // measured.
  return std::ranges::count_if(figures, MeasureInChild) == std::ssize(figures);
}

}  // namespace
}  // namespace Bench

int main(int argc, char** argv) {
  try {
    return Bench::Run({argv + 1, argv + argc}) ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return 1;
  }
}
