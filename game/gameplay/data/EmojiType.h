/*
 * Names the emotes and their categories, with the names also made available to reflection. The two
 * enums aren't linked here; an `EmojiData` record pairs a type with a category.
 */
#pragma once

#include <boost/describe/enum.hpp>

#include "game/Game.h"

namespace Kettlemoor::GamePlay {

enum class EmojiCategory { None, Joy, Anger, Sadness, FearAndSurprise, Tired, Miscellaneous };
BOOST_DESCRIBE_ENUM(EmojiCategory, None, Joy, Anger, Sadness, FearAndSurprise, Tired, Miscellaneous)

enum class EmojiType {
  // Marks an unset type; a record holding it counts as invalid.
  None,
  Cool,
  EvilLaugh,
  Happy,
  Kiss,
  LaughCry,
  LaughSweatdrop,
  Smile,
  Starstruck,
  UwU,
  Angry,
  Angry2,
  Mad,
  Sinister,
  Cry,
  Disappointed,
  Expressionless,
  Pleading,
  Sad,
  TearyEyes,
  ClenchTeeth,
  Nervous,
  Scared,
  Dead,
  DeadTired,
  Injured,
  Sleep,
  Yawn,
  Heart,
  Poop,
  ThumbsDown,
  ThumbsUp
};
// Keep in step with the enum: an emote missing here has no reflected name.
BOOST_DESCRIBE_ENUM(EmojiType, None, Cool, EvilLaugh, Happy, Kiss, LaughCry, LaughSweatdrop, Smile, Starstruck, UwU,
                    Angry, Angry2, Mad, Sinister, Cry, Disappointed, Expressionless, Pleading, Sad, TearyEyes,
                    ClenchTeeth, Nervous, Scared, Dead, DeadTired, Injured, Sleep, Yawn, Heart, Poop, ThumbsDown,
                    ThumbsUp)

}  // namespace Kettlemoor::GamePlay
