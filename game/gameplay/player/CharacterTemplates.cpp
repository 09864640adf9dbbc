#include "game/gameplay/player/CharacterTemplates.h"

#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/WorldLabel.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "game/gameplay/animation/ESpine.h"
#include "game/gameplay/animation/SkeletonEffect.h"
#include "game/gameplay/booster/BoosterTemplates.h"
#include "game/gameplay/mogwick/IInteractable.h"
#include "game/gameplay/player/InteractionDetector.h"
#include "game/gameplay/player/PlayerController.h"

namespace Kettlemoor::GamePlay {
namespace {

constexpr const char* CHARACTER_LAYER = "Character";
constexpr const char* DEFAULT_SKIN = "rookie";
constexpr float CHARACTER_SCALE = 0.5f;
constexpr float BODY_MASS = 0.7f;     // Light enough for a laser door to stop a boosted run.
constexpr float PLAYER_SPEED = 5.5f;  // A little above the opponents', so that a chase can be won.
// In world units, to the rim of a thing: enough to buy from the carpet's edge, too little to steal through a wall.
constexpr float PLAYER_REACH = 1.5f;
constexpr Color PLAYER_NAME_COLOR = Color::Rgb(0xffe45c);

// In the character's own units.
constexpr float BODY_RADIUS = 0.7f;
constexpr Vec2 ABOVE_HATS{0, 5.1f};
constexpr Vec2 BELOW_FEET{0, -0.9f};
constexpr Vec2 HEAD_TOP{0, 3.6f};
constexpr Vec2 CHEST{0, 1.8f};

// Slides the name out of the way of a creature that is carried overhead.
class NameTag : public Component {
 public:
  explicit NameTag(Ref<BasePlayerController> character) : character_(std::move(character)) {}

 protected:
  void OnLateUpdate() override {
    const Vec2 place = character_->isCarrying ? BELOW_FEET : ABOVE_HATS;
    Self().SetLocalPosition(Lerp(Self().LocalPosition(), place, SLIDE_RATE * Time::Delta()));
  }

 private:
  static constexpr float SLIDE_RATE = 18;

  Ref<BasePlayerController> character_;
};

Ref<WorldLabel> MakeNameLabel(BasePlayerController& character) {
  const auto object = SceneObject::Create("Name", character.GetObject(), ABOVE_HATS);
  object->Add<NameTag>(&character);
  const auto label = object->Add<WorldLabel>();
  label->style.size = 0.72f;
  label->style.markup = false;  // The player types the name.
  return label;
}

}  // namespace

void MakeCharacterParts(BasePlayerController& character) {
  const Ref<SceneObject> root = character.GetObject();
  root->SetLayer(Layers::Named(CHARACTER_LAYER));
  root->SetLocalScale(CHARACTER_SCALE);
  root->Add<SortingGroup>();
  root->Add<SkeletonRenderer>("character");
  root->Add<ESpine>();
  root->Add<Body>()->SetMass(BODY_MASS);
  root->Add<CircleCollider>(BODY_RADIUS);

  character.skinName = DEFAULT_SKIN;
  character.attackableLayer = LayerMask::Of({CHARACTER_LAYER});
  character.interactableLayer = LayerMask::Of({IInteractable::LAYER});
  root->Add<InteractionDetector>()->interactableLayerMask = character.interactableLayer;

  character.txtName = MakeNameLabel(character);
  character.stunEffect = MakeLoopingEffect("Stun", "effects/stun", root, HEAD_TOP);
  character.attackExplosionFX = MakeBurstEffect("Hit", "effects/hit", root, CHEST);
}

Ref<SceneObject> MakePlayer() {
  const auto root = SceneObject::Create("Player");
  root->SetTag("Player");
  const auto player = root->Add<PlayerController>();
  MakeCharacterParts(*player);
  MakeBoosterParts(root);
  player->baseSpeed = PLAYER_SPEED;
  // The detector, whose circle shrinks with the character, is the only way to interact: the key then acts exactly
  // where the HUD offers its button.
  player->interactionRange = PLAYER_REACH / CHARACTER_SCALE;
  player->interactableLayer = {};
  player->txtName->SetColor(PLAYER_NAME_COLOR);
  return root;
}

}  // namespace Kettlemoor::GamePlay
