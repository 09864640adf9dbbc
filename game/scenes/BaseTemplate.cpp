/*
 * Builds one base of the map from its shared layout: walls, two sets of decorations, entrance,
 * lock switch, creature slots, signs and the marks of the player's own base. MakeBase creates the
 * root object with its PlayerBase, then a short-lived BaseBuilder hangs the parts under that root
 * and stores in the PlayerBase the ones it refers to. Places from the layout pass through
 * site_.Local, so that one layout can serve several sites. The order of the build matters at its
 * end, where the hints need both the list of plain decorations and the home marker.
 */
#include "game/scenes/BaseTemplate.h"

#include <fmt/format.h>

#include "engine/skeleton/SkeletonRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/base/BaseSwitchTrigger.h"
#include "game/gameplay/base/DoorTrigger.h"
#include "game/gameplay/base/GreenStand.h"
#include "game/gameplay/base/LaserDoor.h"
#include "game/gameplay/base/Slot.h"
#include "game/gameplay/base/TriggerBasedDoorController.h"
#include "game/gameplay/base/UnlockBase.h"
#include "game/scenes/WorldKit.h"
#include "widgets/Theme.h"

namespace Kettlemoor {
namespace {

// Both the size of the money text on an idle pad and the lower bound that signs get in
// style.minSize.
constexpr float SMALLEST_TEXT = 0.27f;
constexpr float PAD_TEXT_SIZE = 0.35f;
constexpr float INTERACTION_RADIUS = 0.2f;
constexpr Vec2 INCOME_CAPTION_OFFSET{1.25f, 0};  // From the multiplier.
constexpr Vec2 BUYING_HINT_PLACE{0, -7.2f};
constexpr Vec2 COLLECTING_HINT_PLACE{0, 5.2f};
constexpr float HINT_SIZE = 0.36f;
constexpr Vec2 HOME_MAT_PLACE{0, -4.6f};
constexpr Vec2 HOME_MAT_SIZE{3.2f, 1.7f};
// Pairs of inset and colour, largest disc first, since each smaller one has to lie over the one
// before. The inset comes off both sides: 0.06 turns the mat of 3.2 by 1.7 into 3.08 by 1.58, and
// 0.2 turns it into 2.8 by 1.3.
constexpr std::pair<float, Color> HOME_MAT_RINGS[] = {
    {0, Theme::Ink}, {0.06f, Theme::Blue}, {0.15f, Theme::White}, {0.2f, Theme::Sky}};

Ref<SpriteRenderer> AddIconPicture(Ref<SceneObject> parent, const std::string& icon, float size, SortingLayer layer,
                                   Vec2 at) {
  const auto picture = AddPicture(parent, icon, "ui/icons/" + icon, layer, at);
  picture->size = Vec2{size};
  // Above the hint text, which is painted at order 0.
  picture->sortingOrder = 2;
  return picture;
}

// Sinks a pad into the floor while no creature stands by it.
class PadLook : public Component {
 public:
  PadLook(Ref<Slot> slot, Sprite paying) : slot_(std::move(slot)), payingSprite_(std::move(paying)) {}

 protected:
  void OnLateUpdate() override {
    const bool paying = slot_->HoldsMogwick();
    // paying_ starts empty, which equals neither true nor false, so the first update sets a look
    // in either case. After that the sprite and the text style are touched only when the slot
    // gains or loses its creature.
    if (std::exchange(paying_, paying) == paying) return;
    Get<SpriteRenderer>()->sprite = paying ? payingSprite_ : Sprite("world/base/pad_idle");
    TextStyle& style = slot_->totalMoneyText->style;
    style.size = paying ? PAD_TEXT_SIZE : SMALLEST_TEXT;
    style.outlineColor = paying ? Theme::Ink : Color::Rgb(0x5c9a6c);
  }

