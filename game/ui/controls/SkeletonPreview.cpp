/*
 * Hangs an empty box from the parent's lower edge, scales it, and puts the skeleton's graphic and
 * its `ESpine` on it.
 */
#include "game/ui/controls/SkeletonPreview.h"

#include "engine/skeleton/SkeletonGraphic.h"

namespace Kettlemoor {

Ref<ESpine> AddSkeletonPreview(Element parent, std::string name, Vec2 feet, float scale, SkeletonAsset asset) {
  const Ref<SceneObject> figure = Anchor(AddBox(parent, std::move(name), Vec2{0}), At::Bottom, feet);
  figure->SetLocalScale(scale);
  figure->Add<SkeletonGraphic>(std::move(asset));
  return figure->Add<ESpine>();
}

}  // namespace Kettlemoor
