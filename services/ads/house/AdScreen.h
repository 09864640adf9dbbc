#pragma once

#include "services/ads/house/HouseAd.h"
#include "widgets/Displays.h"

namespace Services {

// A house ad over the whole screen, which takes all input and runs on real time. There is one at most.
class AdScreen : public Engine::Component {
 public:
  static constexpr float CLOSE_DELAY = 1;
  static constexpr float REWARD_SECONDS = 3;

  // A rewarded one can be closed at any time, but pays only after its countdown.
  static Engine::Ref<AdScreen> Open(bool isRewarded);
  static Engine::Ref<AdScreen> Current();

  float SecondsOpen() const;
  bool HasEarnedReward() const { return isRewarded_ && SecondsOpen() >= REWARD_SECONDS; }
  void Close();

  Engine::Event<> onClick;

 protected:
  void OnUpdate() override;

 private:
  void Build(Widgets::Element root, const HouseAd& ad);
  void AddProduct(Widgets::Element parent, const HouseAd& ad);
  void AddRewardPanel(Widgets::Element parent);
  void ShowProgress();

  bool isRewarded_ = false;
  double openedAt_ = 0;
  Engine::Ref<Engine::SceneObject> rays_;
  Engine::Ref<Engine::SceneObject> picture_;
  Engine::Ref<Engine::SceneObject> close_;
  Engine::Ref<Engine::SceneObject> collect_;
  Engine::Ref<Engine::Label> status_;
  Widgets::BarParts countdown_;
};

}  // namespace Services
