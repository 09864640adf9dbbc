#pragma once

#include "sdk/mediation/controls/FullscreenControl.h"

namespace Kivra::Mediation {

// Rewarded ads. One that was watched to its end also holds back the interstitials for their whole interval.
class RewardControl : public FormatControl<RewardControl> {
 public:
  RewardControl();

  void Add(const std::string& id, std::shared_ptr<IRewardedAdapter> adapter);
  void Load(const std::string& rewardedID = RewardedID::default_reward);

  // The callback runs exactly once, with whether the reward was earned; at once if no ad can be shown.
  void Show(Action<bool> callback, const std::string& rewardedID = RewardedID::default_reward,
            const std::string& placement = "");
  void Show(const std::string& rewardedID, const std::string& placement) { Show({}, rewardedID, placement); }

  bool IsBusy() const { return started_ && !started_->isAnswered; }  // An ad is on its way or up.
  int64_t GetLastShowTimeSeconds() const { return SecondsSince(_lastRewardedShowTime); }

 private:
  void TryShow(const std::shared_ptr<Request>& request, const std::string& placement);
  void Refuse(Request& request, const char* reason);
  void Complete(Request& request, bool isSuccess);

  int64_t _lastRewardedShowTime = 0;
  std::shared_ptr<Request> started_;  // The last request that reached a unit.
};

}  // namespace Kivra::Mediation
