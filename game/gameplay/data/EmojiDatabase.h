/*
 * Declares an emote's record and the database that serves emotes by type, by category or at
 * random. The pointers and references it returns lead into its own lists, so they last only while
 * the database lives and its lists aren't changed. `GetAllEmojis` is the exception and returns
 * copies.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "game/Game.h"
#include "game/gameplay/data/EmojiType.h"

namespace Kettlemoor::GamePlay {

struct EmojiData {
  EmojiData() = default;
  EmojiData(EmojiType type, EmojiCategory category, std::string name, Template bubble);

  // Needs both a type and a template, so a default record is invalid.
  bool IsValid() const { return emojiType != EmojiType::None && emojiTemplate; }

  EmojiType emojiType = EmojiType::None;
  EmojiCategory category = EmojiCategory::None;
  std::string emojiName;
  Template emojiTemplate;
  Sprite iconSprite;
  std::string description;
  float duration = 2;  // Seconds.
  float cooldown = 5;
  bool canStack = false;
  ClipRef soundEffect;
};

// The emotes. Queries over `allEmojis` see only its valid entries; the category lists are taken as they stand.
struct EmojiDatabase {
  // Null when no valid entry has this type, which includes `None`.
  const EmojiData* GetEmojiData(EmojiType emojiType) const;
  Template GetEmojiTemplate(EmojiType emojiType) const;
  bool HasEmoji(EmojiType emojiType) const { return GetEmojiData(emojiType) != nullptr; }
  std::vector<EmojiData> GetAllEmojis() const;
  const EmojiData* GetRandomEmoji() const;

  const std::vector<EmojiData>& GetEmojisByCategory(EmojiCategory category) const;
  int GetEmojiCountByCategory(EmojiCategory category) const;
  const EmojiData* GetRandomEmojiFromCategory(EmojiCategory category) const;

  std::vector<EmojiData> allEmojis;
  // These hold their own copies: editing an entry in `allEmojis` doesn't change its twin here.
  std::vector<EmojiData> joyEmojis, angerEmojis, sadnessEmojis, fearSurpriseEmojis, tiredEmojis, miscEmojis;
};

}  // namespace Kettlemoor::GamePlay
