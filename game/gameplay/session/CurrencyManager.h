#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "game/Game.h"

namespace Engine {
class Label;
}

namespace Kettlemoor::GamePlay {

enum class CurrencyType { Money };

struct CurrencyData {
  CurrencyType type = CurrencyType::Money;
  float amount = 0;
  Sprite icon;
};

// The local player's wallet, saved after every change, with its label and the floating "+" and "-" texts.
class CurrencyManager : public Component {
 public:
  static Ref<CurrencyManager> Instance();  // None outside the game scene.
  static Ref<CurrencyManager> I() { return Instance(); }
  static std::string FormatMoney(float amount);  // "999", "1.5K", "2.0M", "1.0B"

  int GetMoney() const { return money; }
  void SetMoney(int amount);
  void AddMoney(int amount);
  bool SpendMoney(int amount);

  // The same by kind of currency; any other kind is empty and stays so.
  int GetCurrency(CurrencyType type) const { return type == CurrencyType::Money ? money : 0; }
  CurrencyData GetCurrencyData(CurrencyType type) const { return {type, static_cast<float>(GetCurrency(type)), {}}; }
  void SetCurrency(CurrencyType type, int amount);
  void AddCurrency(CurrencyType type, int amount);
  void AddCurrencyForTesting(CurrencyType type, int amount) { AddCurrency(type, amount); }
  bool SpendCurrency(CurrencyType type, int amount) { return type == CurrencyType::Money && SpendMoney(amount); }
  std::string FormatCurrency(CurrencyType type, float amount) const;

  void LoadAllCurrencies();
  void SaveAllCurrencies();
  void ResetAllCurrencies();
  void LogAllCurrencies() const;

  // Queue a floating text over a point of the world; zero stands for the place beneath the money label.
  void TriggerMoneyChangeAnimation(float amount, bool isPositive, Vec2 worldPosition = Vec2{0});
  void TriggerAddMoneyAnimation(float amount, Vec2 source) { TriggerMoneyChangeAnimation(amount, true, source); }
  void TriggerSpendMoneyAnimation(float amount, Vec2 source) { TriggerMoneyChangeAnimation(amount, false, source); }

  void Show(bool isShow);
  void UpdateCanvasResolution();

  int money = 0;
  Ref<Label> textMoney;
  std::vector<Ref<Label>> textMoneyArray;  // The floating texts, used in turn.
  float animationDuration = 1;
  float animationYOffset = 100;
  float minTimeBetweenAnimations = 0.333f;
  Color positiveMoneyColor = Colors::Green;
  Color negativeMoneyColor = Colors::Red;

  Event<float, float> OnMoneyChanged;  // The old amount and the new.
  Event<float> OnMoneyAdded, OnMoneySpent;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override { UpdateCanvasResolution(); }
  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct MoneyChangeCommand {
    bool isPositive = true;
    Vec2 startPosition{0};
    std::string displayText;
  };

  void Save();
  void UpdateCurrency();
  Ref<SceneObject> Content() const;
  Ref<Label> NextFloatingText();
  std::optional<Vec2> ScreenPlaceOf(const MoneyChangeCommand& command) const;
  void ShowFloatingText(const MoneyChangeCommand& command);

  std::deque<MoneyChangeCommand> _moneyChangeQueue;
  double _lastAnimationTime = 0;
  size_t _currentTextIndex = 0;
  bool moneyKnown_ = false;  // Until it is loaded or set, `money` must not replace the saved amount.
};

}  // namespace Kettlemoor::GamePlay
