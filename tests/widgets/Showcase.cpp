/*
 * Builds a scene that shows the widgets together, for tests to look at and operate. Build makes
 * the world, then the canvas and both popups, then the HUD, whose buttons need the popups they
 * open, and last hangs the popups on the canvas. Tests find the objects by their fixed names, such
 * as OpenShop, Item4 or Volume, so renaming one breaks those tests.
 */
#include "Showcase.h"

#include <fmt/core.h>

#include "engine/render/ParticleEmitter.h"
#include "engine/render/WorldLabel.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonRenderer.h"

namespace Widgets {
namespace {

// An index into the skeleton's animation list, so it depends on the order in that character's
// data.
constexpr int WALK = 44;

void BuildWorld() {
  SceneObject::Create("Camera")->Add<Camera>()->background = Theme::Grass;
  const auto figure = SceneObject::Create("Figure", nullptr, {0, -0.8f});
  figure->SetLocalScale(0.5f);
  const auto renderer = figure->Add<SkeletonRenderer>(SkeletonAsset("character"), "rookie");
  renderer->outline = {Theme::White};
  renderer->skeleton.State().SetAnimation(0, renderer->skeleton.Data().animations[WALK].name, true);
  SceneObject::Create("Name", nullptr, {0, 1.4f})->Add<WorldLabel>("Rookie 🏆");
  SceneObject::Create("Stars")->Add<ParticleEmitter>(
      ParticleSettings{.sprite = "effects/star", .rate = 14, .speed = {1.5f, 2.2f}, .size = {0.2f, 0.4f}});
}

void BuildHud(Element canvas, const Showcase& showcase) {
  const auto area = AddScreenArea(canvas);
  const auto counters = Anchor(AddRow(area), At::TopLeft);
  AddPill(counters, "$12.5K", "cash", {300, 80}, Theme::Money);
  AddPill(counters, "42", "diamond");
  const auto bar = Anchor(AddProgressBar(area), At::TopLeft, {0, -110}, {460, 56});
  // Agrees with the label: 3 of 5 is 0.6.
  bar.fill->SetFillAmount(0.6f);
  bar.label->SetText("3/5");

  const auto menu = Anchor(AddColumn(area, 40), At::TopRight);
  // Ties a HUD button to showing a popup, and the popup's close button to hiding it. The handlers
  // outlive this call, so they capture the root by value and not the parts by reference. The
  // button's parts are returned so that the caller can go on decorating them, as the shop's badge
  // does.
  const auto opens = [](const ButtonParts& parts, const PopupParts& popup) {
    parts.button->onClick.Add([root = popup.root] { root->SetActive(true); });
    popup.close.button->onClick.Add([root = popup.root] { root->SetActive(false); });
    return parts;
  };
  opens(AddRoundButton(menu, "OpenSettings", "settings", Theme::Muted, 120), showcase.settings);
  const auto shop = opens(AddRoundButton(menu, "OpenShop", "shop", Theme::Reward, 150, "Shop"), showcase.shop);
  Anchor(AddBadge(shop, "3"), At::TopRight, {10, 10}, {60, 56});

  Anchor(AddImage(area, "ui/joystick_base"), At::BottomLeft);
  const auto attack = Anchor(AddRoundButton(area, "Attack", "attack", Theme::Danger, 220), At::BottomRight);
  const auto cooldown = Stretch(AddImage(attack.face, "ui/disc"), All(6));
  cooldown->SetColor(Theme::Dim);
  cooldown->fill = Image::Fill::Radial;
  cooldown->SetFillAmount(0.4f);

  // Hangs on the canvas itself and not in the screen area that holds the rest of the HUD.
  const auto banner = Anchor(AddPattern(canvas), At::Bottom, {}, {FILL, Theme::BANNER_HEIGHT});
  // The colour tag is not part of what the player reads: a script finds this label as Xem Quảng
  // Cáo.
  AddLabel(banner, "Xem <color=yellow>Quảng Cáo</color> 💎", Theme::Outlined);
}

PopupParts MakeSettings() {
  const PopupParts frame = PopupFrame("SettingsPopup", "Settings");
  AddInputField(frame.body, "Name", "Your name");
  const auto switches = AddWell(frame.body);
  AsColumn(switches, 8, All(28));
  for (const auto& [name, icon] : {std::pair{"Sound", "sound"}, {"Music", "music"}}) {
    const auto row = AddRow(switches);
    AddIcon(row, icon);
    FillWidth(AddLabel(row, name, Theme::Heading.Left()));
    // Sound begins with an s and starts on, while Music starts off, so both states are on show.
    // The toggle test counts on Music being off at first.
    AddToggle(row, std::string(name) + "Switch", icon[0] == 's');
  }
  AddSlider(frame.body, "Volume")->SetValue(0.7f);
  AddLabel(frame.body, "Moving to another room keeps your creatures and your money, but the neighbours change.");
  AddLabel(frame.body, "Version 1.0", Theme::Caption);
  AddButton(frame.footer, "Move", "Change room now", Theme::Neutral, "door");
  AddButton(frame.footer, "Ok", "OK");
  return frame;
}

PopupParts MakeShop() {
  const PopupParts frame = PopupFrame("ShopPopup", "Skin Shop");
  const auto stage = Sized(AddWell(frame.body, "ui/well_dark"), FILL, 400);
  AddImage(stage, "ui/rays", Vec2{380})->SetAlpha(0.4f);
  const auto preview = Anchor(AddBox(stage, "Preview", {}), At::Bottom, {0, 36});
  preview->SetLocalScale(0.85f);
  preview->Add<SkeletonGraphic>(SkeletonAsset("character"), "rookie");

  const auto list = AddScrollGrid(frame.body, "Items", {FILL, 640}, {240, 260});
  const char* icons[] = {"crown", "gift", "pet", "shield", "speed", "trap", "dice"};
  const char* cards[] = {"ui/card_blue", "ui/card_purple", "ui/card_gold_equipped", "ui/card_locked"};
  // The two arrays repeat at different rates: item 13 gets card 13 % 4 = 1, icon 13 % 7 = 6 and
  // the price $14K. Fourteen cards are more than the list shows at once, which the scrolling tests
  // need.
  for (int i = 0; i < 14; ++i) {
    const auto card = AsButton(AddCard(list.content, cards[i % 4]), fmt::format("Item{}", i));
    AsColumn(card, 4, All(20));
    AddIcon(card, icons[i % 7], 140);
    AddLabel(card, fmt::format("${}K", i + 1), Theme::Outlined);
  }
  AddButton(frame.footer, "Watch", "Free", Theme::Reward, "ad");
  // Stays disabled, and a playtest script relies on that when it expects Buy not to be tappable.
  AddButton(frame.footer, "Buy", "$100K", Theme::Confirm, "cash").button->SetInteractable(false);
  return frame;
}

}  // namespace

Showcase Showcase::Build() {
  BuildWorld();
  const Showcase showcase{MakeCanvas("Showcase"), MakeSettings(), MakeShop()};
  BuildHud(showcase.canvas, showcase);
  // Added after the HUD and the banner, the popups come later among the canvas's children and so
  // lie in front of them.
  for (const PopupParts& popup : {showcase.settings, showcase.shop}) {
    popup.root->SetParent(showcase.canvas->GetObject(), false);
  }
  return showcase;
}

}  // namespace Widgets
