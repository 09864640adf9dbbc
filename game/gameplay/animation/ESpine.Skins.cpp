/*
 * Dresses the skeleton by merging parts from several groups into one skin. Each group holds the
 * skin names of one type, and its active ids are positions in that list. The methods that change
 * what is worn edit those ids and then call UpdateSkin, which builds the combined skin anew from
 * every group. SetSkin goes round the groups, so the next UpdateSkin replaces what it put on.
 */
#include <boost/mp11/algorithm.hpp>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/gameplay/animation/ESpine.h"

namespace Kettlemoor::GamePlay {

ESpine::Item::Item(Ref<ESpine> owner, TypeSkin type, std::vector<std::string> items)
    : eSpine(std::move(owner)), type(type), items(std::move(items)) {}

void ESpine::Item::ResetID() {
  activeIds.clear();
  ChangeSkin();
}

void ESpine::Item::ChangeSkin() const {
  if (eSpine) eSpine->UpdateSkin();
}

void ESpine::SetSkin(std::string_view skinName, bool resetSlots) {
  EnsureInitialized();
  if (!IsValid() || !GetSkeleton()->SetSkin(skinName)) return;
  // Tells OnCreate that a skin was chosen before it ran, so that it does not cover it with the
  // combined one.
  dressed_ = true;
  if (resetSlots) GetSkeleton()->SetSlotsToSetupPose();
}

void ESpine::Equip(TypeSkin type, int id) {
  for (Item& group : skins) {
    // Max() is the last usable position, so it is itself allowed. An id already worn is not added
    // twice, and a new one joins the others of its group without replacing them.
    if (group.type == type && id >= 0 && id <= group.Max() && std::ranges::count(group.activeIds, id) == 0)
      group.activeIds.push_back(id);
  }
  UpdateSkin();
}

void ESpine::Unequip(TypeSkin type) {
  for (Item& group : skins) {
    if (group.type == type) group.activeIds.clear();
  }
  UpdateSkin();
}

void ESpine::UnequipSkin(TypeSkin type, int id) {
  for (Item& group : skins) {
    if (group.type == type) std::erase(group.activeIds, id);
  }
  UpdateSkin();
}

void ESpine::RemoveAllSkins() {
  for (Item& group : skins) group.activeIds.clear();
  UpdateSkin();
}

void ESpine::RandomSkins() {
  for (Item& group : skins) {
    group.activeIds.clear();
    if (!group.items.empty()) group.activeIds.push_back(Random::Range(0, group.Max() + 1));
  }
  UpdateSkin();
}

std::vector<std::vector<int>> ESpine::GetAllSkins() const {
  std::vector<std::vector<int>> lists;
  for (const Item& group : skins) lists.push_back(group.activeIds);
  return lists;
}

void ESpine::SetSkins(const std::vector<std::vector<int>>& lists) {
  // Lists are matched to groups by position, as GetAllSkins returns them. Surplus lists are
  // ignored, and groups without a list keep what they wear.
  for (size_t i = 0; i < std::min(skins.size(), lists.size()); ++i) skins[i].activeIds = lists[i];
  UpdateSkin();
}

std::vector<int> ESpine::GetSkinIds(TypeSkin type) const {
  const auto group = std::ranges::find(skins, type, &Item::type);
  return group == skins.end() ? std::vector<int>{} : group->activeIds;
}

bool ESpine::HasSkin(std::string_view skinName) const {
  // Searches what the groups offer, worn or not, and accepts part of a name: "hat" would match
  // "hat/red".
  const auto mentionsIt = [&](const std::string& item) { return item.find(skinName) != std::string::npos; };
  return std::ranges::any_of(skins, [&](const Item& group) { return std::ranges::any_of(group.items, mentionsIt); });
}

void ESpine::UpdateSkin() {
  EnsureInitialized();
  if (!IsValid()) return Log::Warning("ESpine: Cannot update skin - component not properly initialized");
  Skeleton& skeleton = *GetSkeleton();
  if (!skeleton.Asset())
    return Log::Warning("ESpine: Cannot update character skin - skeleton or skeleton data is null");

  Skin combined{"character-combined", {}};
  for (const Item& group : skins) {
    for (const int id : group.activeIds) {
      // Ids are checked again because SetSkins stores them unchecked. One that is out of range, or
      // whose name the skeleton data lacks, is left out without stopping the rest.
      const Skin* part = id >= 0 && id <= group.Max() ? skeleton.Data().FindSkin(group.items[id]) : nullptr;
      if (part) combined.Add(*part);
    }
  }
  skeleton.SetComposedSkin(std::move(combined));
  skeleton.SetSlotsToSetupPose();
}

void ESpine::AutoFindSkins() {
  EnsureInitialized();
  // The worn ids go with the groups, and nothing here redraws the character: the current skin
  // stays until the next UpdateSkin.
  skins.clear();
  if (!IsValid()) return;

  std::vector<std::string> remaining;
  for (const Skin& skin : GetSkeleton()->Data().skins) remaining.push_back(skin.name);
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<TypeSkin>>([&](auto type) {
    const std::string folder = std::string(type.name) + '/';
    const auto inFolder = [&](const std::string& name) { return name.find(folder) != std::string::npos; };
    std::vector<std::string> items;
    std::ranges::copy_if(remaining, std::back_inserter(items), inFolder);
    // A name that has been claimed is taken out, so it lands in one group only, that of the first
    // type whose folder it contains.
    std::erase_if(remaining, inFolder);
    if (!items.empty()) skins.emplace_back(this, type.value, std::move(items));
  });
  // The skin named exactly "base" is not offered as a part. Other leftovers share the group of
  // type none.
  std::erase(remaining, "base");
  if (!remaining.empty()) skins.emplace_back(this, TypeSkin::none, std::move(remaining));
}

}  // namespace Kettlemoor::GamePlay
