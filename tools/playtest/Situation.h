#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/gameplay/data/BaseDatas.h"
#include "playtest/Sight.h"

namespace Kettlemoor::GamePlay {
class BasePlayerController;
class MogwickEntity;
class PlayerBase;
}  // namespace Kettlemoor::GamePlay

// What the commands, the newcomer and the monkey ask about the running game. Nothing here changes anything.
namespace Playtest {
using namespace Kettlemoor;

using Creature = Ref<MogwickEntity>;

bool IsInSession();  // The others need one.
Ref<BasePlayerController> Me();
Ref<PlayerBase> Home();
Ref<SceneObject> PartOf(Ref<PlayerBase> base, const std::string& name);
float DistanceTo(Vec2 point);
bool IsInView(Vec2 point);
bool IsInside(Ref<PlayerBase> base, Vec2 point);

int Money();
int Uncollected();
int Income();  // A second.
std::optional<BaseDatas::BaseData> NextLevel();
std::vector<int> MissingForNextLevel();  // Creature ids.

std::vector<Creature> OwnCreatures();   // Those that stand in their slots.
Ref<BasePlayerController> Thief();      // Someone who carries one of the player's creatures.
bool IsOnOffer(Creature creature);      // On the carpet, or waiting by the wheel.
bool CanBeStolen(Creature creature);    // It stands in a neighbour's open base.
bool IsWithinReach(Creature creature);  // The interact key would act on it.
std::vector<Creature> CreaturesInView();
Creature NearestAffordableOffer();  // On the carpet, in view or not.

std::string DescribeProgress();  // The player's base, money and creatures.

}  // namespace Playtest
