/*
 * Opens popups and checks where the immersive ad lands, when it goes away and which layout and ad
 * units are chosen. The popups bring up the ad by themselves after a short delay, so the tests let
 * time run before they look for it. Its place is read from the active scene objects, and an ad
 * that is not on show simply has no area.
 */
#include "app/gameplay/GameEvent.h"
#include "engine/platform/Screen.h"
#include "game/ads/NativeImmersCustom.h"
#include "game/ads/NativeImmersFollowDevice.h"
#include "game/ads/NativeImmersiveLoader.h"
#include "game/support/GameTest.h"
#include "game/ui/popups/LockBasePopup.h"
#include "game/ui/popups/SettingsPopup.h"
#include "game/ui/popups/WarningUpgradeBasePopup.h"
#include "playtest/Sight.h"
#include "sdk/core/EventDispatcher.h"
#include "sdk/mediation/settings/AdSections.h"

namespace Kettlemoor {
namespace {

class ImmersivePlacementTest : public GameTest {
 protected:
  void SetUp() override { StartGame(); }

  // Empty when no ad is active, so this also answers whether one is shown.
  static std::optional<Rect> AdArea() {
    const auto found = Playtest::Sight::ActiveObjects("NativeImmersiveAd/Ad");
    return found.empty() ? std::nullopt : std::optional(found[0]->Get<RectTransform>()->ScreenRect());
  }

  // The window changes while the popup is open.
  void ExpectTheAdBeside(Ref<Popup> popup) {
    // From a small upright window through a wide one and a very long phone to a nearly square
    // tablet. Each gets a second for the layout to follow.
    for (const Vec2i& size : {Vec2i{540, 960}, {1280, 720}, {1080, 2400}, {768, 1024}}) {
      Screen::Current().size = size;
      RunFor(1);
      ASSERT_TRUE(AdArea());
      EXPECT_FALSE(AdArea()->Overlaps(popup->content->Get<RectTransform>()->ScreenRect())) << popup->Name() << size.x;
      EXPECT_TRUE((Rect{Vec2{0}, size}.Contains(AdArea()->max)));
    }
    popup->Hide();
    // No frame runs in between: the ad has to be gone as soon as the popup is hidden.
    EXPECT_FALSE(AdArea());
  }
};

TEST_F(ImmersivePlacementTest, TheAdCoversNoPanelInAnyWindow) {
  ExpectTheAdBeside(UISystem::I()->ShowPanel<SettingsPopup>());
  ExpectTheAdBeside(UISystem::I()->ShowPanel<LockBasePopup>());
  ExpectTheAdBeside(UISystem::I()->ShowPanel<WarningUpgradeBasePopup>());
}

TEST_F(ImmersivePlacementTest, AHideDuringTheFirstDelayShowsNothing) {
  UISystem::I()->ShowPanel<SettingsPopup>();
  // Still within the delay before the ad appears. The full second after the event would reveal an
  // ad that was merely late.
  RunFor(0.05);
  EventDispatcher::Instance()->Dispatch(GameEvent::HIDE_NATIVE_IMMER);
  RunFor(1);
  EXPECT_FALSE(AdArea());
}

TEST_F(ImmersivePlacementTest, ALongPhoneGetsTheNarrowLayout) {
  Screen::Current().size = {1080, 2400};
  const auto chooser = FindInScene<NativeImmersCustom>();
  // The window's ratio is 2400 / 1080, about 2.222, which lies next to the second entry and
  // clearly below the first.
  chooser->canvasFollowDevice->Resolutions = {{"Redmi 12C", 2.25f}, {"Long Phone", 2.22f}};
  chooser->SetNativeImmersiveFollowDevice();
  UISystem::I()->ShowPanel<SettingsPopup>();
  RunFor(1);
  EXPECT_TRUE(FindInScene<NativeImmersFollowDevice>()->nativeImmerLayoutW300->IsActiveSelf());
  EXPECT_FALSE(FindInScene<NativeImmersFollowDevice>()->nativeImmerLayoutH464->IsActiveSelf());
}

TEST_F(ImmersivePlacementTest, TheLoaderTakesOneKeyOfEachUnitThatHasAny) {
  // Two keys, none and one key: the first unit gives one of its two, the second nothing and the
  // third its only one, which makes 2 IDs.
  Remote::NativeImmersiveConfigSDK::Instance()->Units = {{.Keys = {"a1", "a2"}}, {}, {.Keys = {"c1"}}};
  FindInScene<NativeImmersiveLoader>()->GetNativeImmersiveConfig();
  EXPECT_EQ(Logged("Đã thiết lập 2 ad unit IDs"), 1);
}

}  // namespace
}  // namespace Kettlemoor
