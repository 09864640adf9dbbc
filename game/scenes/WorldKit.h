#pragma once

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldLabel.h"
#include "game/gameplay/data/MapData.h"

// The few kinds of thing that the map is built from.
namespace Kettlemoor {

// Puts pieces of the map under `parent`; those of a base are given its site, for their colour and direction.
void PlaceScenery(Ref<SceneObject> parent, const std::vector<MapData::Piece>& ground,
                  const std::vector<MapData::Piece>& standing, const MapData::BaseSite& site = {});

Ref<SceneObject> AddTrigger(Ref<SceneObject> parent, std::string name, Vec2 at, Vec2 size);
Ref<SpriteRenderer> AddPicture(Ref<SceneObject> parent, std::string name, Sprite sprite, SortingLayer layer,
                               Vec2 at = Vec2{0});
Ref<WorldLabel> AddWorldText(Ref<SceneObject> parent, std::string name, float size, SortingLayer layer,
                             Vec2 at = Vec2{0});

}  // namespace Kettlemoor
