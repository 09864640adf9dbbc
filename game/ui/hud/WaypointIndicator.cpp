/*
 * Keeps a marker near the screen's edge that shows which way the base lies and how far. The player
 * and base are looked up shortly after the start or a reset, and OnUpdate then decides each frame
 * whether to show the marker, where to put it and what distance to write.
 */
#include "game/ui/hud/WaypointIndicator.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/player/PlayerController.h"
#include "game/gameplay/session/GameController.h"

namespace Kettlemoor {
namespace {

constexpr float TARGET_DELAY = 0.2f;  // Real seconds.
constexpr float DECIMALS_BELOW = 10;

}  // namespace

void WaypointIndicator::InitializeTarget() {
  handle = Tweens::DelayedCall(this, TARGET_DELAY, [this] {
    SetTarget(GameController::I()->GetLocalPlayer(), GameController::I()->GetLocalPlayerBase());
  });
}

void WaypointIndicator::SetTarget(Ref<PlayerController> player, Ref<PlayerBase> base) {
  _targetPlayer = std::move(player);
  _targetBase = std::move(base);
}

void WaypointIndicator::ResetTarget() {
  SetTarget(nullptr, nullptr);
  if (!handle) return;
  // A lookup still waiting is stopped, so only the new one sets the target. With no handle yet,
  // OnStart will make the first lookup itself.
  handle->Kill();
  InitializeTarget();
}

// Hiding is immediate, but showing is left to OnUpdate, which also checks the target and the
// range.
void WaypointIndicator::EnableWaypoint(bool enable) {
  showWaypoint = enable;
  if (!enable) SetVisible(false);
}

float WaypointIndicator::GetCurrentDistance() const {
  return _targetPlayer && _targetBase ? Distance(_targetPlayer->Position(), _targetBase->Position()) : 0;
}

void WaypointIndicator::OnUpdate() {
  const Ref<Camera> camera = Camera::Main();
  const bool visible = showWaypoint && camera && _targetPlayer && _targetBase && IsTargetInRange();
  SetVisible(visible);
  if (!visible) return;

  const Vec2 direction =
      Normalized(camera->WorldToScreen(_targetBase->Position()) - camera->WorldToScreen(_targetPlayer->Position()));
  iconWaypoint->GetObject()->SetLocalRotation(AngleOf(direction));
  Self().SetPosition(EdgePoint(direction));

  if (!txtDistance) return;
  const float distance = GetCurrentDistance();
  // 9.5 reads 9.5m and 24.6 reads 25m. Decimals appear only if minDistance is set below 10.
  txtDistance->SetText((distance < DECIMALS_BELOW ? Fixed(distance, 1) : std::to_string(RoundToInt(distance))) + "m");
}

Vec2 WaypointIndicator::EdgePoint(Vec2 direction) const {
  const Vec2 centre = Vec2{Screen::Current().size} / 2.0f;
  // An offset larger than half the screen gives zero, not a negative reach that would flip the
  // marker to the other side.
  const Vec2 reach = glm::max(centre - static_cast<float>(edgeOffset), Vec2{0});
  const float longer = std::max(std::abs(direction.x), std::abs(direction.y));
  // Dividing by the longer part puts the point on a rectangle instead of a circle. On 1920 by 1080
  // with an offset of 150, the reach is (810, 390), and direction (0.6, 0.8) becomes (0.75, 1) and
  // lands at (1567.5, 930). A zero direction gives the centre.
  return longer > 0 ? centre + direction / longer * reach : centre;
}

void WaypointIndicator::SetVisible(bool visible) {
  if (!Self().Children().empty()) Self().Children().front()->SetActive(visible);
}

Ref<WaypointIndicator> AddWaypointIndicator(Element canvas) {
  const auto indicator = AddBox(canvas, "Waypoint", Vec2{96})->Add<WaypointIndicator>();
  // Must stay the first child, since that is the one SetVisible switches.
  const Ref<SceneObject> marker = Hidden(AddLayer(indicator, "Marker"));
  indicator->iconWaypoint = AddImage(marker, "ui/arrow", Vec2{72});
  indicator->iconWaypoint->GetRect()->SetPivot({-0.6f, 0.5f});  // It swings around the house.
  AddImage(marker, "ui/round_blue", {96, 100});                 // Tells it from the things of the world.
  Anchor(AddIcon(marker, "home", 64), At::Centre, {0, 6});
  indicator->txtDistance = Anchor(AddPill(marker, "", {}, {96, 40}, Theme::Small.Sized(26)), At::Bottom, {0, -28});
  return indicator;
}

}  // namespace Kettlemoor
