/*
 * Shows toasts in normal and queue mode and checks their texts, layout and lifetime by searching
 * the scene for boxes. The fixture creates only the manager; boxes appear as messages are shown,
 * are reused later, and wait in a separate queue for each type.
 */
#include "app/toast/ToastDisplayItemController.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvases.h"
#include "sdk/core/EventDispatcher.h"
#include "support/EngineTest.h"

namespace Vantorel {
namespace {

using testing::ElementsAre;
using enum ToastItemType;

class ToastTest : public EngineTest {
 protected:
  static std::vector<Ref<ToastDisplayItemController>> Boxes() { return FindAllInScene<ToastDisplayItemController>(); }
  static std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const auto& box : Boxes()) texts.push_back(box->toastText->Text());
    return texts;
  }

  Ref<ToastManager> toasts = MakeToastManager();
};

TEST_F(ToastTest, SeveralStackWithoutTakingThePointerAndLeaveEvenWhileTimeStands) {
  Time::SetScale(0);
  toasts->Show({"One", "Ignored"});
  toasts->Show({std::string(200, 'm')}, Error);
  EventDispatcher::Instance()->Dispatch(ToastEvent::ShowToast, ToastMessage{"Three"}, Info, ToastMode::Normal);
  RunFor(0.5);
  EXPECT_THAT(Texts(), ElementsAre("One", testing::_, "Three"));
  float top = 785;  // Beneath the counters.
  for (const auto& box : Boxes()) {
    const Rect area = box->rectTransform->ScreenRect();
    // Each box must end above where the next begins, so top moves down to the lower edge of the
    // box just checked.
    EXPECT_LE(area.max.y, top);
    EXPECT_FALSE(Canvases::ObjectAt(area.Centre()));
    top = area.min.y;
  }
  // The text of 200 letters would be wider than the screen, so the box stops 50 short of its
  // width.
  EXPECT_EQ(Boxes()[1]->rectTransform->Size().x, Screen::Width() - 50);

  ASSERT_TRUE(RunUntil([] { return Boxes().empty(); }, 3));
  toasts->Show({"Again"});
  // "One" and "Three" were visible together and needed two Info boxes. "Again" takes one of those,
  // and the Error box is kept elsewhere.
  EXPECT_EQ(toasts->GetToastSettingInfo(Info)->listToastDisplayItem.size(), 2);
}

TEST_F(ToastTest, AFloodThinsOutQuickly) {
  for (int i = 0; i < 12; ++i) toasts->Show({std::to_string(i)});
  RunFor(0.8);
  // Of twelve toasts only the four newest are left after 0.8 seconds.
  EXPECT_THAT(Texts(), ElementsAre("8", "9", "10", "11"));
}

TEST_F(ToastTest, EachKindQueuesByItself) {
  for (const char* text : {"A", "B", "C"}) toasts->Show({text}, Info, ToastMode::Queue);
  toasts->Show({"Other"}, Warning, ToastMode::Queue);
  EXPECT_THAT(Texts(), ElementsAre("A", "Other"));
  RunFor(3);
  EXPECT_THAT(Texts(), ElementsAre("B"));

  toasts->DisableToast(Info);
  toasts->Show({"D"}, Info, ToastMode::Queue);
  // Disabling Info removed B but kept the queue, so C, which was waiting ahead of D, comes up
  // first.
  EXPECT_THAT(Texts(), ElementsAre("C"));
  toasts->DisableAllToast();
  toasts->Show({"E"}, Info, ToastMode::Queue);
  // Disabling all toasts also empties the queue: D is dropped and E appears at once.
  EXPECT_THAT(Texts(), ElementsAre("E"));
}

}  // namespace
}  // namespace Vantorel
