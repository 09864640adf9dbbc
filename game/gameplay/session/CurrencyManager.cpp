/*
 * Keeps the money amount, writes it to the saved data, and shows it on a label with floating texts
 * for gains and losses. A change updates `money`, queues a text, raises the events, saves, and
 * refreshes the label along with the local player's copy. The queue is emptied one entry at a time
 * by OnUpdate, which spaces the texts out and borrows labels from a fixed set. One instance per
 * run is reachable through Instance, and it writes on destruction only once its amount is known.
 */
#include "game/gameplay/session/CurrencyManager.h"

#include "app/gameplay/GameEvent.h"
#include "app/monitor/GameData.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/gameplay/player/PlayerController.h"
#include "game/gameplay/session/GameController.h"
#include "game/ui/hud/UIManager.h"
#include "sdk/core/ComponentEventExtensions.h"

namespace Kettlemoor::GamePlay {
namespace {

constexpr const char* MONEY_KEY = "Money";
constexpr float DROP_BELOW_LABEL = 60;  // Canvas units.

struct Live {
  Ref<CurrencyManager> instance;
};

}  // namespace

Ref<CurrencyManager> CurrencyManager::Instance() { return PerRun<Live>().instance; }

std::string CurrencyManager::FormatMoney(float amount) {
  static constexpr std::pair<float, const char*> UNITS[] = {{1e9f, "B"}, {1e6f, "M"}, {1e3f, "K"}};
  // The order from large to small matters, as the first unit reached wins: 2,500,000 misses B and
  // becomes "2.5M", where K first would give "2500.0K". Amounts below 1000, negative ones
  // included, get no suffix.
  for (const auto& [unit, suffix] : UNITS) {
    if (amount >= unit) return Fixed(amount / unit, 1) + suffix;
  }
  return Fixed(amount, 0);
}

void CurrencyManager::OnCreate() {
  // A second wallet leaves before it registers, so the first stays the one in use.
  if (Instance()) return DiscardDuplicate(Self());
  PerRun<Live>().instance = this;
  for (const Ref<Label>& text : textMoneyArray) {
    // An inactive label counts as free in NextFloatingText, so all of them start hidden.
    if (text) text->GetObject()->SetActive(false);
  }
}

void CurrencyManager::OnEnable() {
  AddEventListener(this, GameEvent::UpdateCurrency, &CurrencyManager::UpdateCurrency);
}

void CurrencyManager::OnDisable() {
  RemoveEventListener(this, GameEvent::UpdateCurrency, &CurrencyManager::UpdateCurrency);
}

void CurrencyManager::OnDestroy() {
  // Both checks protect the saved amount: a discarded duplicate, or a wallet destroyed before
  // loading, would otherwise write its initial 0 over it.
  if (Instance() == this && moneyKnown_) Save();
}

void CurrencyManager::Save() {
  moneyKnown_ = true;
  GameData::I()->SetCurrency(MONEY_KEY, money);
}

void CurrencyManager::SetMoney(int amount) {
  // A negative amount becomes 0. Setting shows no floating text, unlike adding and spending.
  const int old = std::exchange(money, std::max(amount, 0));
  OnMoneyChanged(old, money);
  Save();
  UpdateCurrency();
}

void CurrencyManager::AddMoney(int amount) {
  if (amount <= 0) return;
  // The sum stops at the largest int instead of wrapping round. The text and OnMoneyAdded still
  // report the full amount asked for.
  const int old = std::exchange(money, SaturatingAdd(money, amount));
  TriggerMoneyChangeAnimation(amount, true);
  OnMoneyAdded(amount);
  OnMoneyChanged(old, money);
  DispatchEvent(this, GameEvent::UpdateCurrency);
  Save();
  Log::Info("Added {} - Total: {}", FormatMoney(amount), FormatMoney(money));
}

bool CurrencyManager::SpendMoney(int amount) {
  // Spending exactly what is there is allowed and leaves 0. A refusal changes nothing, raises no
  // event and shows no text; PlayerController::SpendMoney relies on the false to correct its own
  // copy.
  if (money < amount) {
    Log::Warning("Not enough money to spend {}. Current: {}", amount, money);
    return false;
  }
  const int old = std::exchange(money, SaturateToInt(int64_t{money} - amount));
  TriggerMoneyChangeAnimation(amount, false);
  OnMoneySpent(amount);
  OnMoneyChanged(old, money);
  Save();
  UpdateCurrency();
  Log::Info("Spent {} - Remaining: {}", FormatMoney(amount), FormatMoney(money));
  return true;
}

void CurrencyManager::SetCurrency(CurrencyType type, int amount) {
  if (type == CurrencyType::Money) SetMoney(amount);
}

void CurrencyManager::AddCurrency(CurrencyType type, int amount) {
  if (type == CurrencyType::Money) AddMoney(amount);
}

std::string CurrencyManager::FormatCurrency(CurrencyType type, float amount) const {
  return type == CurrencyType::Money ? FormatMoney(amount) : ToText(amount);
}

void CurrencyManager::LoadAllCurrencies() {
  // A negative saved value is read as 0. From here on OnDestroy may write the amount back.
  money = std::max(GameData::I()->GetCurrency(MONEY_KEY), 0);
  moneyKnown_ = true;
  DispatchEvent(this, GameEvent::UpdateCurrency);
}

void CurrencyManager::SaveAllCurrencies() {
  Save();
  DispatchEvent(this, GameEvent::UpdateCurrency);
}

void CurrencyManager::ResetAllCurrencies() {
  // Going through SetMoney also brings the label and the player's copy to 0, which clearing the
  // saved data alone would not do.
  SetMoney(0);
  GameData::I()->ResetAllCurrencies();
  Log::Info("Money reset to 0");
}

void CurrencyManager::LogAllCurrencies() const { Log::Info("=== Currency Status ===\nMoney: {}", FormatMoney(money)); }

void CurrencyManager::UpdateCurrency() {
  if (textMoney) textMoney->SetText("$" + FormatMoney(money));
  // This is where the character's copy is brought in line with the wallet; the wallet's amount
  // wins.
  if (const auto player = GameController::Instance()->GetLocalPlayer()) player->money = money;
}

// Show and the positioning act on the first child, so hiding the display leaves this component's
// own object active.
Ref<SceneObject> CurrencyManager::Content() const { return Self().Children().empty() ? nullptr : Self().Children()[0]; }

void CurrencyManager::Show(bool isShow) {
  if (const auto content = Content()) content->SetActive(isShow);
}

void CurrencyManager::UpdateCanvasResolution() {
  const std::string& device = UIManager::deviceName();
  Vec2 position{0, -40};
  if (device == "Iphone 7") position = {0, 30};
  if (device == "Samsung Galaxy S8") position = {-80, 60};
  if (const auto content = Content()) content->SetAnchoredPosition(position);
}

void CurrencyManager::TriggerMoneyChangeAnimation(float amount, bool isPositive, Vec2 worldPosition) {
  // With no labels nothing could ever show the entry, so it is not queued.
  if (textMoneyArray.empty()) return;
  // The sign comes from `isPositive` alone; taking the absolute value keeps a negative amount from
  // reading "--50".
  _moneyChangeQueue.push_back({isPositive, worldPosition, (isPositive ? "+" : "-") + FormatMoney(std::abs(amount))});
}

void CurrencyManager::OnUpdate() {
  // With the default gap, three changes made in the same frame appear at about 0, 0.333 and 0.666
  // s.
  if (_moneyChangeQueue.empty() || Time::PreciseNow() - _lastAnimationTime < minTimeBetweenAnimations) return;
  // Moved out before the pop, which destroys the front entry.
  const MoneyChangeCommand command = std::move(_moneyChangeQueue.front());
  _moneyChangeQueue.pop_front();
  ShowFloatingText(command);
  DispatchEvent(this, GameEvent::UpdateCurrency);
  _lastAnimationTime = Time::PreciseNow();
}

Ref<Label> CurrencyManager::NextFloatingText() {
  const size_t count = textMoneyArray.size();
  for (size_t i = 0; i < count; ++i) {
    // The search starts at the cursor and wraps: with three labels and the cursor at 2 it tries 2,
    // 0, 1. If 0 is free, the cursor moves on to 1.
    const size_t index = (_currentTextIndex + i) % count;
    const Ref<Label>& text = textMoneyArray[index];
    if (!text || text->GetObject()->IsActiveSelf()) continue;
    _currentTextIndex = (index + 1) % count;
    return text;
  }
  if (count == 0) return nullptr;
  // With every label busy or null, the next one in turn is taken anyway, so the result can still
  // be null and the caller has to check.
  _currentTextIndex = (_currentTextIndex + 1) % count;
  return textMoneyArray[_currentTextIndex];
}

std::optional<Vec2> CurrencyManager::ScreenPlaceOf(const MoneyChangeCommand& command) const {
  const Ref<Camera> camera = Camera::Main();
  // A world point also falls back to the place under the label when there is no main camera.
  if (command.startPosition != Vec2{0} && camera) return camera->WorldToScreen(command.startPosition);
  if (!textMoney) return std::nullopt;
  return textMoney->GetObject()->LocalToWorld() * Vec2{0, -DROP_BELOW_LABEL};
}

void CurrencyManager::ShowFloatingText(const MoneyChangeCommand& command) {
  const Ref<Label> text = NextFloatingText();
  if (!text) return;
  const Ref<SceneObject> object = text->GetObject();
  text->SetText(command.displayText);
  text->SetColor(command.isPositive ? positiveMoneyColor : negativeMoneyColor);
  object->SetActive(true);
  if (const auto place = ScreenPlaceOf(command)) object->SetPosition(*place);

  // Read after the placing, so the drift begins at the new place and ends relative to it.
  const Vec2 start = object->AnchoredPosition();
  const Ref<CanvasGroup> fade = object->GetOrAdd<CanvasGroup>();
  fade->SetAlpha(1);
  const auto putAway = [object, fade, start] {
    object->SetActive(false);
    // Undoes the drift. When ScreenPlaceOf gives no place, the next use starts from wherever the
    // label was left, which would otherwise be lower each time.
    object->SetAnchoredPosition(start);
    fade->SetAlpha(1);
  };
  Tweens::NewSequence(this)
      .Append(
          Tweens::AnchoredMove(object, start - Vec2{0, animationYOffset}, animationDuration).SetEase(Ease::OutCubic))
      .Join(Tweens::Fade(fade, 0, animationDuration).SetEase(Ease::OutCubic))
      .OnComplete({object, putAway});
}

}  // namespace Kettlemoor::GamePlay
