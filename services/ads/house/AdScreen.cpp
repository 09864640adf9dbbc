/*
 * Runs a full-screen house ad from opening to closing. Open builds the whole screen once and
 * leaves it in a per-run slot, where Current finds it. From then on OnUpdate works out the
 * animation, the close button and the countdown afresh from the real time since opening, so
 * nothing adds up from frame to frame. Both the close button and the collect button end in Close.
 */
#include "services/ads/house/AdScreen.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/KeyMuter.h"
#include "engine/scene/Template.h"
#include "widgets/SortingOrder.h"
#include "widgets/Widgets.h"

namespace Services {
namespace {

using namespace Widgets;

constexpr Vec2 STAGE_SIZE{1000, 1420};
constexpr Vec2 PICTURE_AT{0, 330};

struct OpenScreen {
  Ref<AdScreen> screen;
};

}  // namespace

Ref<AdScreen> AdScreen::Current() {
  const Ref<AdScreen> screen = PerRun<OpenScreen>().screen;
  // The slot is not cleared on closing, so a screen that is switched off has to count as none.
  return screen && screen->IsActiveAndEnabled() ? screen : nullptr;
}

Ref<AdScreen> AdScreen::Open(bool isRewarded) {
  Ref<AdScreen>& screen = PerRun<OpenScreen>().screen;
  Assemble([&] {
    const Ref<SceneObject> root = MakeCanvas("AdScreen", SortingOrder::FULL_SCREEN_ADS)->GetObject();
    root->KeepAcrossScenes();
    root->Add<KeyMuter>();
    screen = root->Add<AdScreen>();
    // Must be set before Build, which places the product and adds the reward panel according to
    // it.
    screen->isRewarded_ = isRewarded;
    screen->openedAt_ = Time::PreciseRealNow();
    screen->Build(root, HouseAd::Next());
  });
  // Run once by hand, so that the close button, the countdown and the collect button start in
  // their right state instead of all being visible. It needs the parts that Build has stored.
  screen->OnUpdate();
  Input::ReleaseAll();  // A finger on the stick would go on steering behind the ad.
  return screen;
}

void AdScreen::Build(Element root, const HouseAd& ad) {
  AddBlocker(root, ad.backdrop);
  const Ref<SceneObject> holder = AddLayer(root, "Holder");
  const Ref<SceneObject> stage = AddBox(holder, "Stage", STAGE_SIZE);
  AddProduct(stage, ad);
  if (isRewarded_) AddRewardPanel(stage);
  ShrinkToFit(holder, stage, Vec2{20});

  // The mark and the close button hang on the root, not on the stage, so they keep to the screen's
  // corners however the stage is fitted.
  AddAdMark(root, {36, -52}, 1.6f);
  const ButtonParts close = Anchor(AddCloseButton(root, "AdClose"), At::TopRight, {-32, -32});
  close.button->onClick.Add(this, &AdScreen::Close);
  close_ = close.root;
}

void AdScreen::AddProduct(Element parent, const HouseAd& ad) {
  // Without the reward panel everything moves down by 120, as all parts are placed from this
  // centre. With it the action button sits at 330 - 640 = -310, above the panel, which fills the
  // lowest 280 units of a stage that ends at -710.
  const Vec2 centre = isRewarded_ ? PICTURE_AT : PICTURE_AT - Vec2{0, 120};
  const auto addLight = [&](const char* sprite, float size, float alpha) {
    const Ref<Image> light = Anchor(AddImage(parent, sprite, Vec2{size}), At::Centre, centre);
    light->SetAlpha(alpha);
    return light->GetObject();
  };
  rays_ = addLight("ui/rays", 1500, 0.4f);
  addLight("ui/glow", 900, 0.8f);
  picture_ = Anchor(AddIcon(parent, ad.picture, 600), At::Centre, centre)->GetObject();

  const auto addLine = [&](const char* text, const Theme::Font& font, float below) {
    return Anchor(AddLabel(parent, text, font), At::Centre, centre - Vec2{0, below}, {STAGE_SIZE.x, 120});
  };
  addLine(ad.headline, Theme::Title.Sized(96), 390);
  const Ref<Label> tagline = addLine(ad.tagline, Theme::Outlined.Sized(52).Colored(Theme::Cream), 495);

  const ButtonParts action = AddButton(parent, "AdAction", ad.callToAction, Theme::Reward.Sized(340));
  Anchor(action, At::Centre, centre - Vec2{0, 640});
  // A click leaves the screen open: it swaps the tagline for the reply and then tells the
  // listeners.
  action.button->onClick.Add(this, [this, tagline, reply = ad.reply] {
    tagline->SetText(reply);
    onClick();
  });
}

void AdScreen::AddRewardPanel(Element parent) {
  const Ref<Image> panel = Anchor(AddCard(parent), At::Bottom, {}, {780, 280});
  status_ = Anchor(AddLabel(panel, "", Theme::Heading), At::Top, {0, -26}, {700, 70});
  // The bar and the collect button share the panel's lower part, and ShowProgress shows one of
  // them at a time.
  countdown_ = Anchor(AddProgressBar(panel, {640, 64}), At::Bottom, {0, 70});
  const ButtonParts collect = AddButton(panel, "AdCollect", "Collect", Theme::Confirm.Sized(440), "gift");
  collect.button->onClick.Add(this, &AdScreen::Close);
  collect_ = Anchor(collect, At::Bottom, {0, 36}).root;
}

// The difference is taken in double and narrowed only then; a large clock value as a float would
// lose the fractions.
float AdScreen::SecondsOpen() const { return static_cast<float>(Time::PreciseRealNow() - openedAt_); }

void AdScreen::OnUpdate() {
  const float seconds = SecondsOpen();
  // Width and height change in opposite ways, at most 3.5%: when the picture is 1.035 wide it is
  // 0.965 high.
  const float bounce = 0.035f * std::sin(seconds * 5);
  rays_->SetLocalRotation(seconds * -12);
  picture_->SetLocalScale({1 + bounce, 1 - bounce});
  picture_->SetLocalRotation(4 * std::sin(seconds * 2.5f));
  // A plain ad hides its close button for the first second, while a rewarded one shows it from the
  // start.
  close_->SetActive(isRewarded_ || seconds >= CLOSE_DELAY);
  if (isRewarded_) ShowProgress();
}

void AdScreen::ShowProgress() {
  const bool isEarned = HasEarnedReward();
  // Rounding up makes the count run 3, 2, 1: after 0.4 seconds 2.6 remain and show as 3.
  status_->SetText(isEarned ? "Reward earned!"
                            : fmt::format("Reward in {}", std::ceil(REWARD_SECONDS - SecondsOpen())));
  countdown_.fill->SetFillAmount(SecondsOpen() / REWARD_SECONDS);
  countdown_.root->SetActive(!isEarned);
  collect_->SetActive(isEarned);
}

void AdScreen::Close() {
  // Switching off first makes Current() answer null at once, whenever the destruction takes
  // effect.
  Self().SetActive(false);
  Destroy(GetObject());
}

}  // namespace Services
