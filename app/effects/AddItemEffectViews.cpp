/*
 * Builds in code the whole object tree behind the flying-reward effects and wires it into one
 * manager. The small factories above the entry point make single items; those without arguments
 * are handed over as functions, not as finished objects, so the manager's pools can make copies
 * from them. Spend texts are the exception: one is built at once under each counter. The entry
 * point fills the manager with layers, pools, curves, pictures and the entries for each counter.
 */
#include "app/effects/AddItemEffectManager.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ParticleGraphic.h"
#include "widgets/Displays.h"

namespace Kivra::inline UI {
namespace {

constexpr float SPARKLE_SECONDS = 0.45f;

// Goes back to its pool when its sparkles have died.
class ArrivalEffect : public Component {
 protected:
  // The wait starts on enabling, not once at creation, so an object taken from a pool again hides
  // itself after each showing.
  void OnEnable() override { StartRoutine(HideSoon()); }

 private:
  // The wait equals the sparkles' lifetime and runs in real time as they do, so the object goes
  // when they die, even with game time stopped.
  Routine HideSoon() {
    co_await RealSeconds{SPARKLE_SECONDS};
    Self().SetActive(false);
  }
};

// `size` is a sparkle's, in the emitter's units.
template <class Emitter>
Ref<Emitter> MakeArrival(float size) {
  const auto root = SceneObject::Create("Arrival");
  root->Add<ArrivalEffect>();
  // Speed is derived from size to keep the burst's proportions: size 44 flies at 132 to 264, size
  // 0.4 at 1.2 to 2.4.
  return root->Add<Emitter>(ParticleSettings{.sprite = "effects/sparkle",
                                             .startBurst = 5,
                                             .realTime = true,
                                             .lifetime = {SPARKLE_SECONDS},
                                             .speed = {3 * size, 6 * size},
                                             .size = {size},
                                             .startColor = Theme::Yellow});
}

// The controller sits on the root and the picture on a child, so the picture can be hidden or
// faded while the root carries position, scale and rotation.
Ref<SceneObject> MakeIcon() {
  const auto root = AddBox(nullptr, "FlyingIcon", Vec2{96});
  root->Add<ItemShowUIController>()->display = AddIcon(root, {});
  return root;
}

Ref<SceneObject> MakeRewardBox() {
  const auto root = Named(MakeIcon(), "RewardBox");
  const auto glow = AddImage(root, "ui/glow", Vec2{420});
  glow->SetColor(Theme::Yellow);
  // The glow is added after the icon and would cover it; index 0 puts it behind.
  glow->GetObject()->SetSiblingIndex(0);
  // Plain icons leave `valueText` unset, so `SetValueText` has an effect on reward boxes alone.
  root->Get<ItemShowUIController>()->valueText =
      Anchor(AddLabel(root, "", Theme::Title), At::Centre, {0, -110}, {400, 90});
  return root;
}

Ref<SceneObject> MakeSprite() {
  const auto root = SceneObject::Create("FlyingSprite");
  root->Add<ItemShowSpriteController>()->display =
      SceneObject::Create("Picture", root)->Add<SpriteRenderer>(Sprite(), SortingLayer::Effects);
  return root;
}

// The root stays at the counter's centre and holds the alpha for icon and number together, while
// `childRect` is the part that slides. Alpha 0 keeps it unseen until `Show`.
Ref<ItemSpendShowUIController> AddSpendText(Ref<SceneObject> counter) {
  const auto root = Anchor(AddBox(counter, "SpendText", Vec2{0}), At::Centre);
  const auto text = root->Add<ItemSpendShowUIController>();
  text->canvasGroup = root->Add<CanvasGroup>();
  text->canvasGroup->SetAlpha(0);
  text->childRect = Anchor(AddRow(root, 8), At::Centre, {}, {FIT, FIT})->GetObject();
  text->childRect->SetLocalScale(0.55f);  // The icon comes at its own size.
  text->iconImg = AddIcon(text->childRect, {});
  text->valueTxt = AddLabel(text->childRect, "", Theme::Outlined.Sized(90));
  return text;
}

AddItemResourceInfo Resource(std::string name, AddItemResourceType type, Sprite inWorld) {
  // This must read `name` before the next line moves it away; "Coin" looks up "coin".
  const Sprite icon = IconSprite(ToLower(name));
  return {std::move(name), type, {inWorld}, {icon}, {icon}, {icon}};
}

}  // namespace

Ref<AddItemEffectManager> MakeAddItemEffectManager(const std::map<AddItemResourceType, Ref<SceneObject>>& counters) {
  Ref<AddItemEffectManager> manager;
  Assemble([&] {
    const auto root = SceneObject::Create("AddItemEffectManager");
    manager = root->Add<AddItemEffectManager>();
    manager->canvas = MakeCanvas("EffectCanvas", 1, root);
    manager->posRewardUIRect = AddLayer(manager->canvas, "RewardBoxes");
    manager->posItemShowUIRect = AddLayer(manager->canvas, "Icons");
    manager->posEffectItemUIRect = AddLayer(manager->canvas, "Arrivals");
    manager->posItemShowSpriteTrans = SceneObject::Create("Sprites", root);
    manager->poolItemRewardUI = {MakeRewardBox};
    manager->poolItemShowUI = {MakeIcon};
    manager->poolItemShowSprite = {MakeSprite};

    // The first key leaves with a slope of -0.6, so an item draws back from its target before it
    // rushes there.
    const Curve backThenAway{{{0, 0, 0, -0.6f}, {1, 1, 2.2f, 0}}};
    manager->animationCurveUI = manager->animationCurveSprite = {Curve::EaseInOut(0, 0, 1, 1), backThenAway};
    manager->addItemResourceData = {{Resource("Coin", AddItemResourceType::Coin, "effects/coin"),
                                     Resource("Diamond", AddItemResourceType::Diamond, "ui/icons/diamond")}};

    const Template onCanvas = [] { return MakeArrival<ParticleGraphic>(44)->GetObject(); };
    const Template inWorld = [] { return MakeArrival<ParticleEmitter>(0.4f)->GetObject(); };
    for (const auto& [type, counter] : counters) {
      manager->listShowItemEffectInfo.push_back({type, counter, {onCanvas}, {inWorld}});
      manager->listShowItemSpendEffectInfo.push_back({type, AddSpendText(counter)});
    }
  });
  return manager;
}

}  // namespace Kivra::inline UI
