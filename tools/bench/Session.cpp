/*
 * Drives the game in this process, one frame at a time, and times the frames. The constructor
 * starts the runtime and runs frames until the player can use the stick, and the waits and walks
 * that follow advance the game through Frame as well. Two times are kept apart: gameSeconds_ adds
 * up the engine's own deltas and decides when bases are refilled and visits end, while frameTimes_
 * collects real milliseconds, and only while TimeFrames is running. Whether window_ is set tells a
 * drawn run from a simulated one.
 */
#include "bench/Session.h"

#include <thread>

#include "app/monitor/GameData.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "engine/render/Graphics.h"
#include "game/Program.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/base/Slot.h"
#include "game/gameplay/data/GameConfig.h"
#include "game/gameplay/session/CurrencyManager.h"
#include "game/gameplay/session/GameController.h"
#include "game/ui/loading/SplashLoading.h"
#include "sdk/uisystem/UISystem.h"

namespace Bench {
namespace {

constexpr Vec2i SCREEN{540, 960};
constexpr std::chrono::duration<double> FRAME_PERIOD{Runtime::SIMULATED_STEP};
constexpr double LONGEST_START = 60;
// In game seconds, like the clock it is compared with.
constexpr double REFILL_INTERVAL = 1;
constexpr int MOST_FAILED_WALKS = 20;  // In a row.

// Counts on the table's last row being the highest level, and on the table not being empty.
int TopLevel() { return GameConfig::I()->baseDatas.baseDatas.back().level; }

// Needs at least one item. The result refers into the vector, so the vector has to outlive it.
template <class T>
const T& AnyOf(const std::vector<T>& items) {
  return items[Random::Range(0, static_cast<int>(items.size()))];
}

void UnlockEverything(GameData& data) {
  const Ref<GameConfig> tables = GameConfig::I();
  for (const MogwickData& species : tables->mogwickDatas.allMogwickData) {
    for (const MogwickData::Data& variant : species.datas) data.UnlockMogwick(variant.id);
  }
  for (int skin = 0; skin < std::ssize(tables->characterDatas.characterDatas); ++skin) {
    data.UnlockSkin(skin);
    data.SetAdsWatchedForSkin(skin, 1);
  }
  // Cleared first, so that a pet the record already has is not listed twice.
  data.ListUnlockPet().clear();
  for (const PetDatas::PetData& pet : tables->petDatas.petDatas) data.ListUnlockPet().push_back(pet.id);
  data.SetCurrentEquippedPet(data.ListUnlockPet().back());
  for (BoosterType type : {BoosterType::Shield, BoosterType::Speed, BoosterType::Trap}) data.SetBoosterAmount(type, 99);
  data.SetCurrentBaseLevel(TopLevel());
}

}  // namespace

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

Session::Session(const std::filesystem::path& dataDirectory, Mode mode) {
  const Program program = MakeProgram();
  RunOptions options{.dataDirectory = dataDirectory, .seed = 1, .screenSize = SCREEN};
  if (mode == Mode::Drawn) {
    video_.emplace();
  } else {
    options.simulatedFrom = DateTime::UtcNow();
  }
  runtime_.emplace(options, program);
  if (video_) window_.emplace(*runtime_, program, SCREEN);
  runtime_->Start();

  // Set after the start, or the first drawn frame would take all the time since the clock's epoch
  // for its step.
  previousFrame_ = Clock::now();
  player_.runFrame = [this] { Frame(); };
  const auto isPlayable = [this] { return SplashLoading::IsLoadingCompleted() && player_.CanTap("Joystick"); };
  if (!player_.WaitUntil(isPlayable, LONGEST_START)) throw Playtest::Failure("The game never became playable");
}

void Session::WriteFullSave(const std::filesystem::path& dataDirectory) {
  Session session(dataDirectory, Mode::Simulated);
  UnlockEverything(*GameData::I());
  CurrencyManager::Instance()->SetMoney(100'000'000);
  session.KeepBasesFull();
  session.Wait(5);  // So that each slot has earnings to save.
}

void Session::KeepBasesFull() {
  FillBases();
  nextRefill_ = gameSeconds_ + REFILL_INTERVAL;
}

void Session::FillBases() {
  const std::vector<MogwickData>& species = GameConfig::I()->mogwickDatas.allMogwickData;
  for (const Ref<PlayerBase>& base : GameController::I()->playerBases) {
    // The level is raised before the empty slots are asked for. A base already at the top is not
    // initialized again, so a refill only adds to what it holds.
    if (base->level < TopLevel()) base->Initialize(base->ownerId, base->ownerName, TopLevel());
    for (const Ref<Slot>& slot : base->GetEmptySlots()) base->SpawnMogwick(slot, AnyOf(AnyOf(species).datas));
  }
}

void Session::ChangeRoom() {
  GameController::I()->SavePlayerData();
  // The draw does not exclude the current id, so the player may get the same base again.
  GameData::I()->SetLocalPlayerId(Random::Range(0, GameController::STARTING_BASES));
  GameController::I()->RestartGame();
}

void Session::Frame(const Action<>& input) {
  if (nextRefill_ && gameSeconds_ >= *nextRefill_) KeepBasesFull();
  // Waits before the timed part begins. After a frame longer than the period the moment has
  // already passed, and this returns at once.
  if (window_) std::this_thread::sleep_until(previousFrame_ + FRAME_PERIOD);

  const Clock::time_point start = Clock::now();
  // From start to start, so the pause is included: frames that begin 20 ms apart give a drawn run
  // a step of 0.02 s.
  const std::chrono::duration<double> elapsed = start - std::exchange(previousFrame_, start);
  if (window_) window_->PumpEvents();
  input();
  runtime_->Step((window_ ? elapsed : FRAME_PERIOD).count());
  Graphics::DrawFrame();
  if (frameTimes_) frameTimes_->push_back(MillisecondsSince(start));

  gameSeconds_ += Time::Delta();
  if (Runtime::IsQuitRequested()) throw Playtest::Failure("The window was closed");
}

void Session::VisitBases(double seconds) {
  const auto plainFrame = std::exchange(player_.runFrame, [this] {
    // The way leads over switches that open popups.
    if (UISystem::I()->IsAnyPanelShowing(UIPanelType::Popup)) UISystem::I()->HideAllPanels();
    Frame();
  });
  const double end = gameSeconds_ + seconds;
  for (int failures = 0; gameSeconds_ < end;) {
    const std::vector<Ref<PlayerBase>>& bases = GameController::I()->playerBases;
    // The count outlives the call, so the next one goes on with the following base. With 8 bases,
    // visit 10 goes to number 2.
    const Ref<PlayerBase> base = bases[visits_++ % bases.size()];
    base->UnlockBase();
    try {
      player_.WalkTo(base->slots.back()->GetObject());
      failures = 0;
    } catch (const Playtest::Failure&) {
      // A failed walk only moves on to the next base; a walk that succeeds sets the count back to
      // 0.
      if (++failures == MOST_FAILED_WALKS) throw;  // An owner may lock the door first.
    }
    Wait(1);
  }
  player_.runFrame = plainFrame;
}

// Having a list is what makes Frame record, and taking it away stops that. Calls must not be
// nested: the inner one would take the outer one's list.
std::vector<double> Session::TimeFrames(const std::function<void()>& play) {
  frameTimes_.emplace();
  play();
  return *std::exchange(frameTimes_, std::nullopt);
}

}  // namespace Bench