 private:
  Ref<Slot> slot_;
  // Kept by value, because the pad lives on after BuildWorld has dropped the map data that the
  // sprite came from.
  Sprite payingSprite_;
  std::optional<bool> paying_;
};

// Meant for a single call of Build on a new PlayerBase. A second call would add the parts again,
// and the ids of the new slots would run on from the old ones.
class BaseBuilder {
 public:
  BaseBuilder(Ref<PlayerBase> base, const MapData::BaseLayout& layout, const MapData::BaseSite& site)
      : base_(base), root_(base->GetObject()), layout_(layout), site_(site) {}

  void Build() {
    // The layout is itself a Scenery, whose own ground and standing pieces are the walls.
    AddScenery("Walls", layout_);
    // This replaces the whole list, so AddHints, which appends to it, has to run later.
    base_->PropertysDefault = {AddScenery("Decorations", layout_.defaultDecorations)};
    base_->PropertysUpgrade = {AddScenery("GrandDecorations", layout_.upgradeDecorations)};
    AddEntrance();
    AddLockFittings();
    for (const MapData::SlotPlace& place : layout_.slots) AddSlot(place);
    AddSigns();
    AddHomeMarker();
    AddHints();
  }

 private:
  Ref<SceneObject> AddScenery(std::string name, const MapData::Scenery& scenery) const {
    const auto group = SceneObject::Create(std::move(name), root_);
    PlaceScenery(group, scenery.ground, scenery.standing, site_);
    return group;
  }

  // Only the place goes through site_.Local; the size is used as the layout gives it.
  Ref<SceneObject> AddArea(std::string name, const MapData::Box& box) const {
    return AddTrigger(root_, std::move(name), site_.Local(box.at), box.size);
  }

  Ref<SceneObject> AddFitting(std::string name, const MapData::Fitting& fitting, SortingLayer layer) const {
    const auto object = AddArea(std::move(name), fitting);
    object->Add<SpriteRenderer>(fitting.sprite, layer);
    return object;
  }

  void AddEntrance() const {
    AddArea("Entrance", layout_.entrance)->Add<DoorTrigger>();
    AddArea("Zone", layout_.zone)->Add<TriggerBasedDoorController>()->ownerBase = base_;
    const auto door = AddFitting("Door", layout_.door, SortingLayer::Actors);
    // The door is scaled open before LaserDoor is added, to agree with the isLocked = false that
    // MakeBase sets. A base that is to start locked needs both changed.
    door->SetLocalScale({LaserDoor::OPEN_SCALE_X, 1});
    base_->laserDoor = door->Add<LaserDoor>();
  }

  void AddLockFittings() const {
    const auto lockSwitch = AddFitting("Switch", layout_.lockSwitch, SortingLayer::Floor);
    lockSwitch->Add<BaseSwitchTrigger>();
    // A child of the switch, so it lies on it and moves with it. The PlayerBase gets the object,
    // not the renderer.
    base_->lockedState =
        AddPicture(lockSwitch, "Locked", layout_.lockSwitch.lockedSprite, SortingLayer::Floor)->GetObject();

    const auto unlockPoint = AddFitting("UnlockPoint", layout_.unlockPoint, SortingLayer::Floor);
    // The characters' InteractionDetector is masked to this layer and would pass over the unlock
    // point on another one.
    unlockPoint->SetLayer(Layers::Named(IInteractable::LAYER));
    base_->unlockBaseTrigger = unlockPoint->Add<UnlockBase>();
  }

