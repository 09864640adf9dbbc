/*
 * Builds the creature object that the pool hands out: a skeleton, a trigger circle, a navigation
 * agent, an outline, a name plate and sparkles, all tied together by a MogwickEntity. The helpers
 * run last, since they store their objects in that entity. The outline and the sparkles start
 * switched off.
 */
#include "game/scenes/MogwickTemplate.h"

#include "engine/render/ParticleEmitter.h"
#include "engine/render/WorldLabelRow.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "game/gameplay/animation/ESpine.h"
#include "game/gameplay/animation/Outline.h"
#include "game/gameplay/data/GameConfig.h"
#include "game/gameplay/mogwick/MogwickEntity.h"
#include "game/gameplay/mogwick/NamePlate.h"
#include "game/scenes/WorldKit.h"

namespace Kettlemoor {
namespace {

// The labels sort with the creature, so that they go into the carpet's tunnels with it.
void AddLabels(MogwickEntity& entity) {
  entity.labelRoot = SceneObject::Create("Labels", entity.GetObject());
  const auto plate = entity.labelRoot->Add<NamePlate>();
  // Makes the labels alike, so that a change of text size or layer reaches all five.
  const auto text = [](Ref<SceneObject> line, const char* name) {
    const auto label = AddWorldText(line, name, NamePlate::TEXT_SIZE, SortingLayer::Actors);
    label->style.outlineColor = Colors::Clear;  // On the plate it needs the weight of outlined text, but no outline.
    return label;
  };

  const auto values = plate->AddLine("Values");
  // Rarity, price and income share this row, with a spacing of 0.12, while name and type each get
  // a line of their own below.
  entity.nameContainer = values->Add<WorldLabelRow>(0.12f);
  entity.rarityText = text(values, "Rarity");
  entity.priceText = text(values, "Price");
  entity.incomeText = text(values, "Income");
  entity.nameText = text(plate->AddLine("Title"), "Name");
  entity.typeText = text(plate->AddLine("Variant"), "Type");
}

void AddSparkles(MogwickEntity& entity) {
  entity.fxBlingObj = SceneObject::Create("Sparkles", entity.GetObject(), {0, 0.8f});
  // At 5 particles a second that live 0.6 to 1 second, about 3 to 5 are in view at a time. Each
  // one grows from nothing to its full size and shrinks away again, so none pops in or out.
  entity.fxBling = entity.fxBlingObj->Add<ParticleEmitter>(ParticleSettings{.sprite = "effects/sparkle",
                                                                            .rate = 5,
                                                                            .area = {1.6f, 1.4f},
                                                                            .lifetime = {0.6f, 1},
                                                                            .direction = {80, 100},
                                                                            .speed = {0.1f, 0.4f},
                                                                            .spin = {-60, 60},
                                                                            .size = {0.3f, 0.55f},
                                                                            .sizeOverLife = {0, 1, 0}});
  entity.fxBling->sortingLayer = SortingLayer::Actors;
  // Puts the sparkles over parts of the creature that have a lower order in the same layer.
  entity.fxBling->sortingOrder = 1;
  entity.fxBlingObj->SetActive(false);
}

}  // namespace

Ref<SceneObject> MakeMogwick() {
  const auto root = SceneObject::Create("MogwickEntity");
  root->SetLayer(Layers::Named(IInteractable::LAYER));
  root->Add<SortingGroup>();
  // The renderer needs a skeleton from the start, so it gets that of the first creature in the
  // table. The configuration must therefore be loaded, with at least one entry.
  root->Add<SkeletonRenderer>(GameConfig::I()->mogwickDatas.allMogwickData.front().skeletonDataAsset);
  // A trigger, so characters can detect a creature yet walk through it.
  root->Add<CircleCollider>(0.45f, Collider::Kind::Trigger);

  const auto entity = root->Add<MogwickEntity>();
  entity->eSpine = root->Add<ESpine>();
  entity->outline = root->Add<Outline>();
  entity->outline->outline = false;
  entity->navMeshAgent = root->Add<NavAgent>();
  entity->navMeshAgent->speed = 4;
  // At 20 units per second squared the agent reaches its speed of 4 in 0.2 seconds, after 0.4
  // units.
  entity->navMeshAgent->acceleration = 20;
  entity->navMeshAgent->radius = 0.3f;
  entity->navMeshAgent->avoidsOthers = false;
  AddLabels(*entity);
  AddSparkles(*entity);
  return root;
}

}  // namespace Kettlemoor
