#pragma once

#include "sdk/mediation/MediationLog.h"
#include "sdk/mediation/settings/AdSections.h"

namespace Kivra::Mediation {

// What a network's factory does with the sections' unit lists.
struct UnitWalk {
  // Calls `visit(entry, position)` for each of the network's entries. The entry is the section's own, not a copy.
  template <class Section, class Visit>
  void Each(Visit visit) const {
    const std::shared_ptr<Section> section = Section::Instance();
    for (int i = 0; i < std::ssize(section->Units); ++i) {
      auto& entry = section->Units[i];
      if (entry.Mediation != network) continue;
      if (entry.Keys.empty()) {
        DefaultLog.Error("[Kivra] {} unit {} has no keys and is skipped", section->Key(), i);
        continue;
      }
      visit(std::shared_ptr<std::remove_reference_t<decltype(entry)>>(section, &entry), i);
    }
  }

  template <class Adapter, class Control, class Entry>
  void Add(const std::shared_ptr<Entry>& entry, int priority) const {
    Control::I()->Add(entry->Group, std::make_shared<Adapter>(entry, enableTesting, priority));
  }

  // One adapter for each entry, with its position as its priority.
  template <class Section, class Adapter, class Control>
  void AddAll() const {
    Each<Section>([this](const auto& entry, int position) { Add<Adapter, Control>(entry, position); });
  }

  MediationType network;
  bool enableTesting;
};

}  // namespace Kivra::Mediation
