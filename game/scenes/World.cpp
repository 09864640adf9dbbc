/*
 * Turns the map data into the world of the playing scene and stores its parts in the session:
 * carpet, bases, stands, destinations, walkable surface and camera. Scenery comes first, because
 * the carpet looks up its belt among it, and the walkable surface comes after all that is solid,
 * because it is cut from the colliders found by then. The map data itself is dropped when
 * BuildWorld returns.
 */
#include "game/scenes/World.h"

#include "engine/navigation/NavSurface.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "game/gameplay/camera/CameraFraming.h"
#include "game/gameplay/data/TableLoader.h"
#include "game/gameplay/mogwick/MogwickSpawner.h"
#include "game/scenes/BaseTemplate.h"
#include "game/scenes/WorldKit.h"
#include "game/ui/popups/TriggerOpenPopup.h"
#include "widgets/Theme.h"

namespace Kettlemoor {
namespace {

constexpr float WALKING_CLEARANCE = 0.45f;
constexpr Vec2 SCENERY_MARGIN{6, 8};  // How far the camera may look beyond the walkable ground.

Ref<MogwickSpawner> AddCarpet(Ref<SceneObject> world, const MapData::Carpet& carpet) {
  const auto root = SceneObject::Create("Carpet", world);
  const auto spawner = root->Add<MogwickSpawner>();
  spawner->spawnPoint = SceneObject::Create("CarpetStart", root, carpet.spawn);
  spawner->exitPoint = SceneObject::Create("CarpetEnd", root, carpet.exit);

  // The lower-case name is that of the belt's picture, which PlaceScenery must have placed before;
  // "Carpet" above is a separate object.
  const auto belt = world->FindChild("carpet")->Get<SpriteRenderer>();
  // Converts the creatures' speed into picture widths per second, so that the belt keeps pace with
  // them. A speed of 2 with 100 pixels per unit and a belt picture 400 wide gives 2 * 100 / 400 =
  // 0.5. It is worked out once, so a later change of moveSpeed has to be repeated here.
  belt->tileScroll.x = -spawner->moveSpeed * PIXELS_PER_UNIT / belt->sprite.Size().x;
  return spawner;
}

void AddStand(Ref<SceneObject> world, const MapData::Stand& stand) {
  const auto booth =
      AddPicture(world, stand.popup + "Stand", stand.sprite, SortingLayer::Actors, stand.at)->GetObject();
  // The booth blocks the way, while the mat is only a trigger that can be stepped on.
  booth->Add<BoxCollider>(stand.solid);
  const auto mat = AddTrigger(world, stand.popup + "Mat", stand.trigger.at, stand.trigger.size);
  mat->Add<SpriteRenderer>(stand.matSprite, SortingLayer::Floor);
  // The stand's popup text names both objects and must also be the name of a PopupType value.
  AddTriggerOpenPopup(mat, ParseEnum<PopupType>(stand.popup).value());
}

Ref<NavSurface> AddWalkableSurface(Ref<SceneObject> world, Rect bounds) {
  std::vector<Rect> obstacles;
  for (const Ref<Collider>& collider : world->GetAllInChildren<Collider>(true)) {
    // Triggers such as pads and mats stay walkable. A solid collider counts as the rectangle of
    // its world bounds, and one that is added later is not taken in.
    if (!collider->IsTrigger()) obstacles.push_back(collider->WorldBounds());
  }
  return world->Add<NavSurface>(bounds, std::move(obstacles), WALKING_CLEARANCE);
}

Ref<CameraFollow> MakeCamera(Rect bounds) {
  const auto object = SceneObject::Create("Main Camera");
  object->Add<Camera>()->background = Theme::Grass;
  object->Add<CameraFraming>();
  const auto follow = object->Add<CameraFollow>();
  // Walkable ground from {-20, -15} to {20, 15} lets the camera look from {-26, -23} to {26, 23}.
  follow->bounds = Rect{bounds.min - SCENERY_MARGIN, bounds.max + SCENERY_MARGIN};
  return follow;
}

}  // namespace

void BuildWorld(GameController& session) {
  const MapData map = LoadMapData();
  const Rect bounds = Rect::Around(map.bounds.at, map.bounds.size);
  const auto world = SceneObject::Create("World");

  PlaceScenery(SceneObject::Create("Scenery", world), map.ground, map.standing);
  session.mogwickSpawner = AddCarpet(world, map.carpet);
  // Pushed in map order, so a base's place in playerBases is also its ownerId.
  for (int i = 0; i < std::ssize(map.bases); ++i) session.playerBases.push_back(MakeBase(world, map, i));
  for (const MapData::Stand& stand : map.stands) AddStand(world, stand);
  for (const Vec2& at : map.destinations) {
    session.listDestinationTemp.push_back(SceneObject::Create("Destination", world, at));
  }
  session.luckyWheelSpawnPoint = SceneObject::Create("WheelPoint", world, map.wheelPoint);
  session.walkableSurface = AddWalkableSurface(world, bounds);
  session.camera2D = MakeCamera(bounds);
}

}  // namespace Kettlemoor
