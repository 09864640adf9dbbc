#include "game/gameplay/ai/OpponentTemplate.h"

#include "engine/navigation/NavAgent.h"
#include "game/gameplay/ai/AIPlayerController.h"
#include "game/gameplay/player/CharacterTemplates.h"

namespace Kettlemoor::GamePlay {
namespace {

// An opponent halts as soon as its goal is in range, so the range must be short enough to put it on a collect pad.
constexpr float INTERACTION_RANGE = 0.75f;

}  // namespace

Ref<SceneObject> MakeOpponent() {
  const auto root = SceneObject::Create("Opponent");
  const auto opponent = root->Add<AIPlayerController>();
  MakeCharacterParts(*opponent);
  root->Add<NavAgent>();
  opponent->interactionRange = INTERACTION_RANGE;
  return root;
}

}  // namespace Kettlemoor::GamePlay
