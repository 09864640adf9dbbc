/*
 * Builds tweens as timeline states and keeps the list of running ones, which Update advances and
 * then prunes. Animated kinds give Animate a begin function that sets up the Motion; it runs later
 * than the factory call, so start values are read then and not at creation. Sequences and delayed
 * calls have no begin and go straight to Launch. Kill, KillAll and IsTweening walk the same list
 * and pass over tweens that a sequence has taken.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Fault.h"
#include "engine/core/PerRun.h"
#include "engine/platform/Random.h"
#include "engine/tween/Polyline.h"
#include "engine/tween/TweenState.h"

namespace Engine::Tweens {
namespace {

// Oldest first. Only `Update` removes entries, so callbacks may make and kill tweens while the list is walked.
struct Running {
  std::vector<std::shared_ptr<TweenState>> tweens;
};

std::shared_ptr<TweenState> Launch(Owner target, float seconds) {
  const auto state = std::make_shared<TweenState>();
  state->target = std::move(target);
  // A negative time counts as 0. Without a delay, such a tween finishes the first time it
  // advances.
  state->duration = std::max(seconds, 0.0f);
  PerRun<Running>().tweens.push_back(state);
  return state;
}

Tween Animate(Owner target, float seconds, std::function<Motion()> begin) {
  const auto state = Launch(std::move(target), seconds);
  state->begin = std::move(begin);
  return Tween(state).SetEase(Ease::OutQuad);
}

// Visits the tweens that exist now and belong to no sequence.
template <class F>
void ForEachRunning(F visit) {
  const auto& tweens = PerRun<Running>().tweens;
  // The count is fixed first, so tweens made by a callback wait for the next walk. Indexing stays
  // valid when the vector grows, and the state itself does not move.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    if (TweenState& tween = *tweens[i]; !tween.nested && tween.IsActive()) visit(tween);
  }
}

float Magnitude(float value) { return std::abs(value); }
float Magnitude(Vec2 value) { return Length(value); }

template <class T, class Setter>
Motion Between(T from, T to, Setter set) {
  // Progress beyond 1 overshoots: from 0 to 10, 1.1 gives 11. At exactly 1 the end value is set as
  // given, free of rounding. The distance serves speed-based tweens: 6 units at speed 3 last 2
  // seconds.
  return {[=](float progress) { set(progress == 1 ? to : LerpUnclamped(from, to, progress)); }, Magnitude(to - from)};
}

template <class T, class Getter, class Setter>
Tween Towards(Owner target, Getter get, Setter set, T to, float seconds) {
  return Animate(std::move(target), seconds, [=] { return Between<T>(get(), to, set); });
}

Tween Transform(Ref<SceneObject> target, Vec2 (SceneObject::*get)() const, void (SceneObject::*set)(Vec2), Vec2 to,
                float seconds) {
  return Towards(target, std::bind_front(get, target), std::bind_front(set, target), to, seconds);
}

// The floor brings negative angles up as well: -90 / 360 floors to -1, which gives 270, while 450
// gives 90.
float WithinOneTurn(float degrees) { return degrees - 360 * std::floor(degrees / 360); }

// Each swing goes to the far side of the one before, give or take `randomness` degrees.
std::vector<Vec2> ShakeOffsets(int swings, Vec2 strength, float randomness) {
  // Holds swings + 1 points with zero at both ends, so a swing runs between two neighbours and the
  // shake starts and ends at rest. With 4 swings the inner offsets have 1, 0.75 and 0.5 of the
  // strength.
  std::vector<Vec2> offsets{Vec2{0}};
  float degrees = Random::Range(0.0f, 360.0f);
  for (int i = 0; i < swings - 1; ++i) {
    offsets.push_back(DirectionAt(degrees) * strength * (1 - static_cast<float>(i) / swings));
    degrees += 180 + Random::Range(-randomness, randomness);
  }
  offsets.emplace_back(0);
  return offsets;
}

}  // namespace

Tween Value(Owner target, float from, float to, float seconds, std::function<void(float)> set) {
  return Animate(std::move(target), seconds, [=] { return Between(from, to, set); });
}

Tween Value(Owner target, std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
  return Towards(target, get, set, to, seconds);
}

Tween Value(Owner target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float seconds) {
  return Towards(target, get, set, to, seconds);
}

Tween Move(Ref<SceneObject> target, Vec2 to, float seconds) {
  return Transform(target, &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}

Tween LocalMoveY(Ref<SceneObject> target, float to, float seconds) {
  const auto get = [=] { return target->LocalPosition().y; };
  // Reads x anew at each step, so something else may move the object sideways meanwhile.
  const auto set = [=](float y) { target->SetLocalPosition({target->LocalPosition().x, y}); };
  return Towards(target, get, set, to, seconds);
}

Tween AnchoredMove(Ref<SceneObject> target, Vec2 to, float seconds) {
  return Transform(target, &SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition, to, seconds);
}

Tween LocalJump(Ref<SceneObject> target, Vec2 to, float height, int jumps, float seconds) {
  const auto begin = [=] {
    const Vec2 from = target->LocalPosition();
    const auto show = [=](float progress) {
      const float hops = progress * std::max(jumps, 1);
      // The share of the present hop. 4 * phase * (1 - phase) is a parabola, 0 at take-off and
      // landing and 1 halfway. With 2 jumps, progress 0.25 gives hops 0.5 and full height;
      // progress 1 gives phase 0 and lands on `to`.
      const float phase = hops - std::floor(hops);
      target->SetLocalPosition(LerpUnclamped(from, to, progress) + Vec2{0, 4 * height * phase * (1 - phase)});
    };
    return Motion{show, Distance(from, to)};
  };
  // Replaces the OutQuad set by Animate, which would make later hops slower than earlier ones.
  return Animate(target, seconds, begin).SetEase(Ease::Linear);
}

Tween Path(Ref<SceneObject> target, std::vector<Vec2> waypoints, float seconds) {
  return Animate(target, seconds, [=] {
    std::vector<Vec2> points = waypoints;
    // The path starts where the object stands when the tween begins. This also gives CatmullRom
    // the one point it needs if `waypoints` is empty.
    points.insert(points.begin(), target->Position());
    const Polyline path = Polyline::CatmullRom(std::move(points));
    return Motion{[=](float progress) { target->SetPosition(path.At(progress)); }, path.Length()};
  });
}

Tween Scale(Ref<SceneObject> target, Vec2 to, float seconds) {
  return Transform(target, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, seconds);
}

Tween Scale(Ref<SceneObject> target, float to, float seconds) { return Scale(std::move(target), Vec2{to}, seconds); }

Tween Rotate(Ref<SceneObject> target, float degrees, float seconds, RotateMode mode) {
  return Animate(target, seconds, [=] {
    const float now = target->LocalRotation();
    // The remainder lies within half a turn either way. From 350 to 10 it is remainder(340, 360) =
    // -20, so the turn runs from -10 to 10. Beyond360 from -90 to 720 starts at 270 and turns 450
    // degrees.
    const float from =
        mode == RotateMode::Shortest ? degrees + std::remainder(now - degrees, 360.0f) : WithinOneTurn(now);
    return Between(from, degrees, [=](float angle) { target->SetLocalRotation(angle); });
  });
}

Tween Shake(Ref<SceneObject> target, float seconds, Vec2 strength, int vibrato, float randomness) {
  const auto begin = [=] {
    const int swings = std::max(FloorToInt(vibrato * seconds), 2);
    const Vec2 rest = target->AnchoredPosition();
    // The offsets are drawn once, when the tween begins, so every loop repeats the same shake.
    return Motion{[=, offsets = ShakeOffsets(swings, strength, randomness)](float progress) {
      const float played = Clamp01(progress) * swings;
      // At progress 1 `played` equals `swings`; the limit keeps swing + 1 inside the list and
      // shows the end of the last swing, which is the rest position.
      const int swing = std::min(FloorToInt(played), swings - 1);
      target->SetAnchoredPosition(rest + Lerp(offsets[swing], offsets[swing + 1], played - swing));
    }};
  };
  return Animate(target, seconds, begin).SetEase(Ease::Linear);
}

// Starts at length 0 and grows with each tween inserted. Bypassing Animate leaves the ease empty,
// hence linear.
Sequence NewSequence(Owner target) { return Sequence(Launch(std::move(target), 0)); }

Tween DelayedCall(Owner target, float seconds, Action<> callback) {
  return Tween(Launch(std::move(target), seconds)).SetRealTime().OnComplete(std::move(callback));
}

void Kill(Owner target) {
  // Tweens without an owner share the empty target, so matching it would kill them all.
  if (target == Owner{}) return;
  ForEachRunning([&](TweenState& tween) {
    if (tween.target == target) tween.Kill();
  });
}

void KillAll() { ForEachRunning(std::mem_fn(&TweenState::Kill)); }

bool IsTweening(Owner target) {
  bool found = false;
  ForEachRunning([&](TweenState& tween) { found |= tween.target == target; });
  return found && target != Owner{};
}

void Update() {
  ForEachRunning([](TweenState& tween) {
    // Caught for each tween, so the others still advance in this frame.
    try {
      tween.Advance();
    } catch (const std::exception& error) {
      ReportFault(error.what());
      tween.Kill();  // It would only fail again in every frame.
    }
  });
  // Erased only after the walk, which relies on stable indexes. Nested tweens go too, since their
  // sequence now holds and advances them.
  std::erase_if(PerRun<Running>().tweens, [](const auto& tween) { return tween->nested || !tween->IsActive(); });
}

}  // namespace Engine::Tweens
