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

constexpr float MENU_BUTTON = 124;
constexpr float MENU_TOP = 220;
constexpr int FLOATING_TEXTS = 4;
constexpr const char* BACKING = "ui/bar_track";  // Opaque, since the world's own texts pass behind.

void AddStick(Element area) {
  const Ref<Image> zone = Named(AddBlocker(area, Colors::Clear), "Joystick");
  zone->GetRect()->SetAnchors({0, 0}, {0.5f, 0.5f});
  const auto stick = zone->GetObject()->Add<VirtualJoystick>();
  stick->dynamicJoystick = true;
  stick->idleAlpha = 0.85f;
  stick->background = Anchor(AddImage(zone, "ui/joystick_base"), At::BottomLeft, {40, 30})->GetRect();
  stick->handle = AddImage(stick->background, "ui/joystick_knob")->GetRect();
}

void AddTimers(Element area, UIManager& hud) {
  const auto timers = Anchor(AddColumn(area, 10, At::TopLeft), At::TopLeft, {0, -6});
  hud.gameTimeText = AddPill(timers, "00:00:00", "clock", {250, 64}, Theme::Small.Sized(34), BACKING);
  hud.textSpawnLegendary = AddPill(timers, "", {}, {400, 54}, Theme::Small.Sized(28).Left(), BACKING);
  hud.textSpawnMythic = AddPill(timers, "", {}, {400, 54}, Theme::Small.Sized(28).Left(), BACKING);
}

// The manager moves its first child by up to 80 left, 60 up or 40 down, to suit the device.
void AddWallet(Element area) {
  constexpr Vec2 SIZE{350, 96};
  const auto wallet = Anchor(AddLayer(area, "Wallet"), At::TopRight, {-MENU_BUTTON - Theme::GAP, -40}, SIZE);
  const auto currency = wallet->Add<CurrencyManager>();
  currency->textMoney = Named(AddPill(wallet, "$0", "cash", SIZE, Theme::Money.Sized(56), BACKING), "Money");
  for (int i = 0; i < FLOATING_TEXTS; ++i) {
    currency->textMoneyArray.push_back(Anchor(AddLabel(wallet, "", Theme::Outlined.Sized(50)), At::Centre, {}, SIZE));
  }
}

// A column down the screen's side, which in a landscape window turns into a row to stay clear of the controls.
Ref<GridLayout> AddMenu(Element area, Vec2 corner) {
  const Vec2 offset{(corner.x - 0.5f) * Theme::SCREEN_MARGIN, -MENU_TOP};
  const auto menu = Anchor(AddGrid(area, {MENU_BUTTON, MENU_BUTTON * 1.05f}, 1, 28), corner, offset);
  menu->padding = {12, 36, 12, 12};
  menu->GetObject()->Add<Image>("ui/pill", Image::Mode::Sliced)->pixelScale = 1.2f;
  const auto arrange = [menu, screen = area.GetRect()] {
    menu->columns = screen->Size().x > screen->Size().y ? 3 : 1;
    menu->Rebuild();
  };
  area.GetRect()->onResized.Add(menu, arrange);
  arrange();
  return menu;
}

void AddMenus(Element area, UIManager& hud) {
  hud.btnSettings =
      Anchor(AddRoundButton(area, "SettingsButton", "settings", Theme::Neutral, 112), At::TopRight, {-6, 0});

  const auto add = [](Element menu, std::string caption, std::string_view icon, const Theme::ButtonStyle& style) {
    return AddRoundButton(menu, caption + "Button", icon, style, MENU_BUTTON, caption).button;
  };
  const auto left = AddMenu(area, At::TopLeft);
  hud.btnBase = add(left, "Rebirth", "upgrade", Theme::Special);
  hud.btnShop = add(left, "Shop", "shop", Theme::Reward);
  hud.btnSpin = add(left, "Spin", "wheel", Theme::Confirm);
  const auto right = AddMenu(area, At::TopRight);
  hud.btnSkin = add(right, "Skin", "skin", Theme::Reward);
  hud.btnPet = add(right, "Pet", "pet", Theme::Confirm);
  hud.btnGallery = add(right, "Gallery", "gallery", Theme::Special);
}

void AddActions(Element area, UIManager& hud) {
  hud.btnAttack =
      Anchor(AddRoundButton(area, "AttackButton", "attack", Theme::Danger, 210), At::BottomRight, {-10, 20});

  const auto boosters = Anchor(AddRow(area, 20), At::BottomRight, {-10, 270});
  hud.trapButtonData = AddBoosterButton(boosters, BoosterType::Trap);
  hud.speedButtonData = AddBoosterButton(boosters, BoosterType::Speed);
  hud.shieldButtonData = AddBoosterButton(boosters, BoosterType::Shield);

  const ButtonParts interact = AddButton(area, "InteractButton", "INTERACT", Theme::Confirm.Sized(340, 148), "hand");
  Hidden(Anchor(interact, At::BottomRight, {-244, 52}));
  interact.label->SetStyle(Theme::Outlined.Sized(54));
  hud.interactionButton = interact.button;
  hud.interactionText = interact.label;
  hud.interactionIconAd = Hidden(Anchor(AddIcon(interact, "ad", 76), At::TopRight, {14, 28}))->GetObject();
}

}  // namespace

Ref<SceneObject> MakeHud(Ref<CanvasFollowDevice> devices) {
  const Ref<SceneObject> root = MakeCanvas("HUD", static_cast<int>(UICanvasLayer::Menu))->GetObject();
  const auto hud = root->Add<UIManager>();
  hud->canvasFollowDevice = std::move(devices);

  const Ref<SceneObject> area = AddScreenArea(AddLayer(root, "SafeArea")->Add<SafeArea>());
  AddStick(area);
  AddTimers(area, *hud);
  AddMenus(area, *hud);
  AddActions(area, *hud);
  AddWallet(area);
  hud->waypointIndicator = AddWaypointIndicator(root);
  return WithPressEffects(root);
}

}  // namespace Kettlemoor
