/*
 * Measures a running session, one function for each figure, and lists the functions with the mode
 * that each needs. All but the startup time first have the bases kept full, so the game is under
 * load while frames, saves or memory are measured. Each function takes the launch time, used or
 * not, because Figure::measure fixes the signature.
 */
#include "bench/Figures.h"

#include <unistd.h>

#include <fstream>
#include <numeric>

#include "app/monitor/GameData.h"
#include "bench/Popups.h"

namespace Bench {
namespace {

constexpr double MINUTE = 60;

double Sum(const std::vector<double>& values) { return std::accumulate(values.begin(), values.end(), 0.0); }

double ResidentMegabytes() {
  double total = 0, resident = 0;
  if (!(std::ifstream("/proc/self/statm") >> total >> resident)) throw Playtest::Failure("Cannot read the memory use");
  // The kernel counts in pages: 25600 resident pages of 4096 bytes make 100 megabytes.
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double SimulationSpeedup(Session& session, Clock::time_point) {
  session.KeepBasesFull();
  const double start = session.GameSeconds();
  const std::vector<double> frames = session.TimeFrames([&] { session.VisitBases(5 * MINUTE); });
  // Frame times are in milliseconds, hence the division. If 300 game seconds take 2000 ms of
  // frames, the speedup is 150.
  return (session.GameSeconds() - start) / (Sum(frames) / 1000);
}

double FrameP99(Session& session, Clock::time_point) {
  session.KeepBasesFull();
  std::vector<double> frames = session.TimeFrames([&] { session.VisitBases(MINUTE / 2); });
  std::ranges::sort(frames);
  fmt::print(stderr, "  {} frames: median {:.1f} ms, slowest {:.1f} ms\n", frames.size(), frames[frames.size() / 2],
             frames.back());
  // Of 1800 sorted frames this takes index 1782, which leaves 17 slower ones above it.
  return frames[frames.size() * 99 / 100];
}

double PopupOpening(Session& session, Clock::time_point) {
  session.KeepBasesFull();
  session.Wait(1);
  return SlowestFrameOfFirstOpenings(session);
}

// The mean, over enough saves to include the store's checkpoints. Each has a change to write.
double SaveTime(Session& session, Clock::time_point) {
  constexpr int SAVES = 5000;
  session.KeepBasesFull();
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < SAVES; ++i) GameData::I()->SetHighScore(i + 1);
  return MillisecondsSince(start) / SAVES;
}

// The session is already playable when this runs, so the time since launch is the whole startup.
double StartupTime(Session&, Clock::time_point launch) { return MillisecondsSince(launch) / 1000; }

double MemoryAfterTenMinutes(Session& session, Clock::time_point) {
  session.KeepBasesFull();
  session.VisitBases(10 * MINUTE);
  return ResidentMegabytes();
}

double MemoryGrowth(Session& session, Clock::time_point launch) {
  constexpr int ROOM_CHANGES = 50;
  // The baseline is a session that has warmed up, so what the first ten minutes take does not
  // count as growth.
  const double before = MemoryAfterTenMinutes(session, launch);
  for (int changesLeft = ROOM_CHANGES; changesLeft > 0; --changesLeft) {
    session.ChangeRoom();
    // Shares the time left until 120 minutes among the changes left, so the run ends there however
    // long the room changes take. With 20 minutes gone and 50 changes left, a visit lasts 2
    // minutes.
    session.VisitBases((120 * MINUTE - session.GameSeconds()) / changesLeft);
  }
  return ResidentMegabytes() - before;
}

using enum Session::Mode;

constexpr Figure FIGURES[] = {
    {"sim_speedup", Simulated, SimulationSpeedup},
    {"frame_p99_ms", Drawn, FrameP99},
    {"popup_open_ms", Drawn, PopupOpening},
    {"save_ms", Simulated, SaveTime},
    {"startup_s", Drawn, StartupTime},
    {"rss_mb", Simulated, MemoryAfterTenMinutes},
    {"rss_growth_mb", Simulated, MemoryGrowth},
};

}  // namespace

std::span<const Figure> AllFigures() { return FIGURES; }

}  // namespace Bench
