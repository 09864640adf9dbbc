/*
 * Writes the labels of a creature from its data and puts them where they can be read. UpdateLabels
 * fills in the texts and colours, fits the plate and then calls PlaceLabels, which can also run
 * alone. Colours and heights come from tables: those for variant and rarity are indexed by the
 * enum value, those for price and income are searched by amount. Labels and other parts that a
 * creature lacks are skipped.
 */
#include "game/gameplay/mogwick/MogwickEntity.h"

#include <span>

#include "engine/core/Text.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/WorldLabel.h"
#include "engine/render/WorldLabelRow.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/data/GameConstants.h"
#include "game/gameplay/mogwick/NamePlate.h"
#include "game/gameplay/session/CurrencyManager.h"
#include "game/gameplay/utils/Extensions.h"

namespace Kettlemoor::GamePlay {
namespace {

namespace Hex = GameConstants::Colors;
namespace Currency = GameConstants::Currency;

struct VariantLook {
  const char* text;
  const char* color;
};
// Indexed by the value of MogwickType, so the order here has to follow that enum, and a new type
// needs an entry.
constexpr VariantLook VARIANT_LOOKS[] = {
    {"Normal", Hex::WHITE}, {"🏆GOLD🏆", Hex::GOLD}, {"💎DIAMOND💎", Hex::DIAMOND}};

struct RarityLook {
  const char* color;
  float height;  // Of such a creature: rarer ones are drawn larger.
};
// Indexed by the value of the rarity, for the colour and for the height of the labels, so it must
// keep the order of that enum.
constexpr RarityLook RARITY_LOOKS[] = {{Hex::WHITE, 1.45f}, {Hex::CYAN, 1.65f}, {Hex::PURPLE, 1.9f},
                                       {Hex::GOLD, 2.15f},  {Hex::RED, 2.35f},  {Hex::PINK, 2.6f}};

// The rows of a base stand too close for labels overhead, so there they lie on the floor above the pad. A wide plate
// moves towards the aisle, but not past its middle.
constexpr Vec2 BESIDE_IN_BASE{1.8f, 0.52f};
constexpr float CREATURE_ROOM = 1.1f;
constexpr float AISLE_ROOM = 0.04f;

struct ColorBand {
  float from;
  Color color;
};
// ColorOf takes the first band that the amount reaches, so thresholds must run from highest to
// lowest. The final 0 catches the small amounts.
constexpr ColorBand PRICE_COLORS[] = {{Currency::PRICE_THRESHOLD_1M, {1, 0.2f, 0.2f}},
                                      {Currency::PRICE_THRESHOLD_100K, {1, 0.5f, 0}},
                                      {Currency::PRICE_THRESHOLD_10K, {1, 0.8f, 0}},
                                      {Currency::PRICE_THRESHOLD_1K, {0.4f, 0.9f, 0.4f}},
                                      {0, {0.7f, 0.9f, 0.7f}}};
constexpr ColorBand INCOME_COLORS[] = {{Currency::INCOME_THRESHOLD_10K, {1, 0.95f, 0.2f}},
                                       {Currency::INCOME_THRESHOLD_1K, {1, 0.8f, 0.3f}},
                                       {Currency::INCOME_THRESHOLD_100, {1, 0.9f, 0.5f}},
                                       {Currency::INCOME_THRESHOLD_10, {0.9f, 0.9f, 0.6f}},
                                       {0, {0.8f, 0.8f, 0.8f}}};

Color ColorOf(float amount, std::span<const ColorBand> highestFirst) {
  for (const ColorBand& band : highestFirst) {
    if (amount >= band.from) return band.color;
  }
  // Reached by an amount below the last threshold, such as a negative one, which gets the lowest
  // band's colour.
  return highestFirst.back().color;
}

std::string ShortMoney(float amount) {
  constexpr float TRILLION = 1e12f;
  const std::string number =
      amount >= TRILLION ? Fixed(amount / TRILLION, 1) + "T" : CurrencyManager::FormatMoney(amount);
  return Currency::CURRENCY_SYMBOL + number;
}

void Write(const Ref<WorldLabel>& label, std::string text, Color color) {
  if (!label) return;
  label->SetText(std::move(text));
  label->SetColor(color);
}

}  // namespace

void MogwickEntity::UpdateLabels() {
  const VariantLook& variant = VARIANT_LOOKS[static_cast<int>(data.type)];
  const Color variantColor = Extensions::HexToColor(variant.color);
  const Color rarityColor = Extensions::HexToColor(RARITY_LOOKS[static_cast<int>(data.rarity)].color);
  const auto price = static_cast<float>(data.baseCost);
  const auto income = static_cast<float>(data.moneyPerSecond);

  Write(typeText, variant.text, variantColor);
  Write(nameText, data.mogwickName, variantColor);
  // Just the first letter is shown, so a rarity whose text starts with C reads (C).
  Write(rarityText, "(" + ToText(data.rarity).substr(0, 1) + ")", rarityColor);
  Write(priceText, ShortMoney(price), ColorOf(price, PRICE_COLORS));
  Write(incomeText, ShortMoney(income) + Currency::PER_SECOND_SUFFIX, ColorOf(income, INCOME_COLORS));
  if (nameContainer) nameContainer->Rebuild();

  const bool precious = data.type != MogwickType::Normal;
  if (typeText) typeText->SetEnabled(precious);
  if (labelRoot) labelRoot->Get<NamePlate>()->Fit(rarityColor);
  // Comes after Fit, since the place in a base depends on the width of the plate.
  PlaceLabels();
  if (fxBlingObj) fxBlingObj->SetActive(precious);
  if (fxBling && precious) fxBling->SetStartColor(variantColor);
}

void MogwickEntity::PlaceLabels() {
  if (!labelRoot) return;
  const Ref<NamePlate> plate = labelRoot->Get<NamePlate>();
  // Both are needed for the floor layout: the InBase state and a base among the parents. A
  // creature still walking to its base keeps its labels overhead.
  const Ref<PlayerBase> base = currentState == MogwickEntityState::InBase ? GetInParent<PlayerBase>() : nullptr;
  plate->SetLayer(base ? SortingLayer::Floor : SortingLayer::Actors);
  if (!base) return labelRoot->SetLocalPosition({0, RARITY_LOOKS[static_cast<int>(data.rarity)].height});

  // The sign tells on which side of the creature the middle of the base lies, and the size how far
  // away it is.
  const float toAisle = base->Position().x - Position().x;
  const float half = plate->Width() / 2;
  // Take a middle 3 away. A plate 1 wide has half = 0.5 and wants max(1.8, 1.6) = 1.8, which is
  // below the limit of 2.46. A plate 2 wide wants 2.1 but is held at 3 - 0.04 - 1 = 1.96, so its
  // edge stops 0.04 short of the middle.
  const float aside = std::min(std::max(BESIDE_IN_BASE.x, CREATURE_ROOM + half), std::abs(toAisle) - AISLE_ROOM - half);
  // The offset takes the sign of toAisle, so with the middle to the left, 1.96 becomes -1.96.
  labelRoot->SetLocalPosition({std::copysign(aside, toAisle), BESIDE_IN_BASE.y});
}

}  // namespace Kettlemoor::GamePlay
