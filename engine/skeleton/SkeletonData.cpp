/*
 * Parses a skeleton's JSON text into bones, slots, skins and animations, and looks them up by
 * name. Parse fills the lists in an order that matters: slots refer to bones, and animations to
 * both, and these names become indices as they are read. An unknown reference, a missing required
 * member or keys out of order throw, so the caller gets complete data or none.
 */
#include "engine/skeleton/SkeletonData.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Engine {
namespace {

using Node = nlohmann::json;

template <class T>
std::optional<size_t> IndexByName(const std::vector<T>& items, std::string_view name) {
  // A linear search, in which the first of several equal names wins.
  const auto found = std::ranges::find(items, name, &T::name);
  return found == items.end() ? std::nullopt : std::optional<size_t>(found - items.begin());
}

// Unwraps the result of a lookup, or throws with the name as JSON text, as in: unknown bone "arm".
template <class T>
T Required(std::optional<T> value, const std::string& kind, const Node& name) {
  if (!value) throw std::runtime_error("unknown " + kind + " " + name.dump());
  return *value;
}

const Node& Optional(const Node& object, const char* member) {
  // A static null, so that a reference can be returned for a missing member. Looping over a null
  // node gives nothing, so callers read a missing list as an empty one.
  static const Node none;
  return object.contains(member) ? object[member] : none;
}

std::string ReadName(const Node& name) { return name.is_null() ? "" : name.get<std::string>(); }
Color ReadColor(const Node& text) { return Required(Color::Parse(text.get<std::string>()), "colour", text); }

KeyCurve ReadCurve(const Node& name) {
  static const std::map<std::string, KeyCurve> curves{{"smooth", KeyCurve::Smooth},
                                                      {"linear", KeyCurve::Linear},
                                                      {"in", KeyCurve::In},
                                                      {"out", KeyCurve::Out},
                                                      {"step", KeyCurve::Step}};
  const auto found = curves.find(name.get<std::string>());
  return Required(found == curves.end() ? std::nullopt : std::optional(found->second), "curve", name);
}

// Each reads a key's value and gives the number of entries that it took.
size_t ReadValue(const Node& key, float& value) {
  value = key.at(1);
  return 1;
}
size_t ReadValue(const Node& key, Vec2& value) {
  value = {key.at(1).get<float>(), key.at(2).get<float>()};
  return 2;
}
size_t ReadValue(const Node& key, Color& value) {
  value = ReadColor(key.at(1));
  return 1;
}
size_t ReadValue(const Node& key, std::string& value) {
  value = ReadName(key.at(1));
  return 1;
}

// A key is an array of its time, its value and perhaps a curve. The curve's place depends on what
// ReadValue took: in [0.5, 10, 20, "in"] a Vec2 takes 2 entries, so the curve is at 1 + 2 = 3.
// Without one the key stays Smooth.
template <class T>
void ReadKeys(const Node& owner, const char* member, std::vector<Keyframe<T>>& keys) {
  for (const Node& source : Optional(owner, member)) {
    Keyframe<T>& key = keys.emplace_back(Keyframe<T>{.time = source.at(0)});
    const size_t curveAt = 1 + ReadValue(source, key.value);
    if (source.size() > curveAt) key.curve = ReadCurve(source[curveAt]);
  }
  // Keys may share a time, as only a step backwards fails: 0, 0.5, 0.5 passes and 0.5, 0.2 throws.
  if (!std::ranges::is_sorted(keys, {}, &Keyframe<T>::time)) {
    throw std::runtime_error(std::string("the keys of \"") + member + "\" are out of order");
  }
}

SkeletonData::Bone ReadBone(const Node& source, const SkeletonData& data) {
  SkeletonData::Bone bone{.name = source.at("name")};
  if (const Node& parent = Optional(source, "parent"); !parent.is_null()) {
    // The data holds only the bones read so far, so a parent must be listed before its children,
    // and a bone can't be its own parent. Skeleton::Pose relies on this order.
    bone.parent = Required(data.FindBone(ReadName(parent)), "bone", parent);
  }
  bone.setup = {{source.value("x", 0.0f), source.value("y", 0.0f)},
                source.value("rotation", 0.0f),
                {source.value("scaleX", 1.0f), source.value("scaleY", 1.0f)}};
  return bone;
}

SkeletonData::Slot ReadSlot(const Node& source, const SkeletonData& data) {
  // The name and a known bone are required. The rest may be missing, which gives an empty
  // attachment, the default colour and an outline.
  return {source.at("name"),
          Required(data.FindBone(ReadName(source.at("bone"))), "bone", source.at("bone")),
          {ReadName(Optional(source, "attachment")), source.contains("color") ? ReadColor(source["color"]) : Color{}},
          source.value("outline", true)};
}

Skin ReadSkin(const Node& source) {
  Skin skin{.name = source.at("name")};
  for (const auto& [slot, attachments] : Optional(source, "attachments").items()) {
    // A null sprite still makes an entry, with an empty name. Skeleton::FindSprite then finds that
    // entry and does not turn to the default skin.
    for (const auto& [name, sprite] : attachments.items()) skin.attachments[slot][name] = ReadName(sprite);
  }
  return skin;
}

SkeletonAnimation ReadAnimation(const Node& source, const SkeletonData& data) {
  SkeletonAnimation animation{.name = source.at("name"), .duration = source.at("duration")};
  for (const auto& [name, tracks] : Optional(source, "bones").items()) {
    // The keys hold the bone's index, which fits only the data that it was looked up in.
    auto& keys = animation.bones.emplace_back(Required(data.FindBone(name), "bone", name));
    ReadKeys(tracks, "translate", keys.translate);
    ReadKeys(tracks, "rotate", keys.rotate);
    ReadKeys(tracks, "scale", keys.scale);
  }
  for (const auto& [name, tracks] : Optional(source, "slots").items()) {
    auto& keys = animation.slots.emplace_back(Required(data.FindSlot(name), "slot", name));
    ReadKeys(tracks, "attachment", keys.attachment);
    ReadKeys(tracks, "color", keys.color);
  }
  ReadKeys(source, "events", animation.events);
  return animation;
}

}  // namespace

