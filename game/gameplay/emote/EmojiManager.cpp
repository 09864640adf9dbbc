/*
 * Turns an emote type into a bubble in the scene and takes it away again when its time is up. The
 * random and on-player calls end in ShowEmoji, which takes a bubble, places it, switches it on and
 * records it in activeEmojis with a timer. When the timer ends, or on an earlier call, HideEmoji
 * drops that record and gives the bubble to PutAway, which queues it in emojiPools or destroys it.
 */
#include "game/gameplay/emote/EmojiManager.h"

#include "engine/audio/Audio.h"
#include "engine/platform/Log.h"
#include "game/gameplay/data/TableLoader.h"
#include "sdk/core/SingletonComponent.h"

namespace Kettlemoor::GamePlay {
namespace {

Ref<EmojiManager>& LiveManager() { return PerRun<Ref<EmojiManager>>(); }

}  // namespace

Ref<EmojiManager> EmojiManager::Instance() { return LiveManager(); }

void EmojiManager::OnCreate() {
  // A second manager discards itself before it touches the shared reference, so Instance() keeps
  // giving the first one.
  if (LiveManager()) return DiscardDuplicate(Self());
  LiveManager() = this;
  if (!emojiDatabase) return Log::Error("EmojiDatabase is not assigned to EmojiManager!");
  if (!usePooling) return;
  for (const EmojiData& emoji : emojiDatabase->GetAllEmojis()) {
    // The entry must exist before PutAway runs, because a type without one counts as not pooled
    // and its bubble would be destroyed.
    emojiPools[emoji.emojiType] = {};
    for (int i = 0; i < poolSize; ++i) PutAway(emoji.emojiTemplate.Instantiate(GetObject()), emoji.emojiType);
  }
}

Ref<SceneObject> EmojiManager::ShowEmoji(EmojiType type, Vec2 position) {
  if (!emojiDatabase) return nullptr;
  const EmojiData* emoji = emojiDatabase->GetEmojiData(type);
  if (!emoji) {
    Log::Warning("Emoji {} not found or its template is missing!", ToText(type));
    return nullptr;
  }
  const Ref<SceneObject> bubble = TakeBubble(*emoji);
  bubble->SetPosition(position + Vec2{0, defaultSpawnHeight});
  bubble->SetActive(true);
  // Numbers start at 1, which leaves 0 free for ShowingOf to mean "not shown".
  activeEmojis.push_back({bubble, type, ++showings_, RunRoutine(HideAfter(bubble, emoji->duration))});
  if (emoji->soundEffect) Audio::PlayClipAtPoint(emoji->soundEffect, bubble->Position());
  return bubble;
}

Ref<SceneObject> EmojiManager::ShowEmojiOnPlayer(EmojiType type, Ref<SceneObject> player) {
  if (player) return ShowEmoji(type, player->Position());
  Log::Warning("Player transform is null!");
  return nullptr;
}

Ref<SceneObject> EmojiManager::ShowRandomEmojiFromCategory(EmojiCategory category, Vec2 position) {
  if (!emojiDatabase) return nullptr;
  if (const auto* emoji = emojiDatabase->GetRandomEmojiFromCategory(category))
    return ShowEmoji(emoji->emojiType, position);
  Log::Warning("No emoji found in category {}!", ToText(category));
  return nullptr;
}

Ref<SceneObject> EmojiManager::ShowRandomEmoji(Vec2 position) {
  if (!emojiDatabase) return nullptr;
  if (const auto* emoji = emojiDatabase->GetRandomEmoji()) return ShowEmoji(emoji->emojiType, position);
  Log::Warning("No emoji available!");
  return nullptr;
}

int EmojiManager::ShowingOf(Ref<SceneObject> bubble) const {
  const auto showing = std::ranges::find(activeEmojis, bubble, &Showing::bubble);
  return showing == activeEmojis.end() ? 0 : showing->number;
}

Routine EmojiManager::HideAfter(Ref<SceneObject> bubble, float seconds) {
  co_await Seconds{seconds};
  HideEmoji(bubble);
}

void EmojiManager::HideEmoji(Ref<SceneObject> bubble) {
  const auto showing = std::ranges::find(activeEmojis, bubble, &Showing::bubble);
  if (showing == activeEmojis.end()) return;
  const EmojiType type = showing->type;
  // Without this, a bubble hidden early could be reused and then cut short by the timer of its
  // former showing.
  showing->timer.Stop();
  activeEmojis.erase(showing);
  if (bubble) PutAway(bubble, type);
}

void EmojiManager::HideAllEmojis() {
  while (!activeEmojis.empty()) HideEmoji(activeEmojis.back().bubble);
}

// Takes the bubble that has been idle longest. With a pool of 2, a third bubble shown at once is
// created here, and the queue holds three once they are put away.
Ref<SceneObject> EmojiManager::TakeBubble(const EmojiData& emoji) {
  if (!IsPooled(emoji.emojiType)) return emoji.emojiTemplate.Instantiate();
  auto& idle = emojiPools[emoji.emojiType];
  std::erase_if(idle, [](const auto& bubble) { return !bubble; });  // Some went down with their character.
  if (idle.empty()) return emoji.emojiTemplate.Instantiate(GetObject());
  const Ref<SceneObject> oldest = idle.front();
  idle.pop_front();
  return oldest;
}

void EmojiManager::PutAway(Ref<SceneObject> bubble, EmojiType type) {
  if (!IsPooled(type)) return Destroy(bubble);
  bubble->SetActive(false);
  // Whoever showed the bubble may have hung it on a character and scaled it, so both are reset
  // before it is reused.
  bubble->SetParent(GetObject());
  bubble->SetLocalScale(1);
  emojiPools[type].push_back(bubble);
}

Ref<SceneObject> MakeEmojiManager() {
  Ref<SceneObject> root;
  Assemble([&] {
    root = SceneObject::Create("EmojiManager");
    const auto manager = root->Add<EmojiManager>();
    // OnCreate reads the database and the pool size, so both have to be set before it runs.
    manager->emojiDatabase = std::make_shared<EmojiDatabase>(LoadEmojiDatabase());
    manager->poolSize = 2;  // Eight characters seldom feel the same at once, and a queue grows when they do.
  });
  return root;
}

}  // namespace Kettlemoor::GamePlay
