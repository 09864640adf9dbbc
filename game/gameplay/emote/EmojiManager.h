#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "game/gameplay/data/EmojiDatabase.h"

namespace Kettlemoor::GamePlay {

// Shows emote bubbles for their duration, and keeps the idle ones for reuse.
class EmojiManager : public Component {
 public:
  static Ref<EmojiManager> Instance();  // Empty while the scene has none.

  // Each gives the bubble, or none when the table has nothing to show.
  Ref<SceneObject> ShowEmoji(EmojiType type, Vec2 position);
  Ref<SceneObject> ShowEmojiOnPlayer(EmojiType type, Ref<SceneObject> player);
  Ref<SceneObject> ShowRandomEmojiFromCategory(EmojiCategory category, Vec2 position);
  Ref<SceneObject> ShowRandomEmoji(Vec2 position);
  bool IsEmojiAvailable(EmojiType type) const { return emojiDatabase && emojiDatabase->HasEmoji(type); }

  // Bubbles are reused, so whoever keeps one keeps this number too. It is 0 for a bubble that is not shown.
  int ShowingOf(Ref<SceneObject> bubble) const;
  void HideEmoji(Ref<SceneObject> bubble);  // Nothing for one that is not shown.
  void HideAllEmojis();

  std::shared_ptr<const EmojiDatabase> emojiDatabase;
  float defaultSpawnHeight = 2;
  bool usePooling = true;
  int poolSize = 10;

 protected:
  void OnCreate() override;

 private:
  struct Showing {
    Ref<SceneObject> bubble;
    EmojiType type;
    int number;
    RoutineHandle timer;
  };

  bool IsPooled(EmojiType type) const { return usePooling && emojiPools.contains(type); }
  Ref<SceneObject> TakeBubble(const EmojiData& emoji);
  void PutAway(Ref<SceneObject> bubble, EmojiType type);
  Routine HideAfter(Ref<SceneObject> bubble, float seconds);

  std::map<EmojiType, std::deque<Ref<SceneObject>>> emojiPools;
  std::vector<Showing> activeEmojis;
  int showings_ = 0;
};

Ref<SceneObject> MakeEmojiManager();  // With the shipped emotes.

}  // namespace Kettlemoor::GamePlay
