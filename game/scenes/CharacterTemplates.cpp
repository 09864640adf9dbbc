#include "game/scenes/CharacterTemplates.h"

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/WorldLabel.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "game/gameplay/animation/ESpine.h"
#include "game/gameplay/animation/SkeletonEffect.h"
#include "game/gameplay/mogwick/IInteractable.h"
#include "game/gameplay/player/InteractionDetector.h"
#include "game/gameplay/player/PlayerController.h"
#include "game/scenes/BoosterTemplates.h"
#include "widgets/Theme.h"

namespace Kettlemoor {
namespace {

constexpr const char* CHARACTER_LAYER = "Character";
constexpr const char* DEFAULT_SKIN = "rookie";
constexpr float BODY_MASS = 0.7f;     // Light enough for a laser door to stop a boosted run.
constexpr float PLAYER_SPEED = 5.5f;  // A little above the opponents', so that a chase can be won.
// In world units, to the rim of a thing: enough to buy from the carpet's edge, too little to steal through a wall.
constexpr float PLAYER_REACH = 1.5f;
constexpr Color PLAYER_NAME_COLOR = Color::Rgb(0xffe45c);

// In the character's own units.
constexpr float BODY_RADIUS = 0.7f;
constexpr Vec2 ABOVE_HATS{0, 4.9f};
constexpr Vec2 BELOW_FEET{0, -0.9f};
constexpr Vec2 HEAD_TOP{0, 3.6f};
constexpr Vec2 CHEST{0, 1.8f};

// Slides the name out of the way of a creature that is carried overhead, and fades it where it would run into another:
// the player's wins, and then the older.
class NameTag : public Component {
 public:
  explicit NameTag(Ref<BasePlayerController> character) : character_(std::move(character)) {}

 protected:
  void OnEnable() override {
    auto& tags = PerRun<Shown>().byRank;
    tags.insert(character_.As<PlayerController>() ? tags.begin() : tags.end(), this);
  }
  void OnDisable() override { std::erase(PerRun<Shown>().byRank, this); }

  void OnLateUpdate() override {
    const float step = std::min(RATE * Time::Delta(), 1.0f);
    const Vec2 place = character_->isCarrying ? BELOW_FEET : ABOVE_HATS;
    Self().SetLocalPosition(Lerp(Self().LocalPosition(), place, step));
    position_ = Self().Position();
    WorldLabel& label = *character_->txtName;
    label.SetAlpha(Lerp(label.Alpha(), IsCrowdedOut() ? 0.0f : 1.0f, step));
  }

 private:
  static constexpr float RATE = 18;
  static constexpr Vec2 ROOM{1.7f, 0.6f};  // In world units.

  struct Shown {
    std::vector<const NameTag*> byRank;
  };

  bool IsCrowdedOut() const {
    // Next to a creature the name would lie on its plate.
    if (!character_->isCarrying && character_->Get<InteractionDetector>()->GetCurrentInteractable()) return true;
    for (const NameTag* other : PerRun<Shown>().byRank) {
      if (other == this) break;
      const Vec2 apart = other->position_ - position_;
      if (std::abs(apart.x) < ROOM.x && std::abs(apart.y) < ROOM.y) return true;
    }
    return false;
  }

  Ref<BasePlayerController> character_;
  Vec2 position_{0};
};

Ref<WorldLabel> MakeNameLabel(BasePlayerController& character) {
  const auto object = SceneObject::Create("Name", character.GetObject(), ABOVE_HATS);
  object->Add<NameTag>(&character);
  const auto label = object->Add<WorldLabel>();
  label->style.size = 0.66f;
  label->style.outlineColor = Theme::Ink;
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

}  // namespace Kettlemoor
