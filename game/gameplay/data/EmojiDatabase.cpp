/*
 * Answers queries about the emotes by scanning plain lists, with no index to keep up to date.
 * Lookups and random picks over `allEmojis` skip invalid entries, while category queries pick one
 * of the six separate lists and use it whole. A search that finds nothing gives null or an empty
 * result.
 */
#include "game/gameplay/data/EmojiDatabase.h"

#include <algorithm>

#include "engine/platform/Random.h"

namespace Kettlemoor::GamePlay {

// In `category(category)` the outer name is the member, the inner the parameter. Fields not listed
// keep their defaults.
EmojiData::EmojiData(EmojiType type, EmojiCategory category, std::string name, Template bubble)
    : emojiType(type), category(category), emojiName(std::move(name)), emojiTemplate(std::move(bubble)) {}

const EmojiData* EmojiDatabase::GetEmojiData(EmojiType emojiType) const {
  // With duplicates, the first valid entry wins.
  for (const EmojiData& emoji : allEmojis) {
    if (emoji.IsValid() && emoji.emojiType == emojiType) return &emoji;
  }
  return nullptr;
}

Template EmojiDatabase::GetEmojiTemplate(EmojiType emojiType) const {
  const EmojiData* emoji = GetEmojiData(emojiType);
  return emoji ? emoji->emojiTemplate : Template{};
}

std::vector<EmojiData> EmojiDatabase::GetAllEmojis() const {
  std::vector<EmojiData> valid;
  std::ranges::copy_if(allEmojis, std::back_inserter(valid), &EmojiData::IsValid);
  return valid;
}

const EmojiData* EmojiDatabase::GetRandomEmoji() const {
  // Collects pointers, not copies, so that the result points into `allEmojis` and outlives this
  // list.
  std::vector<const EmojiData*> valid;
  for (const EmojiData& emoji : allEmojis) {
    if (emoji.IsValid()) valid.push_back(&emoji);
  }
  return valid.empty() ? nullptr : Random::Pick(valid);
}

const std::vector<EmojiData>& EmojiDatabase::GetEmojisByCategory(EmojiCategory category) const {
  // Static, because the function returns a reference and a local would be gone by then.
  static const std::vector<EmojiData> none;
  switch (category) {
    case EmojiCategory::Joy:
      return joyEmojis;
    case EmojiCategory::Anger:
      return angerEmojis;
    case EmojiCategory::Sadness:
      return sadnessEmojis;
    case EmojiCategory::FearAndSurprise:
      return fearSurpriseEmojis;
    case EmojiCategory::Tired:
      return tiredEmojis;
    case EmojiCategory::Miscellaneous:
      return miscEmojis;
    default:
      return none;
  }
}

int EmojiDatabase::GetEmojiCountByCategory(EmojiCategory category) const {
  return static_cast<int>(GetEmojisByCategory(category).size());
}

const EmojiData* EmojiDatabase::GetRandomEmojiFromCategory(EmojiCategory category) const {
  const std::vector<EmojiData>& emojis = GetEmojisByCategory(category);
  // The address is that of an element in the member list.
  return emojis.empty() ? nullptr : &Random::Pick(emojis);
}

}  // namespace Kettlemoor::GamePlay
