#pragma once

#include <memory>

#include "engine/core/Routine.h"
#include "engine/scene/SceneObject.h"
#include "services/ads/local/AdSupply.h"

// The ads behind both local networks. Each network derives its ad classes from these and turns the hooks into its own
// events. Hooks never run inside the call that caused them, and the ad stays alive while they run, so a listener may
// let go of it. Ads must be owned by a `std::shared_ptr`.
namespace Services {

class AdScreen;

class LocalAd : public Engine::Object, public std::enable_shared_from_this<LocalAd> {
 protected:
  LocalAd(const AdSupply& supply, std::string unitId) : supply_(supply), unitId_(std::move(unitId)) {}

  // Replaces a request that is still under way.
  void RequestAd();
  // Nothing is heard of the ad afterwards.
  virtual void Discard();
  bool IsDiscarded() const { return isDiscarded_; }

  virtual void HandleFill() = 0;
  virtual void HandleNoFill() = 0;
  virtual void HandleImpression() = 0;
  virtual void HandleClick() = 0;

  const AdSupply& supply_;
  const std::string unitId_;
  std::optional<AdScript> loaded_;
  AdScript current_;  // Of the ad that the running hook is about.

 private:
  Engine::Routine AwaitAnswer(AdScript script);

  Engine::RoutineHandle request_;
  bool isDiscarded_ = false;
};

// Once presented: an impression, the reward if it was earned, and a close; or else one failure.
class LocalFullscreenAd : public LocalAd {
 protected:
  LocalFullscreenAd(const AdSupply& supply, std::string unitId, bool isRewarded)
      : LocalAd(supply, std::move(unitId)), isRewarded_(isRewarded) {}

  void Present();  // Uses up the loaded ad.
  void Discard() override;

  virtual void HandleShowFailure(const std::string& message) = 0;
  virtual void HandleReward() = 0;
  virtual void HandleClose() = 0;

 private:
  Engine::Routine RunShow(std::optional<AdScript> script);

  bool isRewarded_;
  Engine::Ref<AdScreen> screen_;
};

// Appears by itself once loaded, unless it was hidden. Each loaded ad has one impression.
class LocalBanner : public LocalAd {
 public:
  static constexpr Engine::Vec2i ADAPTIVE_SIZE{360, 52};  // The whole width of a phone.

  ~LocalBanner() override;

 protected:
  // `size` is in density-independent pixels, and `anchor` a point of the screen such as `At::Bottom`.
  LocalBanner(const AdSupply& supply, std::string unitId, Engine::Vec2i size, Engine::Vec2 anchor, bool displayOnLoad);

  void SetWanted(bool isWanted);
  void SetAnchor(Engine::Vec2 anchor);
  void Discard() override;

  virtual void HandleLoaded() = 0;
  virtual void HandleShowFailure(const std::string& /*message*/) {}

 private:
  void HandleFill() final;
  void Display();
  void BuildView();
  void Place() const;

  Engine::Vec2 size_;  // Canvas units.
  Engine::Vec2 anchor_;
  bool isWanted_;
  Engine::Ref<Engine::SceneObject> view_;
  Engine::Ref<Engine::SceneObject> card_;
};

}  // namespace Services
