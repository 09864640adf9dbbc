/*
 * Turns the map's data into scene objects beneath a parent that the caller gives. Scenery goes
 * from lists of pieces, through one look-up of the sprite for each piece, to an object for each of
 * its positions, placed through the base site's own coordinates. The other functions each make one
 * named object with a trigger, a picture or a label on it and hand back what the caller goes on to
 * set up.
 */
#include "game/scenes/WorldKit.h"

#include "widgets/Theme.h"

namespace Kettlemoor {
namespace {

constexpr float TEXT_OUTLINE = 0.15f;
constexpr int TEXT_ORDER = 10;  // Over the pictures that it sorts with.

// The collider comes before the test for a sprite, so that a piece without a picture can still
// block the way.
void PlacePiece(Ref<SceneObject> object, const MapData::Piece& piece, const Sprite& sprite, SortingLayer layer) {
  if (piece.solid) object->Add<BoxCollider>(*piece.solid);
  if (!sprite) return;
  const auto picture = object->Add<SpriteRenderer>(sprite, layer);
  picture->flipX = piece.flip;
  picture->size = piece.size;
  // A piece with a size repeats its sprite over that area; one without keeps the renderer's own
  // mode.
  if (piece.size) picture->mode = SpriteRenderer::Mode::Tiled;
}

void PlacePieces(Ref<SceneObject> parent, const std::vector<MapData::Piece>& pieces, SortingLayer layer,
                 const MapData::BaseSite& site) {
  for (const MapData::Piece& piece : pieces) {
    const Sprite sprite = piece.SpriteIn(site.colour);
    // Takes what follows the last slash, so "map/tree" gives "tree". Without a slash, rfind gives
    // npos, which wraps to 0 when 1 is added, and the whole name is kept.
    const std::string name = sprite ? sprite.Name().substr(sprite.Name().rfind('/') + 1) : "obstacle";
    for (const Vec2& at : piece.at) PlacePiece(SceneObject::Create(name, parent, site.Local(at)), piece, sprite, layer);
  }
}

}  // namespace

void PlaceScenery(Ref<SceneObject> parent, const std::vector<MapData::Piece>& ground,
                  const std::vector<MapData::Piece>& standing, const MapData::BaseSite& site) {
  PlacePieces(parent, ground, SortingLayer::Ground, site);
  PlacePieces(parent, standing, SortingLayer::Actors, site);
}

Ref<SceneObject> AddTrigger(Ref<SceneObject> parent, std::string name, Vec2 at, Vec2 size) {
  const auto object = SceneObject::Create(std::move(name), parent, at);
  object->Add<BoxCollider>(size, Collider::Kind::Trigger);
  return object;
}

Ref<SpriteRenderer> AddPicture(Ref<SceneObject> parent, std::string name, Sprite sprite, SortingLayer layer, Vec2 at) {
  return SceneObject::Create(std::move(name), parent, at)->Add<SpriteRenderer>(std::move(sprite), layer);
}

Ref<WorldLabel> AddWorldText(Ref<SceneObject> parent, std::string name, float size, SortingLayer layer, Vec2 at) {
  const TextStyle style{.size = size, .outlineWidth = TEXT_OUTLINE, .outlineColor = Theme::Ink, .markup = false};
  const auto label = SceneObject::Create(std::move(name), parent, at)->Add<WorldLabel>("", style);
  label->sortingLayer = layer;
  label->sortingOrder = TEXT_ORDER;
  return label;
}

}  // namespace Kettlemoor
