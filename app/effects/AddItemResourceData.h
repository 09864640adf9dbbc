/*
 * Holds the pictures for each kind of reward in a plain list, and finds an entry by a linear
 * search on its type.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/App.h"
#include "engine/render/Sprite.h"

namespace Kivra::inline UI {

enum class AddItemResourceType { None, Coin, Diamond };

struct AddItemResourceInfo {
  std::string name;
  AddItemResourceType type = AddItemResourceType::None;
  std::vector<Sprite> listIcon;  // For the world.
  std::vector<Sprite> listIconBig;
  std::vector<Sprite> listIconUI;
  std::vector<Sprite> listIconUIBig;
  std::string detail;
};

// The pictures of each kind of reward.
struct AddItemResourceData {
  // With duplicates the first entry wins; a type that isn't listed gives -1.
  int GetIndexItemByType(AddItemResourceType type) const {
    const auto found = std::ranges::find(listItemResource, type, &AddItemResourceInfo::type);
    return found == listItemResource.end() ? -1 : static_cast<int>(found - listItemResource.begin());
  }
  // The pointer leads into the vector, so adding or removing entries can leave it dangling. Use it
  // at once, after a null check.
  const AddItemResourceInfo* GetItemResourceInfo(AddItemResourceType type) const {
    const int index = GetIndexItemByType(type);
    return index < 0 ? nullptr : &listItemResource[index];
  }

  std::vector<AddItemResourceInfo> listItemResource;
};

}  // namespace Kivra::inline UI
