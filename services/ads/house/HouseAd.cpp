/*
 * Holds the house ads and builds the cards that show them. HouseAd::Next walks through the table
 * with a counter kept per run. AddAdCard makes the backing and lets a short-lived Card fill it in
 * one of three layouts, which differ in where the picture, text and button go. In each of them the
 * text comes before the button, because a click on the button rewrites the tagline.
 */
#include "services/ads/house/HouseAd.h"

#include "engine/core/PerRun.h"
#include "widgets/Widgets.h"

namespace Services {
namespace {

using namespace Widgets;

// Values go by position, in the order of HouseAd's fields. A new row joins the rotation by itself,
// since Next takes the length from the table.
constexpr HouseAd HOUSE_ADS[] = {
    {"icons/creatures/quackettle_normal", "Quack & Brew Tea", "It quacks when it's ready!", "Sip",
     "Careful, still quacking hot!", Theme::Teal},
    {"icons/creatures/sockodile_normal", "Snappy Socks", "Never lose the left one again.", "Try on",
     "Sold out. They ate each other.", Theme::Purple},
    {"icons/creatures/toastoad_normal", "Hop-Up Toast", "Breakfast that jumps to you!", "Taste",
     "Oops, it hopped away.", Theme::Orange},
    {"icons/creatures/owlarm_clock_normal", "Hoot o'Clock", "The alarm that stays up for you.", "Wake",
     "Five more minutes...", Theme::Blue},
    {"icons/creatures/flamingelato_normal", "One-Leg Gelato", "Perfectly balanced flavours.", "Scoop",
     "Too late, it melted!", Theme::Sky},
    {"icons/creatures/locomootive_normal", "Moo Moo Express", "Fresh milk, right on time.", "Ride",
     "The next train is still grazing.", Theme::Green},
    {"icons/creatures/jellybrella_normal", "Wobble Brollies", "Stay dry. Mostly.", "Open", "Back when it rains!",
     Theme::Pink},
};

struct Rotation {
  size_t next = 0;
};

// Lives only while AddAdCard runs and merely refers to the ad, so nothing that outlasts the call
// may point back to it.
struct Card {
  const HouseAd& ad;
  Action<> onClick;
  Ref<Label> tagline{};

  // Must run before AddCallToAction, which copies the tagline set here.
  void AddCopy(Element parent, bool centred, float headlineSize) {
    const Theme::Font headline = Theme::Heading.Sized(headlineSize);
    FillWidth(AddLabel(parent, ad.headline, centred ? headline : headline.Left()));
    tagline = FillWidth(AddLabel(parent, ad.tagline, centred ? Theme::Caption : Theme::Caption.Left()));
  }

  void AddCallToAction(Element parent, float width) const {
    const Ref<Image> plate = AddImage(parent, "ui/button_blue", {width, 104});
    Stretch(AddLabel(plate, ad.callToAction, Theme::Outlined.Sized(40)))->GetRect()->SetAnchoredPosition({0, 7});
    if (!onClick) return;
    // The handler copies the label, the reply and the action, as the Card is gone by the time of a
    // click.
    AsButton(plate, "BannerAction")->onClick.Add([line = tagline, reply = ad.reply, clicked = onClick] {
      line->SetText(reply);
      clicked();
    });
  }

  void FillStrip(Element card) {
    // The left padding clears the "Ad" mark, which reaches from 18 to 18 + 68 = 86. On a strip 940
    // wide, the paddings, gaps, picture and button leave 466 for the text.
    AsRow(card, 20, {.left = 92, .bottom = 8, .right = 26});
    AddIcon(card, ad.picture, 116);
    AddCopy(FillWidth(AddColumn(card, 0)), false, 42);
    AddCallToAction(card, 200);
  }

  void FillWide(Element card) {
    AsRow(card, 24, {.left = 44, .right = 36});
    AddIcon(card, ad.picture, 190);
    // The button goes into the text's column, under the tagline, so the text has the full width
    // beside the picture.
    const auto text = FillWidth(AddColumn(card, 12, At::Left));
    AddCopy(text, false, 48);
    AddCallToAction(text, 260);
  }

  // Stacks everything in one column with centred text; at a width of 430 the paddings leave 374
  // for it.
  void FillTall(Element card) {
    AsColumn(card, 10, All(28));
    AddIcon(card, ad.picture, 180);
    AddCopy(card, true, 42);
    AddCallToAction(card, 260);
  }
};

}  // namespace

// The counter only grows and the remainder wraps it: with seven ads, the eighth call has 7 % 7 = 0
// and returns the first again.
const HouseAd& HouseAd::Next() { return HOUSE_ADS[PerRun<Rotation>().next++ % std::size(HOUSE_ADS)]; }

Ref<SceneObject> AddAdCard(Element parent, const HouseAd& ad, AdLayout layout, Action<> onClick) {
  const Ref<Image> backing = AddCard(parent);
  backing->takesPointer = true;
  Card card{ad, std::move(onClick)};
  if (layout == AdLayout::Strip) card.FillStrip(backing);
  if (layout == AdLayout::Wide) card.FillWide(backing);
  if (layout == AdLayout::Tall) card.FillTall(backing);
  AddAdMark(backing, {18, -16});
  return backing->GetObject();
}

Ref<SceneObject> AddAdMark(Element parent, Vec2 offset, float scale) {
  // The scale applies to the size, the border and the font, but not to the offset: 1.6 gives a
  // mark of 108.8 x 70.4 at the very offset passed in.
  const Ref<Image> mark = Anchor(AddPanel(parent, "ui/bar_fill_yellow"), At::TopLeft, offset, Vec2{68, 44} * scale);
  mark->pixelScale = scale;
  Stretch(AddLabel(mark, "Ad", Theme::Heading.Sized(28 * scale)));
  return mark->GetObject();
}

}  // namespace Services
