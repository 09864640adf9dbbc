#pragma once

#include <optional>
#include <vector>

#include "game/Game.h"
#include "sdk/analytics-platform/remote/RemoteConfig.h"

namespace Kettlemoor {

BOOST_DEFINE_ENUM_CLASS(RewardLuckyWheelType, None, Skin, Cash, Diamond, Mogwick)

struct ItemRewardLuckyWheelData {
  RewardLuckyWheelType rewardLuckyWheelType = RewardLuckyWheelType::None;
  int value = 0;          // A skin's index, a creature's id or an amount of money.
  float percentage = 10;  // A weight: the sum need not be 100.
};
BOOST_DESCRIBE_STRUCT(ItemRewardLuckyWheelData, (), (rewardLuckyWheelType, value, percentage))

struct LuckyWheelData {
  int idSpinWheel = 0;
  // In slot order. A null entry leaves its slot as authored.
  std::optional<std::vector<std::optional<ItemRewardLuckyWheelData>>> itemRewardLuckyWheels;
};
BOOST_DESCRIBE_STRUCT(LuckyWheelData, (), (idSpinWheel, itemRewardLuckyWheels))

// The lucky wheel's limits, and the prizes of each of its stages.
struct LuckWheelRemoteConfig : RemoteConfig<LuckWheelRemoteConfig> {
  float cooldownTime = 10800;  // Seconds between free spins.
  int maxAdsSpinsPerDay = 3;
  std::optional<std::vector<std::optional<LuckyWheelData>>> luckyWheelDatas;
};
BOOST_DESCRIBE_STRUCT(LuckWheelRemoteConfig, (), (cooldownTime, maxAdsSpinsPerDay, luckyWheelDatas))

}  // namespace Kettlemoor
