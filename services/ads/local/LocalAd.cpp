/*
 * Plays out the life of local ads from the scripts that the supply hands over: a request waits out
 * its delay and fills, and a loaded ad is then used up by one show. Full-screen ads run a routine
 * that watches their screen frame by frame, while banners build a card that stays up. Both take
 * `loaded_` by exchange, so one load cannot be shown twice. Discarding sets a flag that the
 * routines test again after waiting, which is what silences the later hooks.
 */
#include "services/ads/local/LocalAd.h"

#include <utility>

#include "engine/core/Fault.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Template.h"
#include "services/ads/house/AdScreen.h"
#include "widgets/SortingOrder.h"
#include "widgets/Widgets.h"

namespace Services {
namespace {

using namespace Widgets;

constexpr float UNITS_PER_DP = 3;
constexpr float MAX_STRIP_HEIGHT = 156;  // What the screens keep free.
constexpr float RECTANGLE_HEIGHT = 520;
constexpr float EDGE_GAP = 4;
constexpr char RENDER_FAILURE[] = "The ad failed to render";

// Tall sizes are scaled as a whole and the others are clipped side by side. 300 x 250 becomes 900
// x 750, then 624 x 520; 728 x 90 becomes 2184 x 270, and its height is cut to 156.
Vec2 CardSize(Vec2i dp) {
  const Vec2 size = Vec2(dp) * UNITS_PER_DP;
  if (size.y >= RECTANGLE_HEIGHT) return size * (RECTANGLE_HEIGHT / size.y);
  return {std::min(size.x, Theme::CANVAS_SIZE.x - 4 * EDGE_GAP), std::min(size.y, MAX_STRIP_HEIGHT)};
}

}  // namespace

void LocalAd::RequestAd() {
  if (isDiscarded_) return;
  request_.Stop();
  request_ = Scheduler::Run(AwaitAnswer(supply_.Request(unitId_)), this);
}

Routine LocalAd::AwaitAnswer(AdScript script) {
  co_await RealSeconds{script.loadDelay};
  // A listener may drop the last outside reference during the hook, so this one has to last until
  // the routine ends.
  const auto keptAlive = shared_from_this();
  if (script.noFill) co_return HandleNoFill();
  loaded_ = current_ = script;
  HandleFill();
}

void LocalAd::Discard() {
  isDiscarded_ = true;
  request_.Stop();
  loaded_.reset();
}

void LocalFullscreenAd::Present() {
  // A second call finds `loaded_` empty and ends in a show failure, even while the first ad is
  // still open.
  if (!IsDiscarded()) Scheduler::Run(RunShow(std::exchange(loaded_, std::nullopt)));
}

Routine LocalFullscreenAd::RunShow(std::optional<AdScript> script) {
  const auto keptAlive = shared_from_this();
  co_await NextFrame{};
  if (IsDiscarded()) co_return;
  if (!script) co_return HandleShowFailure("No ad is loaded");
  if (script->failsToShow) co_return HandleShowFailure(RENDER_FAILURE);
  if (AdScreen::Current()) co_return HandleShowFailure("Another ad is showing");

  const Ref<AdScreen> screen = screen_ = AdScreen::Open(isRewarded_);
  screen->onClick.Add(this, &LocalFullscreenAd::HandleClick);
  current_ = *script;
  // A listener that throws must not leave the screen without its close.
  if (!script->skipsImpression) Guarded([&] { HandleImpression(); });

  bool isPaid = false;
  for (bool isOpen = true; isOpen;) {
    co_await NextFrame{};
    if (IsDiscarded()) co_return;
    if (!screen) break;
    // The reward is looked at before the screen's state, so one earned in the frame of the close
    // still counts. The exchange keeps it to a single payment.
    if (screen->HasEarnedReward() && !std::exchange(isPaid, true)) Guarded([&] { HandleReward(); });
    if (script->closesAfter && screen->SecondsOpen() >= *script->closesAfter) screen->Close();
    isOpen = screen->IsActiveAndEnabled();
  }
  // A reward listener may have discarded the ad in the last pass of the loop.
  if (!IsDiscarded()) HandleClose();
}

void LocalFullscreenAd::Discard() {
  // The flag must be set before the screen closes, or the show routine would report a close.
  LocalAd::Discard();
  if (screen_) screen_->Close();
}

LocalBanner::LocalBanner(const AdSupply& supply, std::string unitId, Vec2i size, Vec2 anchor, bool displayOnLoad)
    : LocalAd(supply, std::move(unitId)), size_(CardSize(size)), anchor_(anchor), isWanted_(displayOnLoad) {}

LocalBanner::~LocalBanner() { Destroy(view_); }

void LocalBanner::HandleFill() {
  HandleLoaded();
  Display();
}

void LocalBanner::SetWanted(bool isWanted) {
  isWanted_ = isWanted;
  if (view_) view_->SetActive(isWanted);
  // The display is put off so that its hooks run outside this call. `Display` tests both
  // conditions again, since either may have changed by then.
  if (isWanted && loaded_) Scheduler::AfterReal(0, {this, &LocalBanner::Display});
}

void LocalBanner::Display() {
  if (!isWanted_ || !loaded_) return;
  const auto keptAlive = shared_from_this();
  current_ = *std::exchange(loaded_, std::nullopt);
  if (current_.failsToShow) return HandleShowFailure(RENDER_FAILURE);
  BuildView();
  if (!current_.skipsImpression) HandleImpression();
}

void LocalBanner::BuildView() {
  DestroyImmediate(view_);
  Assemble([&] {
    view_ = MakeCanvas("AdBanner", SortingOrder::INLINE_ADS)->GetObject();
    view_->KeepAcrossScenes();
    const AdLayout layout = size_.y > MAX_STRIP_HEIGHT ? AdLayout::Tall : AdLayout::Strip;
    card_ = AddAdCard(view_, HouseAd::Next(), layout, {this, &LocalBanner::HandleClick});
    Place();
  });
}

void LocalBanner::SetAnchor(Vec2 anchor) {
  anchor_ = anchor;
  Place();
}

void LocalBanner::Place() const {
  // The offset points from the anchor towards the centre: an anchor of (0.5, 0) with the centre at
  // (0.5, 0.5) gives (0, 0.5) * 8, which is 4 units up from the edge.
  if (card_) Anchor(card_, anchor_, (At::Centre - anchor_) * (2 * EDGE_GAP), size_);
}

void LocalBanner::Discard() {
  LocalAd::Discard();
  SetWanted(false);
  Destroy(std::exchange(view_, nullptr));
}

}  // namespace Services