void Skin::Add(const Skin& other) {
  for (const auto& [slot, sprites] : other.attachments) {
    // Entries are replaced one by one, so attachments that the other skin lacks stay.
    for (const auto& [attachment, sprite] : sprites) attachments[slot][attachment] = sprite;
  }
}

// Gives null when either the slot or the attachment is unknown. The pointer leads into the map, so
// it lasts only as long as that entry.
const Sprite* Skin::Find(const std::string& slot, const std::string& attachment) const {
  const auto sprites = attachments.find(slot);
  if (sprites == attachments.end()) return nullptr;
  const auto found = sprites->second.find(attachment);
  return found == sprites->second.end() ? nullptr : &found->second;
}

SkeletonData SkeletonData::Parse(std::string_view json) {
  const Node root = Node::parse(json);
  SkeletonData data;
  // ReadBone returns before push_back grows the list that it searches.
  for (const Node& bone : root.at("bones")) data.bones.push_back(ReadBone(bone, data));
  for (const Node& slot : Optional(root, "slots")) data.slots.push_back(ReadSlot(slot, data));
  for (const Node& skin : Optional(root, "skins")) data.skins.push_back(ReadSkin(skin));
  for (const Node& animation : Optional(root, "animations")) data.animations.push_back(ReadAnimation(animation, data));
  return data;
}

std::optional<size_t> SkeletonData::FindBone(std::string_view name) const { return IndexByName(bones, name); }
std::optional<size_t> SkeletonData::FindSlot(std::string_view name) const { return IndexByName(slots, name); }

// The pointer leads into the vector, so it must not outlive this data or a change to the list.
const Skin* SkeletonData::FindSkin(std::string_view name) const {
  const auto index = IndexByName(skins, name);
  return index ? &skins[*index] : nullptr;
}

const SkeletonAnimation* SkeletonData::FindAnimation(std::string_view name) const {
  const auto index = IndexByName(animations, name);
  return index ? &animations[*index] : nullptr;
}

}  // namespace Engine
