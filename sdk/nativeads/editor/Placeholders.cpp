#include "sdk/nativeads/editor/Placeholders.h"

#include "engine/platform/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasScaler.h"
#include "sdk/nativeads/editor/FakeAdControl.h"
#include "services/ads/house/HouseAd.h"
#include "widgets/SortingOrder.h"
#include "widgets/Widgets.h"

namespace Kivra::Mediation::AdmobNative::Editor {
namespace {

// One way to lay the ad out, and the least room that it needs.
struct Arrangement {
  AdLayout layout;
  Vec2 size;

  float ScaleIn(Vec2 box) const { return std::min(box.x / size.x, box.y / size.y); }
};

const Arrangement ARRANGEMENTS[] = {
    {AdLayout::Strip, {940, 140}}, {AdLayout::Wide, {720, 310}}, {AdLayout::Tall, {430, 520}}};

// Shows the arrangement that comes out largest in the box, scaled and then stretched to fill it.
void FitHouseAd(const RectTransform& box, const std::vector<Ref<SceneObject>>& cards) {
  const Vec2 room = glm::max(box.Size(), Vec2{1});
  const Arrangement* best = std::ranges::max_element(ARRANGEMENTS, {}, [&](auto& each) { return each.ScaleIn(room); });
  const Ref<SceneObject> chosen = cards[best - ARRANGEMENTS];
  for (const Ref<SceneObject>& card : cards) card->SetActive(card == chosen);
  chosen->SetLocalScale(best->ScaleIn(room));
  chosen->Get<RectTransform>()->SetSize(room / best->ScaleIn(room));
  chosen->Get<LayoutGroup>()->Rebuild();  // Ads are placed after the frame's layout pass.
}

Ref<SceneObject> MakeBanner() {
  const Ref<SceneObject> root = MakeCanvas("NativeBanner", SortingOrder::INLINE_ADS)->GetObject();
  const auto banner = root->Add<FakeCollapsibleBanner>();
  banner->mainObject = AddBox(root, "Ad", {Theme::CANVAS_SIZE.x, 0});
  banner->adRect = banner->mainObject->Get<RectTransform>();
  banner->adRect->SetAnchors(At::Bottom, At::Bottom);
  banner->adRect->SetPivot(At::Bottom);

  const HouseAd& product = HouseAd::Next();
  // The forms have heights of their own, so that no option makes them outgrow the strip that the screens keep free.
  const auto addForm = [&](const char* name, float height) {
    const Ref<SceneObject> form = Named(AddAdCard(banner->mainObject, product, AdLayout::Strip), name);
    return Anchor(form, At::Bottom, {0, 4}, {Theme::CANVAS_SIZE.x - 16, height});
  };
  banner->collapsedUI = addForm("Collapsed", 148);
  banner->expandedUI = Hidden(addForm("Expanded", 156));
  return root;
}

Ref<SceneObject> MakeImmersiveAd() {
  const Ref<SceneObject> root = MakeCanvas("ImmersiveAd", PLACEHOLDER_SORTING_ORDER)->GetObject();
  root->Get<CanvasScaler>()->mode = CanvasScaler::Mode::ConstantPixelSize;
  const auto ad = root->Add<FakeAdControl>();
  ad->adType = FakeAdControl::AdType::Immersive;
  ad->mainObject = AddBox(root, "Ad", Vec2{0});
  ad->adRect = ad->mainObject->Get<RectTransform>();
  ad->adRect->SetAnchors(At::TopLeft, At::TopLeft);

  const HouseAd& product = HouseAd::Next();
  std::vector<Ref<SceneObject>> cards;
  for (const Arrangement& each : ARRANGEMENTS) {
    cards.push_back(Hidden(Anchor(AddAdCard(ad->mainObject, product, each.layout), At::Centre, {}, each.size)));
  }
  ad->adRect->onResized.Add(ad, [box = ad->adRect, cards] { FitHouseAd(*box, cards); });

  // The layout, the unit and the time of the last refresh: for developers, so it is off until one turns it on.
  ad->mainContent = Hidden(Named(Stretch(AddLabel(ad->mainObject, "", Theme::Small)), "Diagnostics"));
  return root;
}

}  // namespace

void RegisterPlaceholders() {
  Resources<Template>::Register(BANNER_TEMPLATE, MakeBanner);
  Resources<Template>::Register(IMMERSIVE_TEMPLATE, MakeImmersiveAd);
}

Ref<SceneObject> InstantiatePlaceholder(const std::string& name) {
  if (const auto recipe = Resources<Template>::Load(name)) return recipe->Instantiate();
  Log::Error("Native Ads: The template \"{}\" was not found in the resource folder \"AdmobNative/\".", name);
  return nullptr;
}

}  // namespace Kivra::Mediation::AdmobNative::Editor
