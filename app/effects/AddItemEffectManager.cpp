/*
 * Runs volleys of reward icons on the canvas and sprites in the world, and shows amounts spent.
 * `ShowItemsUI` opens a reward box if no start is given, then `FlyIcons` launches one icon at a
 * time and finishes the volley; `FlySprites` does the same in the world without a box or a closing
 * delay. Both go through `Launch`, which takes an item from a pool, gives it a curved path and
 * hands it the arrival callback. If a launch fails, the routine runs that callback itself, so
 * counts and rewards still add up.
 */
#include "app/effects/AddItemEffectManager.h"

#include "engine/platform/Random.h"
#include "sdk/core/ComponentEventExtensions.h"
#include "sdk/core/KivraLogger.h"
#include "sdk/uisystem/UISystem.h"

namespace Kivra::inline UI {
namespace {

// Applied to each axis, and only on the canvas, so that icons from one start do not lie exactly on
// top of each other.
constexpr float START_JITTER = 0.5f;
constexpr float BOX_OPEN_SECONDS = 0.1f;
constexpr float BOX_CLOSE_SECONDS = 0.2f;

// The pool hands the object out already active. None comes back when there is neither a free copy
// nor a template.
Ref<ItemShowBase> TakeItem(AddItemEffectManager::Pool& pool, Ref<SceneObject> parent) {
  const Ref<SceneObject> object = pool.Take(parent);
  return object ? object->Get<ItemShowBase>() : nullptr;
}

// Starts from the root's own order, so a root with no other canvases below it gives that.
int HighestOrder(const Canvas& root) {
  int highest = root.sortingOrder;
  for (const auto& each : root.GetObject()->GetAllInChildren<Canvas>(true))
    highest = std::max(highest, each->sortingOrder);
  return highest;
}

}  // namespace

Ref<SceneObject> AddItemEffectManager::Pool::Take(Ref<SceneObject> parent) {
  // Empty references are passed over, so a destroyed copy is not handed out. A reused copy keeps
  // the parent it was made under; `parent` matters only for a new one. The pool grows to the
  // largest number in use at once, and nothing here shrinks it.
  const auto free = std::ranges::find_if(items, [](const auto& item) { return item && !item->IsActiveInHierarchy(); });
  if (free == items.end() && !itemTemplate) return nullptr;
  const Ref<SceneObject> item = free != items.end() ? *free : items.emplace_back(itemTemplate.Instantiate(parent));
  item->SetActive(true);
  return item;
}

void AddItemEffectManager::OnEnable() {
  AddEventListener(this, AddItemEffectEvent::UpdateCanvas, &AddItemEffectManager::SetupFollowScene);
  AddEventListener(this, AddItemEffectEvent::ShowSpendItemUI, &AddItemEffectManager::OnShowSpendItemUI);
}

// Mirrors `OnEnable`: a listener added there must be removed here too, or it would still be called
// while the manager is disabled.
void AddItemEffectManager::OnDisable() {
  RemoveEventListener(this, AddItemEffectEvent::UpdateCanvas, &AddItemEffectManager::SetupFollowScene);
  RemoveEventListener(this, AddItemEffectEvent::ShowSpendItemUI, &AddItemEffectManager::OnShowSpendItemUI);
}

void AddItemEffectManager::SetupFollowScene() {
  if (!canvas) return;
  if (const Ref<Canvas> main = UISystem::IsInstanceValid() ? UISystem::I()->mainCanvas() : nullptr) {
    canvas->mode = main->mode;
    canvas->camera = main->camera;
    canvas->sortingLayer = main->sortingLayer;
    // The order is worked out at the time of the call. With the main canvas at 10 and a panel at
    // 25 it becomes 26; a panel that later rises above that needs a new `UpdateCanvas` event.
    canvas->sortingOrder = HighestOrder(*main) + 1;
  } else {
    canvas->camera = Camera::Main();
    canvas->mode = canvas->camera ? Canvas::Mode::Camera : Canvas::Mode::Overlay;
    canvas->sortingLayer = SortingLayer::UI;
    canvas->sortingOrder = 1;
  }
  // Comes last so that the custom values win. They replace only the layer and the order; mode and
  // camera stay as chosen above.
  if (!isCustomConfigCanvas) return;
  canvas->sortingLayer = customCanvasSortingLayer;
  canvas->sortingOrder = customCanvasSortingOrder;
}

void AddItemEffectManager::ShowItemsUI(int valueReward, bool isSetData, Flight flight) {
  // Leaves before the count, the events and the callbacks, so a caller with nothing to show gets
  // no `callback`.
  if (valueReward <= 0) return;
  const Type type = flight.itemType;
  ++countShowUI;
  events().OnShowItemUI(type, valueReward);
  if (!flight.endPosTrans) flight.endPosTrans = GetEndPosTransWithType(type);

  // If no box can be opened, the start stays empty. Each launch then fails and its arrival runs at
  // once, so the value is still reported in full.
  const Ref<ItemShowBase> box = flight.startPosTrans ? nullptr : OpenRewardBox(type);
  if (box) flight.startPosTrans = box->GetObject();
  const auto fly = [=, this] { StartRoutine(FlyIcons(flight, valueReward, isSetData, box)); };
  if (!box) return fly();

  // The icons wait for the box to open, because they start from it.
  box->EnableEffect(1, BOX_OPEN_SECONDS, {this, [=] {
                                            fly();
                                            events().OnEndShowRewardItemUI(type);
                                          }});
  events().OnStartShowRewardItemUI(type);
}

Ref<ItemShowBase> AddItemEffectManager::OpenRewardBox(Type type) {
  // The icon is chosen first, so that a type without one does not take a box from the pool and
  // leave it active.
  const Sprite icon = RandomIcon(Space::Canvas, type);
  const Ref<ItemShowBase> box = icon ? TakeItem(poolItemRewardUI, posRewardUIRect) : nullptr;
  if (!box) return nullptr;
  const Ref<SceneObject> object = box->GetObject();
  // A pooled box still has the state of its last use, so position, scale, order, image and text
  // are all set again.
  object->SetLocalPosition(Vec2{0});
  object->SetLocalScale(0);
  object->SetAsLastSibling();
  box->SetItemType(type, icon);
  box->EnableDisplayImage(false);
  box->SetValueText("");
  return box;
}

Routine AddItemEffectManager::FlyIcons(Flight flight, int valueReward, bool isSetData, Ref<ItemShowBase> rewardBox) {
  // No more icons than units of value, so none carries zero: 3 over 10 icons gives three icons of
  // 1. With an `amount` of 0 the loop is skipped, which also avoids dividing by zero, and the
  // volley still finishes.
  const int count = std::min(flight.amount, valueReward);
  for (int i = 0; i < count; ++i) {
    // The last icon takes the remainder, so the parts add up to the whole: 23 over 10 icons is
    // nine of 2 and one of 5.
    const int value = valueReward / count + (i == count - 1 ? valueReward % count : 0);
    const Action<> onArrival = [callback = flight.callbackOne, type = flight.itemType, value, isSetData] {
      callback();
      events().OnEndShowOneItemUI(type, value, isSetData);
    };
    const bool launched = Launch(Space::Canvas, flight, onArrival);
    events().OnStartShowOneItemUI(flight.itemType);
    // Comes after the start event, so listeners see start and then end even for an icon that was
    // not drawn.
    if (!launched) onArrival();
    co_await RealSeconds{flight.timeBetween};
  }
  // A fixed wait that does not look at `timeMove`. With the defaults, ten icons take 0.5 seconds
  // and the wait adds 2, while a move takes 1; a much longer `timeMove` can let the volley finish
  // before its last arrival.
  co_await RealSeconds{GetTimeDelayCallback(flight.typeEffect)};

  const Action<> finish{this, [this, callback = flight.callback] {
                          // Lowered before the callback, so the callback no longer sees this
                          // volley in the count. With a box, this runs once the box has closed.
                          --countShowUI;
                          callback();
                        }};
  if (!rewardBox) co_return finish();
  rewardBox->DisableEffect(BOX_CLOSE_SECONDS, finish);
}

Routine AddItemEffectManager::FlySprites(Flight flight) {
  // Unlike the canvas volley, an empty one ends here without its `callback`.
  if (flight.amount <= 0) co_return;
  const Action<> onArrival = [callback = flight.callbackOne, type = flight.itemType] {
    callback();
    events().OnEndShowItemSprite(type);
  };
  for (int i = 0; i < flight.amount; ++i) {
    const bool launched = Launch(Space::World, flight, onArrival);
    events().OnStartShowItemSprite(flight.itemType);
    if (!launched) onArrival();
    co_await Seconds{flight.timeBetween};
  }
  flight.callback();
}

// False when something that the flight needs is missing.
bool AddItemEffectManager::Launch(Space space, const Flight& flight, Action<> onArrival) {
  // Everything that can fail is checked before an item is taken, so a failed launch leaves no
  // active copy behind. The curve is picked by the effect's number: `Type2` needs a second entry
  // in the list.
  const bool onCanvas = space == Space::Canvas;
  const std::vector<Curve>& curves = onCanvas ? animationCurveUI : animationCurveSprite;
  const auto curve = static_cast<size_t>(flight.typeEffect);
  const Sprite icon = RandomIcon(space, flight.itemType);
  if (!icon || curve >= curves.size() || !flight.startPosTrans || !flight.endPosTrans) return false;
  const Ref<ItemShowBase> item =
      onCanvas ? TakeItem(poolItemShowUI, posItemShowUIRect) : TakeItem(poolItemShowSprite, posItemShowSpriteTrans);
  if (!item) return false;

  Vec2 start = flight.startPosTrans->Position();
  if (onCanvas) {
    start += Vec2{Random::Range(-START_JITTER, START_JITTER), Random::Range(-START_JITTER, START_JITTER)};
    // Puts the newest icon first among its siblings, ahead of those launched earlier.
    item->GetObject()->SetSiblingIndex(0);
  }
  item->ConfigTransformStartValue(start, flight.startScale, flight.startAngle);
  item->SetItemType(flight.itemType, icon);
  // Type and position are read when the effect ends, not at launch, so the effect appears where
  // the item then is.
  const Action<> showArrival{this,
                             [this, space, item] { ShowArrival(space, item->itemResourceType, item->Position()); }};
  // Set to none when not wanted, because a reused item would otherwise keep the handler of its
  // last flight.
  item->OnEndItemEffect = flight.effectEndItem ? showArrival : nullptr;
  // The path is fixed at launch from the shifted start, so a target that moves afterwards is not
  // followed.
  item->MoveEffect({.endScale = flight.endScale,
                    .endAngle = flight.endAngle,
                    .path = CalculateBeautifulCurvePath(start, flight.endPosTrans->Position()),
                    .timeMove = flight.timeMove,
                    .startFadeIn = flight.startFadeIn,
                    .timeFade = flight.timeStartFade,
                    .effectMoveDone = flight.effectItemDone,
                    .effectEndItem = flight.effectEndItem,
                    .callback = std::move(onArrival),
                    .curve = curves[curve]});
  return true;
}

void AddItemEffectManager::ShowArrival(Space space, Type type, Vec2 position) {
  // A type without an entry simply has no arrival effect. In the world, the effects share their
  // parent with the flying sprites.
  ShowItemEffectInfo* const info = EffectInfo(type);
  if (!info) return;
  const Ref<SceneObject> effect = space == Space::Canvas ? info->poolEffectEndItemUI.Take(posEffectItemUIRect)
                                                         : info->poolEffectEndItemSprite.Take(posItemShowSpriteTrans);
  if (effect) effect->SetPosition(position);
}

// A gentle bow to one side, a little different each time.
std::vector<Vec2> AddItemEffectManager::CalculateBeautifulCurvePath(Vec2 startPos, Vec2 endPos) {
  // Returns four points: the start, two inner points and the end. A control point is set beside
  // the middle of the straight line, and the inner points lie halfway from it to either end,
  // nudged a little further out.
  const Vec2 span = endPos - startPos;
  const float distance = Length(span);
  const float heading = std::atan2(span.y, span.x);
  const float sway = Random::Range(-1.5f, 1.5f) * std::sin(heading);
  const Vec2 drift{0, Random::Range(-1.5f, 1.5f) * std::cos(heading)};
  // Grows with the distance but within limits, before the random 5 percent: 100 gives 0.8, raised
  // to 2; 500 gives 4; 2000 gives 16, cut to 8.
  const float bow = std::clamp(distance * 0.008f, 2.0f, 8.0f) * Random::Range(0.95f, 1.05f);

  // The perpendicular turns with the flight, so the sign flips for leftward flights to keep the
  // bow on the same vertical side as for rightward ones. A purely vertical flight takes its side
  // from the random sway.
  const float side = span.x < 0 || (span.x == 0 && sway < 0) ? 1 : -1;
  const Vec2 across = side * Normalized(Perpendicular(span));
  const Vec2 lift{0, (span.y > 0 ? 0.03f : 0.02f) * bow};
  const Vec2 control =
      startPos + span / 2.0f + across * (distance * sway * 0.002f + bow) + drift * (distance * 0.001f) + lift;
  return {startPos, (startPos + control) / 2.0f + across * (bow * 0.03f) + drift * 0.3f,
          (control + endPos) / 2.0f + across * (bow * 0.02f) + drift * 0.2f, endPos};
}

void AddItemEffectManager::ShowSpendItemUI(Type type, const std::string& value, bool isSpend, float anchorXMoveValue,
                                           float anchorYMoveValue) {
  const auto info = std::ranges::find(listShowItemSpendEffectInfo, type, &ShowItemSpendEffectInfo::itemResourceType);
  if (info == listShowItemSpendEffectInfo.end()) return;
  // Without an icon or a control nothing is drawn, but the event below is still sent. Only a type
  // with no entry in the list is dropped silently.
  if (const Sprite icon = RandomIcon(Space::Canvas, type); icon && info->itemSpendShowUIControl) {
    info->itemSpendShowUIControl->Show(icon, value, isSpend, {anchorXMoveValue, anchorYMoveValue});
  }
  events().OnShowItemSpendUI(type, isSpend);
}

void AddItemEffectManager::OnShowSpendItemUI(Type type, const std::string& value, bool isSpend) {
  // The event carries no offsets, so this path uses fixed ones: 0 across and -100 on the other
  // axis.
  ShowSpendItemUI(type, value, isSpend, 0, -100);
}

void AddItemEffectManager::StopAll() {
  StopAllRoutines();
  // Covers the boxes, icons and sprites. The arrival effects live in the pools of
  // `listShowItemEffectInfo` and are left to end by themselves.
  for (const Pool* pool : {&poolItemRewardUI, &poolItemShowUI, &poolItemShowSprite}) {
    for (const Ref<SceneObject>& item : pool->items) {
      if (item) item->Get<ItemShowBase>()->Disable();
    }
  }
}

void AddItemEffectManager::Test() {
  // With the default ten icons, 101 exercises the remainder: nine icons of 10 and a last one of
  // 11. No start is given, so it also tries the reward box.
  ShowItemsUI(101, true,
              {.callbackOne = [] { KivraLogger::LogInfo("[Kivra] AddItemEffectManager: Test - End One Item UI"); },
               .callback = [] { KivraLogger::LogInfo("[Kivra] AddItemEffectManager: Test - End All Item UI"); }});
}

Ref<SceneObject> AddItemEffectManager::GetEndPosTransWithType(Type type) {
  const ShowItemEffectInfo* const info = EffectInfo(type);
  // Falls back to the manager's own object, so a type without a counter still has somewhere to
  // fly.
  return info && info->recTrans ? info->recTrans : GetObject();
}

float AddItemEffectManager::GetTimeDelayCallback(TypeEffect typeEffect) {
  // Both named effects wait 2 seconds; 1 is left for a value outside the enum.
  return typeEffect == TypeEffect::Type1 || typeEffect == TypeEffect::Type2 ? 2 : 1;
}

// Picks anew at each call, so icons within a volley may differ. An empty sprite means that the
// type is unknown or has no icons for this space, and callers check for it.
Sprite AddItemEffectManager::RandomIcon(Space space, Type type) const {
  const AddItemResourceInfo* const info = ItemInfo(type);
  if (!info) return {};
  const std::vector<Sprite>& icons = space == Space::Canvas ? info->listIconUI : info->listIcon;
  return icons.empty() ? Sprite() : Random::Pick(icons);
}

AddItemEffectManager::ShowItemEffectInfo* AddItemEffectManager::EffectInfo(Type type) {
  // The first entry for a type wins. The pointer leads into the list, so use it before the list
  // changes.
  const auto found = std::ranges::find(listShowItemEffectInfo, type, &ShowItemEffectInfo::itemResourceType);
  return found == listShowItemEffectInfo.end() ? nullptr : &*found;
}

}  // namespace Kivra::inline UI