  void AddSlot(const MapData::SlotPlace& place) const {
    // Taken before the slot is pushed, so the id is the slot's index in base_->slots: the first
    // gets 0, the second 1.
    const int id = static_cast<int>(base_->slots.size());
    const auto object = SceneObject::Create(fmt::format("Slot{}", id), root_, site_.Local(place.at));
    const auto slot = object->Add<Slot>();
    slot->id = id;
    slot->SlotSpine = SceneObject::Create("Pedestal", object)->Add<SkeletonRenderer>("effects/slot");
    slot->SlotSpine->sortingLayer = SortingLayer::Floor;

    // The pad is a child of the slot, so it needs its offset from the slot rather than its place
    // in the layout. A slot at {4, 2} with its pad at {4, 0.5} gives {0, -1.5}, which site_.Local
    // then fits to the site.
    const auto pad = AddTrigger(object, fmt::format("Pad{}", id), site_.Local(place.pad - place.at), layout_.padSize);
    pad->Add<SpriteRenderer>(layout_.padSprite, SortingLayer::Floor);
    slot->greenStand = pad->Add<GreenStand>();
    slot->totalMoneyText = AddWorldText(pad, "Money", PAD_TEXT_SIZE, SortingLayer::Floor, {0, 0.02f});
    // PadLook reads the pad's SpriteRenderer and the slot's totalMoneyText when it updates, so
    // both must be set up by then.
    pad->Add<PadLook>(slot, layout_.padSprite);
    slot->earningsColor = Theme::Yellow;
    base_->slots.push_back(slot);
  }

  // What is on a sign sorts with the wall that it hangs on.
  Ref<SceneObject> AddMount(const std::string& name, const MapData::Label& place) const {
    const auto mount = SceneObject::Create(name, root_, site_.Local(place.at));
    mount->Add<SortingGroup>();
    return mount;
  }

  Ref<WorldLabel> AddSign(const std::string& name, const MapData::Label& place, SortingLayer layer) const {
    const auto label = AddWorldText(AddMount(name, place), "Text", place.size, layer, {0, place.lift});
    // The box is two text sizes high: a size of 0.5 gives a height of 1.
    label->boxSize = {place.width, place.size * 2};
    label->style.minSize = SMALLEST_TEXT;
    return label;
  }

  void AddSigns() const {
    const MapData::Labels& labels = layout_.labels;
    base_->textPlayerName = AddSign("Name", labels.name, SortingLayer::Actors);
    base_->textCashMulti = AddSign("Multiplier", labels.multiplier, SortingLayer::Actors);
    base_->textCashMulti->SetColor(Theme::Lime);
    // A copy, to take over the size, width and lift of the name; only the place differs. The
    // offset is added in layout coordinates, so site_.Local treats the caption just as it treats
    // the multiplier.
    MapData::Label caption = labels.name;
    caption.at = labels.multiplier.at + INCOME_CAPTION_OFFSET;
    AddSign("MultiplierCaption", caption, SortingLayer::Actors)->SetText("income");
    base_->textLocked = AddSign("LockedSign", labels.locked, SortingLayer::Actors);
    base_->textLocked->style.outlineColor = Theme::White;
    base_->textTime = AddSign("LockTime", labels.time, SortingLayer::Actors);
    base_->TextLock = AddSign("LockHint", labels.lock, SortingLayer::Floor);
    base_->TextLock->SetText("LOCK BASE");

    const auto mount = AddMount("LockIcon", labels.lockIcon);
    const Vec2 lift{0, labels.lockIcon.lift};
    // The two icons share one mount and one place, so they cover each other unless just one is
    // active.
    base_->lockIcon = AddIconPicture(mount, "lock", labels.lockIcon.size, SortingLayer::Actors, lift)->GetObject();
    base_->unlockIcon = AddIconPicture(mount, "unlock", labels.lockIcon.size, SortingLayer::Actors, lift)->GetObject();
  }

