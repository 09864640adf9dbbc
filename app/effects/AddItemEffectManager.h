#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/effects/ItemShow.h"
#include "app/effects/ItemSpendShowUIController.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "sdk/core/SingletonComponent.h"

namespace Kivra::inline UI {

namespace AddItemEffectEvent {
inline constexpr std::string_view UpdateCanvas = "UpdateCanvas";
inline constexpr std::string_view ShowSpendItemUI = "ShowSpendItemUI";  // With the type, the text and `isSpend`.
}  // namespace AddItemEffectEvent

// Animates rewards above all panels: icons that fly to their counter, sprites that fly in the world, and amounts that
// pop out of a counter. What cannot be drawn is skipped, and its callbacks still run.
class AddItemEffectManager : public SingletonComponent<AddItemEffectManager> {
 public:
  using Type = AddItemResourceType;
  enum class TypeEffect { Type1, Type2 };  // Picks the easing curve.

  // A volley of items.
  struct Flight {
    Type itemType = Type::Coin;
    int amount = 10;
    Ref<SceneObject> startPosTrans;  // On the canvas, none for a reward box in the middle.
    Ref<SceneObject> endPosTrans;    // On the canvas, none for the type's counter.
    float startScale = 1, endScale = 1;
    float startAngle = 0, endAngle = 0;
    float timeBetween = 0.05f;
    float timeMove = 1;
    bool startFadeIn = true;
    float timeStartFade = 0.2f;
    bool effectItemDone = true;
    bool effectEndItem = true;
    Action<> callbackOne;  // At each arrival.
    Action<> callback;     // After the last launch.
    TypeEffect typeEffect = TypeEffect::Type1;
  };

  struct Events {
    Event<Type, bool /*isSpend*/> OnShowItemSpendUI;
    Event<Type> OnStartShowItemSprite, OnEndShowItemSprite;
    Event<Type, int /*value*/> OnShowItemUI;
    Event<Type> OnStartShowRewardItemUI, OnEndShowRewardItemUI;
    Event<Type> OnStartShowOneItemUI;
    Event<Type, int /*valueOfOneItem*/, bool /*isSetData*/> OnEndShowOneItemUI;
  };
  static Events& events() { return PerRun<Events>(); }

  // Copies of a template under one parent; an inactive one is free.
  struct Pool {
    Ref<SceneObject> Take(Ref<SceneObject> parent);  // Active; none without a template.

    Template itemTemplate;
    std::vector<Ref<SceneObject>> items;
  };
  struct ShowItemEffectInfo {
    Type itemResourceType = Type::None;
    Ref<SceneObject> recTrans;  // The counter.
    Pool poolEffectEndItemUI;
    Pool poolEffectEndItemSprite;
  };
  struct ShowItemSpendEffectInfo {
    Type itemResourceType = Type::None;
    Ref<ItemSpendShowUIController> itemSpendShowUIControl;
  };

  // Splits the value over the icons. `isSetData` is only handed on to `OnEndShowOneItemUI`.
  void ShowItemsUI(int valueReward, bool isSetData, Flight flight);
  void ShowItemsSprite(Flight flight) { StartRoutine(FlySprites(std::move(flight))); }
  void ShowSpendItemUI(Type type, const std::string& value, bool isSpend, float anchorXMoveValue,
                       float anchorYMoveValue);
  void StopAll();  // Without callbacks, and leaving `countShowUI` as it is.
  void Test();

  void SetupFollowScene();  // Puts the canvas above the panel system's.
  const AddItemResourceInfo* ItemInfo(Type type) const { return addItemResourceData.GetItemResourceInfo(type); }
  Ref<SceneObject> GetEndPosTransWithType(Type type);
  static float GetTimeDelayCallback(TypeEffect typeEffect);
  static float AngleBetweenTwoPoint(Vec2 p1, Vec2 p2) { return AngleOf(p2 - p1); }
  static std::vector<Vec2> CalculateBeautifulCurvePath(Vec2 startPos, Vec2 endPos);

  AddItemResourceData addItemResourceData;
  Ref<Canvas> canvas;
  Ref<SceneObject> posRewardUIRect;
  Ref<SceneObject> posItemShowUIRect;
  Ref<SceneObject> posEffectItemUIRect;
  Ref<SceneObject> posItemShowSpriteTrans;
  std::vector<ShowItemEffectInfo> listShowItemEffectInfo;
  std::vector<ShowItemSpendEffectInfo> listShowItemSpendEffectInfo;
  int countShowUI = 0;  // Volleys under way on the canvas.
  bool isCustomConfigCanvas = false;
  SortingLayer customCanvasSortingLayer = SortingLayer::UI;
  int customCanvasSortingOrder = 0;
  std::vector<Curve> animationCurveUI;  // By `TypeEffect`.
  std::vector<Curve> animationCurveSprite;
  Pool poolItemRewardUI;
  Pool poolItemShowUI;
  Pool poolItemShowSprite;

 protected:
  void OnEnable() override;
  void OnStart() override { SetupFollowScene(); }
  void OnDisable() override;

 private:
  enum class Space { Canvas, World };

  void OnShowSpendItemUI(Type type, const std::string& value, bool isSpend);
  Ref<ItemShowBase> OpenRewardBox(Type type);
  Routine FlyIcons(Flight flight, int valueReward, bool isSetData, Ref<ItemShowBase> rewardBox);
  Routine FlySprites(Flight flight);
  bool Launch(Space space, const Flight& flight, Action<> onArrival);
  void ShowArrival(Space space, Type type, Vec2 position);
  Sprite RandomIcon(Space space, Type type) const;
  ShowItemEffectInfo* EffectInfo(Type type);
};

// A manager for coins and diamonds, given the counters that they fly to.
Ref<AddItemEffectManager> MakeAddItemEffectManager(const std::map<AddItemResourceType, Ref<SceneObject>>& counters);

}  // namespace Kivra::inline UI
