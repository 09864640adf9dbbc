#pragma once

#include "engine/core/Json.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonAsset.h"

// Lets tables name pictures and skeletons. Reading fails when the file does not exist.
namespace Engine {

inline void ReadCustomJson(const JsonReader& in, Sprite& sprite) {
  const auto name = in.As<std::string>();
  if (!Sprite::Exists(name)) in.Fail("there is no sprite \"" + name + '"');
  sprite = name;
}

inline void ReadCustomJson(const JsonReader& in, SkeletonAsset& skeleton) {
  const auto name = in.As<std::string>();
  if (!SkeletonAsset::Exists(name)) in.Fail("there is no skeleton \"" + name + '"');
  skeleton = name;
}

}  // namespace Engine