  // A doormat, and a house that floats over the name.
  void AddHomeMarker() const {
    const auto marker = base_->homeMarker = SceneObject::Create("HomeMarker", root_);
    const auto mat = SceneObject::Create("Mat", marker, site_.Local(HOME_MAT_PLACE));
    for (const auto& [inset, color] : HOME_MAT_RINGS) {
      const auto ring = AddPicture(mat, "Ring", "ui/disc", SortingLayer::Floor);
      ring->size = HOME_MAT_SIZE - 2 * inset;
      ring->SetColor(color);
    }
    AddIconPicture(mat, "home", 0.75f, SortingLayer::Floor, {0, 0.28f});
    AddWorldText(mat, "Text", 0.34f, SortingLayer::Floor, {0, -0.22f})->SetText("YOUR BASE");

    // The height is added after site_.Local, so it stays an upward shift whatever the site does to
    // the layout.
    const Vec2 aboveName = site_.Local(layout_.labels.name.at) + Vec2{0, 1.25f};
    const auto beacon = SceneObject::Create("Beacon", marker, aboveName);
    const auto glow = AddPicture(beacon, "Glow", "ui/glow", SortingLayer::Effects);
    glow->size = Vec2{1.7f};
    glow->SetColor(Theme::Yellow);
    AddIconPicture(beacon, "home", 0.85f, SortingLayer::Effects, Vec2{0});
    // Rises by 0.15 in 0.9 seconds and comes back in the same time, so a beacon at a height of 3
    // swings between 3 and 3.15. The target is a local height, like the place that the beacon was
    // created with.
    Tweens::LocalMoveY(beacon, aboveName.y + 0.15f, 0.9f)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::FOREVER, LoopType::Yoyo);
  }

  // Painted on the ground, where a new player sees both from the starting point. They go with the plain decorations.
  void AddHints() const {
    // As children of the home marker the hints are hidden along with it, so AddHomeMarker has to
    // come first.
    const auto hints = base_->PropertysDefault.emplace_back(SceneObject::Create("Hints", base_->homeMarker));
    const auto paint = [&](const char* name, Vec2 at, float size, const char* text) {
      const auto label = AddWorldText(hints, name, size, SortingLayer::Floor, site_.Local(at));
      label->SetText(text);
      label->sortingOrder = 0;
      return label->GetObject();
    };
    // The factor makes this text 0.36 * 1.15 = 0.414 in size, and the one below 0.36 * 0.85 =
    // 0.306. The icons and arrows are children of their text, so their offsets count from it and
    // skip site_.Local.
    const auto buying = paint("BuyingHint", BUYING_HINT_PLACE, HINT_SIZE * 1.15f, "BUY MOGWICKS\nON THE CARPET");
    AddIconPicture(buying, "creature", 0.8f, SortingLayer::Floor, {-2.1f, 0});
    AddIconPicture(buying, "cash", 0.8f, SortingLayer::Floor, {2.1f, 0});

    const auto collecting = paint("CollectingHint", COLLECTING_HINT_PLACE, HINT_SIZE * 0.85f, "STEP ON PADS\nFOR CASH");
    for (const float side : {-1.0f, 1.0f}) {
      const auto arrow = AddPicture(collecting, "Arrow", "ui/arrow", SortingLayer::Floor, {side * 1.13f, -0.18f});
      arrow->size = Vec2{0.4f};
      // One picture serves both sides: the arrow at -1.13 is mirrored, the one at 1.13 is not.
      arrow->flipX = side < 0;
    }
  }

  Ref<PlayerBase> base_;
  Ref<SceneObject> root_;
  // References into the caller's map, so the builder must not outlive it. MakeBase uses the
  // builder as a temporary, which ends with the statement.
  const MapData::BaseLayout& layout_;
  const MapData::BaseSite& site_;
};

}  // namespace

// The index has to lie within map.bases. It also becomes the owner's id, so index 2 gives "Base2"
// with ownerId 2.
Ref<PlayerBase> MakeBase(Ref<SceneObject> parent, const MapData& map, int index) {
  const MapData::BaseSite& site = map.bases[index];
  const auto root = SceneObject::Create(fmt::format("Base{}", index), parent, site.at);
  root->SetLayer(Layers::Named(IInteractable::LAYER));
  // Not at the origin, where opponents keep interacting on their rounds: their bases would hardly ever be open.
  root->Add<CircleCollider>(INTERACTION_RADIUS, Collider::Kind::Trigger, site.Local(map.base.lockSwitch.at));
  const auto base = root->Add<PlayerBase>();
  base->ownerId = index;
  base->isLocked = false;
  BaseBuilder(base, map.base, site).Build();
  return base;
}

}  // namespace Kettlemoor
