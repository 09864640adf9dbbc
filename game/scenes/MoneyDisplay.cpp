/*
 * Builds the money counter at the top of the screen and hands its label to the CurrencyManager,
 * together with a fixed set of empty labels for changes in the amount.
 */
#include "game/scenes/MoneyDisplay.h"

#include "game/gameplay/session/CurrencyManager.h"
#include "widgets/Widgets.h"

namespace Kettlemoor {
namespace {

constexpr Vec2 COUNTER_SIZE{340, 96};
constexpr float HEADROOM = 40;  // The manager raises the counter on some devices.
constexpr int FLOATING_TEXTS = 4;

}  // namespace

Ref<SceneObject> MakeMoneyDisplay() {
  const Ref<Canvas> canvas = MakeCanvas("MoneyCanvas", 1);
  const auto place = Anchor(AddBox(AddScreenArea(canvas), "CurrencyManager", COUNTER_SIZE), At::Top, {0, -HEADROOM});
  const auto wallet = place->Add<CurrencyManager>();
  const auto counter = AddPill(place, "$0", "cash", COUNTER_SIZE, Theme::Money.Sized(56));
  wallet->textMoney = Named(counter, "MoneyCounter");

  for (int i = 0; i < FLOATING_TEXTS; ++i) {
    // Children of the canvas, not of the counter, so that they stay in the centre when the counter
    // is moved.
    const Ref<Label> text = AddLabel(canvas, "", Theme::Outlined.Sized(52));
    wallet->textMoneyArray.push_back(Named(Anchor(text, At::Centre, {}, {360, 80}), "MoneyChange"));
  }
  return canvas->GetObject();
}

}  // namespace Kettlemoor
