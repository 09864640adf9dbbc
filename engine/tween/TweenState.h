#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace Engine {

// What a tween does to its target, once the start value is known.
struct Motion {
  std::function<void(float progress)> show;  // Progress is eased, so it may leave [0, 1].
  float distance = 0;                        // What a speed-based tween has to cover.
};

// The timeline behind a `Tween` or a `Sequence`. The list of running tweens owns it, or else its sequence does.
struct TweenState {
  bool IsActive() const;
  void Advance();
  void Complete();
  void Kill();

  // Takes over `child`. The timeline grows to hold it.
  void Insert(double at, std::shared_ptr<TweenState> child);

  Owner target;
  std::vector<Owner> otherOwners;
  std::function<Motion()> begin;  // Empty for a sequence or a bare delay.

  double duration = 0;  // Of one loop.
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  std::function<float(float)> ease;  // Empty for linear.
  bool speedBased = false;
  bool realTime = false;
  Action<> onStart, onUpdate, onComplete, onKill;

  bool nested = false;
  double lastAppendedAt = 0;

 private:
  struct Child {
    double at;
    std::shared_ptr<TweenState> tween;
  };

  bool IsOrphaned() const;
  double Length() const;
  void Start();
  void Prepare();
  void Seek(double time);
  void Rewind(double time);
  void Play(double time);
  void Show(int loop, float fraction);
  void ShowChildren(double time);
  void End();

  Motion motion_;
  std::vector<Child> children_;  // In order of their start.
  double elapsed_ = 0;           // The delay included.
  double childTime_ = 0;
  int loop_ = 0;
  bool started_ = false;
  bool atEnd_ = false;
  bool ended_ = false;
};

}  // namespace Engine
