#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

namespace Engine {

struct BonePose {
  Vec2 position{0};
  float rotation = 0;
  Vec2 scale{1};
};

struct SlotPose {
  std::string attachment;  // Empty shows nothing.
  Color color;
};

// Which sprite each attachment of each slot is.
struct Skin {
  // A later skin's attachments replace an earlier one's.
  void Add(const Skin& other);
  const Sprite* Find(const std::string& slot, const std::string& attachment) const;

  std::string name;
  std::map<std::string, std::map<std::string, Sprite>> attachments;
};

enum class KeyCurve { Smooth, Linear, In, Out, Step };

template <class T>
struct Keyframe {
  float time = 0;
  T value{};
  KeyCurve curve = KeyCurve::Smooth;
};

struct SkeletonAnimation {
  struct BoneKeys {
    size_t bone = 0;
    std::vector<Keyframe<Vec2>> translate;
    std::vector<Keyframe<float>> rotate;
    std::vector<Keyframe<Vec2>> scale;
  };
  struct SlotKeys {
    size_t slot = 0;
    std::vector<Keyframe<std::string>> attachment;
    std::vector<Keyframe<Color>> color;
  };

  std::string name;
  float duration = 0;
  std::vector<BoneKeys> bones;
  std::vector<SlotKeys> slots;
  std::vector<Keyframe<std::string>> events;
};

// What a skeleton file holds, shared by everything that shows it.
struct SkeletonData {
  struct Bone {
    std::string name;
    std::optional<size_t> parent;  // Always an earlier bone.
    BonePose setup;
  };
  struct Slot {
    std::string name;
    size_t bone = 0;
    SlotPose setup;
    bool outlined = true;
  };

  static SkeletonData Parse(std::string_view json);  // Throws on malformed text.

  std::optional<size_t> FindBone(std::string_view name) const;
  std::optional<size_t> FindSlot(std::string_view name) const;
  const Skin* FindSkin(std::string_view name) const;
  const SkeletonAnimation* FindAnimation(std::string_view name) const;

  std::vector<Bone> bones;
  std::vector<Slot> slots;
  std::vector<Skin> skins;
  std::vector<SkeletonAnimation> animations;
};

}  // namespace Engine
