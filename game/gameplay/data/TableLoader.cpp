/*
 * Reads the JSON tables into structs and checks them before handing them out. `Load` does this for
 * a table whose members are described in TableJson.h, while the emotes are read by hand because
 * they hold a factory function, a loaded sound and lists that refer to other entries. A table that
 * refers to others is loaded after them, so its rules can look up what it names.
 */
#include "game/gameplay/data/TableLoader.h"

#include "game/gameplay/data/loading/TableJson.h"
#include "game/gameplay/data/loading/TableRules.h"
#include "game/gameplay/emote/EmoteBubble.h"

namespace Kettlemoor::GamePlay {
namespace {

EmojiData ReadEmote(const JsonReader& in) {
  in.RejectUnknownMembers(
      std::to_array<std::string_view>({"emojiType", "category", "emojiName", "emojiTemplate", "iconSprite",
                                       "description", "duration", "cooldown", "canStack", "soundEffect"}));
  EmojiData emote;
  in.ReadMember("emojiType", emote.emojiType);
  in.ReadMember("category", emote.category);
  in.ReadMember("emojiName", emote.emojiName);
  in.ReadMember("iconSprite", emote.iconSprite);
  in.ReadMember("description", emote.description);
  in.ReadMember("duration", emote.duration);
  in.ReadMember("cooldown", emote.cooldown);
  in.ReadMember("canStack", emote.canStack);
  // The factory captures copies of the picture and duration, so `duration` must have been read by
  // now; otherwise the bubble would keep the default.
  if (const auto bubble = in.Member("emojiTemplate")) {
    emote.emojiTemplate = [picture = bubble->As<Sprite>(), duration = emote.duration] {
      return MakeEmoteBubble(picture, duration);
    };
  }
  if (const auto sound = in.Member("soundEffect")) {
    emote.soundEffect = AudioClip::Load(sound->As<std::string>());
    // Failing on the member's own reader ties the error to the sound's name.
    if (!emote.soundEffect) sound->Fail("there is no such sound");
  }
  return emote;
}

// The category lists name their emotes by type.
EmojiDatabase ReadEmotes(const JsonReader& in) {
  EmojiDatabase emotes;
  // This list must be filled first, because the categories below are resolved by looking their
  // types up in it.
  if (const auto all = in.Member("allEmojis")) {
    for (const JsonReader& emote : all->Elements()) emotes.allEmojis.push_back(ReadEmote(emote));
  }
  const std::pair<const char*, std::vector<EmojiData>&> categories[] = {
      {"joyEmojis", emotes.joyEmojis},         {"angerEmojis", emotes.angerEmojis},
      {"sadnessEmojis", emotes.sadnessEmojis}, {"fearSurpriseEmojis", emotes.fearSurpriseEmojis},
      {"tiredEmojis", emotes.tiredEmojis},     {"miscEmojis", emotes.miscEmojis}};
  for (const auto& [name, list] : categories) {
    const std::optional<JsonReader> types = in.Member(name);
    if (!types) continue;
    for (const JsonReader& type : types->Elements()) {
      const EmojiData* emote = emotes.GetEmojiData(type.As<EmojiType>());
      if (!emote) type.Fail("allEmojis has no such emote");
      // The category gets a copy of the emote, so the two entries are separate from here on.
      list.push_back(*emote);
    }
  }
  return emotes;
}

// Reads a table and checks it against its own rules and the tables it refers to.
template <class Table, class... Others>
void Load(std::string_view path, Table& table, const Others&... others) {
  // The rules run inside the visit, so a broken rule surfaces in the same place as a reading
  // error.
  JsonReader::VisitAsset(path, [&](const JsonReader& in) {
    in.Read(table);
    TableRules::Check(table, others...);
  });
}

}  // namespace

GameTables LoadGameTables() {
  GameTables tables;
  Load("tables/characters.json", tables.characterDatas);
  Load("tables/creatures.json", tables.mogwickDatas);
  // The rarity lists are not read from the file, so without this step random draws would find
  // nothing. The rules checked just before do not use them.
  tables.mogwickDatas.CategorizeByRarity();
  Load("tables/pets.json", tables.petDatas);
  // The map is loaded here only to check the slot counts against the base layout. It is a
  // temporary that lives until the call ends and is not kept in the tables.
  Load("tables/base_levels.json", tables.baseDatas, tables.mogwickDatas, LoadMapData());
  Load("tables/opponent_stock.json", tables.botBaseDatas, tables.baseDatas);
  Load("tables/opponent_actions.json", tables.botActionDatas, tables.baseDatas);
  Load("tables/opponents.json", tables.aiPlayersData, tables.characterDatas);
  Load("tables/boosters.json", tables.boosterItemData);
  Load("tables/shop.json", tables.shopItemData);
  return tables;
}

EmojiDatabase LoadEmojiDatabase() {
  EmojiDatabase emotes;
  JsonReader::VisitAsset("tables/emotes.json", [&](const JsonReader& in) {
    emotes = ReadEmotes(in);
    TableRules::Check(emotes);
  });
  return emotes;
}

MapData LoadMapData() {
  MapData map;
  Load("tables/map.json", map);
  return map;
}

}  // namespace Kettlemoor::GamePlay
