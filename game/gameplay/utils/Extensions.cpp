/*
 * Turns rarities, types and hex strings into the colours and skin names used for display, each
 * with a fallback for values it does not recognise.
 */
#include "game/gameplay/utils/Extensions.h"

#include <array>

#include "engine/platform/Log.h"
#include "game/gameplay/data/GameConstants.h"

namespace Kettlemoor::GamePlay::Extensions {

Color GetRarityColor(MogwickRarity rarity) {
  static constexpr std::array<Color, 6> COLORS{
      {{0.7f, 0.7f, 0.7f}, {0.3f, 0.8f, 0.3f}, {0.6f, 0.4f, 1}, {1, 0.65f, 0}, {1, 0.2f, 0.8f}, {1, 0.95f, 0.2f}}};
  // The table follows the numeric order of the enum. A negative value becomes a huge unsigned one,
  // so the single bound check catches both ends.
  const auto index = static_cast<size_t>(rarity);
  return index < COLORS.size() ? COLORS[index] : Colors::White;
}

std::string GetMogwickTypeSkin(MogwickType type) {
  if (type == MogwickType::Diamond) return GameConstants::Skins::DIAMOND;
  return type == MogwickType::Gold ? GameConstants::Skins::GOLD : GameConstants::Skins::NORMAL;
}

Color HexToColor(std::string_view hex) {
  std::string digits(hex);
  // Every "#" is removed and one put back, so "FF0000" and "#FF0000" parse alike.
  std::erase(digits, '#');
  if (const std::optional<Color> color = Color::Parse('#' + digits)) return *color;
  Log::Warning("Failed to parse hex color: {}, using white as fallback", digits);
  return Colors::White;
}

}  // namespace Kettlemoor::GamePlay::Extensions
