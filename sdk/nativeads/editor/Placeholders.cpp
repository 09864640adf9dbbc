#include "sdk/nativeads/editor/Placeholders.h"

#include "engine/platform/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "sdk/nativeads/editor/FakeAdControl.h"
#include "widgets/Widgets.h"

namespace Kivra::Mediation::AdmobNative::Editor {
namespace {

constexpr const char* ICON = "gift";
constexpr const char* HEADLINE = "Puzzle Parcels";
constexpr const char* TAGLINE = "A new riddle every day!";
constexpr const char* CALL_TO_ACTION = "Play";

void AddCopy(Element parent, bool centred, float headlineSize) {
  const Theme::Font headline = Theme::Heading.Sized(headlineSize);
  FillWidth(AddLabel(parent, HEADLINE, centred ? headline : headline.Left()));
  FillWidth(AddLabel(parent, TAGLINE, centred ? Theme::Caption : Theme::Caption.Left()));
}

// A picture of a button: the substitutes report no clicks.
void AddCallToAction(Element parent, float width) {
  const Ref<Image> plate = AddImage(parent, "ui/button_blue", {width, 104});
  Stretch(AddLabel(plate, CALL_TO_ACTION, Theme::Outlined.Sized(40)))->GetRect()->SetAnchoredPosition({0, 7});
}

void FillStrip(Element card) {
  AsRow(card, 20, {.left = 96, .bottom = 8, .right = 26});
  AddIcon(card, ICON, 100);
  AddCopy(FillWidth(AddColumn(card, 0)), false, 42);
  AddCallToAction(card, 200);
}

void FillWide(Element card) {
  AsRow(card, 24, {.left = 44, .right = 36});
  AddIcon(card, ICON, 180);
  const auto text = FillWidth(AddColumn(card, 12, At::Left));
  AddCopy(text, false, 52);
  AddCallToAction(text, 260);
}

void FillTall(Element card) {
  AsColumn(card, 10, All(28));
  AddIcon(card, ICON, 180);
  AddCopy(card, true, 46);
  AddCallToAction(card, 260);
}

// One way to lay the ad out, and the least room that it needs.
struct Arrangement {
  void (*fill)(Element card);
  Vec2 size;

  float ScaleIn(Vec2 box) const { return std::min(box.x / size.x, box.y / size.y); }
};

const Arrangement ARRANGEMENTS[] = {{FillStrip, {940, 140}}, {FillWide, {720, 310}}, {FillTall, {430, 520}}};

Ref<SceneObject> AddHouseAd(Element parent, void (*fill)(Element card)) {
  const Ref<Image> card = AddCard(parent);
  card->takesPointer = true;
  fill(card);
  const Ref<Image> mark = Anchor(AddPanel(card, "ui/bar_fill_yellow"), At::TopLeft, {18, -16}, {68, 44});
  Stretch(AddLabel(mark, "Ad", Theme::Heading.Sized(28)));
  return card->GetObject();
}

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
  const Ref<SceneObject> root = MakeCanvas("NativeBanner", PLACEHOLDER_SORTING_ORDER)->GetObject();
  const auto banner = root->Add<FakeCollapsibleBanner>();
  banner->mainObject = AddBox(root, "Ad", {Theme::CANVAS_SIZE.x, 0});
  banner->adRect = banner->mainObject->Get<RectTransform>();
  banner->adRect->SetAnchors(At::Bottom, At::Bottom);
  banner->adRect->SetPivot(At::Bottom);

  // The forms have heights of their own, so that no option makes them outgrow the strip that the screens keep free.
  const auto addForm = [&](const char* name, float height) {
    const Ref<SceneObject> form = Named(AddHouseAd(banner->mainObject, FillStrip), name);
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

  std::vector<Ref<SceneObject>> cards;
  for (const Arrangement& each : ARRANGEMENTS) {
    cards.push_back(Hidden(Anchor(AddHouseAd(ad->mainObject, each.fill), At::Centre, {}, each.size)));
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
