/*
 * Builds the HUD's canvas in code and hands its parts to the `UIManager`, which is created first
 * so that each builder can fill in its fields. The stick and the action buttons share a layer that
 * reaches lower in a landscape window; the header with counters, menu and wallet lies on the safe
 * area itself. What depends on the window's shape is placed inside `WhenTurned` callbacks. The
 * press effects go on last, over the finished tree.
 */
#include "game/ui/hud/Hud.h"

#include "game/gameplay/session/CurrencyManager.h"
#include "game/ui/controls/ButtonScaler.h"
#include "game/ui/hud/BoosterButton.h"
#include "game/ui/hud/UIManager.h"
#include "game/ui/hud/VirtualJoystick.h"
#include "game/ui/hud/WaypointIndicator.h"
#include "sdk/uisystem/SafeArea.h"
#include "sdk/uisystem/UIPanel.h"
#include "widgets/Widgets.h"

namespace Kettlemoor {
namespace {

constexpr float MENU_BUTTON = 104;
constexpr Vec2 MENU_SIZE{1032, 140};
constexpr Vec2 COUNTERS_SIZE{500, 146};
constexpr Vec2 WALLET_SIZE{390, 84};
// How far the band hangs below the header's own box.
constexpr float HEADER_LIP = 34;
constexpr int FLOATING_TEXTS = 4;

void AddStick(Element area) {
  const Ref<Image> zone = Named(AddBlocker(area, Colors::Clear), "Joystick");
  // The clear zone covers the lower left quarter of the controls, so a touch need not hit the
  // stick's picture.
  zone->GetRect()->SetAnchors({0, 0}, {0.5f, 0.5f});
  const auto stick = zone->GetObject()->Add<VirtualJoystick>();
  stick->dynamicJoystick = true;
  stick->idleAlpha = 0.7f;
  stick->background = Anchor(AddImage(zone, "ui/joystick_base"), At::BottomLeft, {40, 30})->GetRect();
  // A child of the base, so the knob goes wherever the base is moved.
  stick->handle = AddImage(stick->background, "ui/joystick_knob")->GetRect();
}

void AddTimers(Element header, UIManager& hud) {
  const auto board = Anchor(AddPanel(header, "ui/well_ink"), At::TopLeft, {}, COUNTERS_SIZE);
  AsColumn(board, 0, {16, 6, 8, 10});
  const auto addLine = [&](std::string_view icon, std::string text) {
    // Filling both ways lets the three lines share the board evenly.
    const auto line = Sized(AddRow(board, 10), FILL, FILL);
    AddIcon(line, icon, 42);
    return Sized(AddLabel(line, std::move(text), Theme::Small.Sized(32).Left()), FILL, FILL);
  };
  hud.gameTimeText = addLine("clock", "00:00:00");
  hud.textSpawnLegendary = addLine("star", "");
  hud.textSpawnMythic = addLine("crown", "");
}

// The manager moves its first child 30 up or 40 down, to suit the device.
void AddWallet(Element header) {
  const auto wallet = Anchor(AddLayer(header, "Wallet"), At::TopRight, {0, -26}, WALLET_SIZE);
  const auto currency = wallet->Add<CurrencyManager>();
  // Has to stay the first child, since that is the one the manager moves; the floating texts come
  // after it.
  currency->textMoney = Named(AddPill(wallet, "$0", "cash", WALLET_SIZE, Theme::Money.Sized(58)), "Money");
  for (int i = 0; i < FLOATING_TEXTS; ++i) {
    const auto text = AddLabel(wallet, "", Theme::Outlined.Sized(50));
    // These lie on top of one another in the wallet's middle, empty until they are given a text.
    currency->textMoneyArray.push_back(Anchor(text, At::Centre, {}, WALLET_SIZE));
  }
}

Ref<LinearLayout> AddMenu(Element header, UIManager& hud) {
  const auto menu = Named(AddRow(header, 0), "Menu");
  const auto add = [&](std::string caption, std::string_view icon, const Theme::ButtonStyle& style) {
    // The cells fill the row, not the buttons, which keep their size: in a row of 1032, seven
    // cells get about 147 each for a button of 104.
    const auto cell = AddBox(menu, caption, {FILL, FILL});
    return Anchor(AddRoundButton(cell, caption + "Button", icon, style, MENU_BUTTON, caption), At::Top).button;
  };
  hud.btnBase = add("Rebirth", "upgrade", Theme::Special);
  hud.btnShop = add("Shop", "shop", Theme::Reward);
  hud.btnSpin = add("Spin", "wheel", Theme::Confirm);
  hud.btnSkin = add("Skin", "skin", Theme::Neutral);
  hud.btnPet = add("Pet", "pet", Theme::Reward);
  hud.btnGallery = add("Gallery", "gallery", Theme::Confirm);
  hud.btnSettings = add("Settings", "settings", Theme::Neutral);
  return menu;
}

// One opaque band along the top, which leaves the sides, where a base's creatures stand, free. The menu is under the
// counters, or in a landscape window between them.
void AddHeader(Element area, UIManager& hud) {
  const auto header = AddLayer(area, "Header");
  constexpr float OFF_SCREEN = -300;  // Beyond any notch.
  // Negative insets push the band outwards, 300 on three sides and 34 on the one that faces the
  // game. It takes the pointer, so that a tap between the buttons does not go through to what lies
  // behind.
  Stretch(AddPanel(header, "ui/header"), {OFF_SCREEN, -HEADER_LIP, OFF_SCREEN, OFF_SCREEN})->takesPointer = true;
  AddTimers(header, hud);
  const auto menu = AddMenu(header, hud);
  AddWallet(header);
  WhenTurned(area, [header, menu](bool landscape) {
    // The height is 146 in landscape, where the menu stands beside the counters, and 146 + 140 + 8
    // = 294 otherwise, which gives it a row of its own.
    Anchor(header, At::Top, {0, 12}, {FILL, COUNTERS_SIZE.y + (landscape ? 0 : MENU_SIZE.y + 8)});
    const float beside = COUNTERS_SIZE.x + WALLET_SIZE.x + 2 * Theme::GAP;
    // The counters are 500 wide and the wallet 390, so the middle of the space between them lies
    // (500 - 390) / 2 = 55 to the right of the header's. The width is what the canvas's long side
    // has left after the margins, both boards and a gap on either side.
    Anchor(menu, At::Bottom, {landscape ? (COUNTERS_SIZE.x - WALLET_SIZE.x) / 2 : 0, 0},
           {landscape ? Theme::CANVAS_SIZE.y - 2 * Theme::SCREEN_MARGIN - beside : MENU_SIZE.x, MENU_SIZE.y});
  });
}

void AddActions(Element area, UIManager& hud) {
  hud.btnAttack = Anchor(AddRoundButton(area, "AttackButton", "attack", Theme::Danger, 200), At::BottomRight, {0, 10});

  // The attack button ends at 10 + 200 = 210, so starting at 240 leaves a gap of 30 beneath the
  // boosters.
  const auto boosters = Anchor(AddColumn(area, 20), At::BottomRight, {4, 240});
  hud.trapButtonData = AddBoosterButton(boosters, BoosterType::Trap);
  hud.speedButtonData = AddBoosterButton(boosters, BoosterType::Speed);
  hud.shieldButtonData = AddBoosterButton(boosters, BoosterType::Shield);

  const ButtonParts interact = AddButton(area, "InteractButton", "INTERACT", Theme::Confirm.Sized(340, 148), "hand");
  // Starts out of sight; the manager gets the button, its label and its ad icon to work with.
  Hidden(interact);
  interact.label->SetStyle(Theme::Outlined.Sized(54));
  WhenTurned(area, [button = interact.root](bool landscape) {
    // 224 clears the attack button's 200 with 24 to spare, and at a height of 36 the middles line
    // up: 36 + 148 / 2 = 10 + 200 / 2. In landscape the controls reach down behind the banner, so
    // the button is raised by the banner's height.
    Anchor(button, At::BottomRight, {-224, landscape ? Theme::BANNER_HEIGHT + 10 : 36});
  });
  hud.interactionButton = interact.button;
  hud.interactionText = interact.label;
  // Hidden on its own account, so showing the button does not bring the icon with it.
  hud.interactionIconAd = Hidden(Anchor(AddIcon(interact, "ad", 76), At::TopRight, {14, 28}))->GetObject();
}

}  // namespace

Ref<SceneObject> MakeHud(Ref<CanvasFollowDevice> devices) {
  const Ref<SceneObject> root = MakeCanvas("HUD", static_cast<int>(UICanvasLayer::Menu))->GetObject();
  const auto hud = root->Add<UIManager>();
  hud->canvasFollowDevice = std::move(devices);

  const Ref<SceneObject> area = AddScreenArea(AddLayer(root, "SafeArea")->Add<SafeArea>());
  // In a landscape window the banner leaves the bottom corners free.
  const Ref<SceneObject> controls = AddLayer(area, "Controls");
  // The negative inset stretches the layer down by the banner's height, which takes the stick and
  // the attack button into the corners.
  WhenTurned(area,
             [controls](bool landscape) { Stretch(controls, {.bottom = landscape ? -Theme::BANNER_HEIGHT : 0}); });
  AddStick(controls);
  AddActions(controls, *hud);
  AddHeader(area, *hud);
  // Goes on the root and not in the safe area, so the area's insets do not limit it.
  hud->waypointIndicator = AddWaypointIndicator(root);
  // Reaches only buttons that exist by now, so anything with a button has to be added above.
  return WithPressEffects(root);
}

}  // namespace Kettlemoor
