/*
 * Keeps one audio unit for each pair of network and id, and passes load, show and destroy calls on
 * to it. The calls look their unit up through `Find`, which gives null for an unknown pair. The
 * map owns the units, while `UnitShowed` only points at the last one shown.
 */
#include "sdk/mediation/controls/AudioControl.h"

#include "sdk/mediation/AdManager.h"

namespace Kivra::Mediation {

std::shared_ptr<IAudioAdapter> AudioControl::Find(MediationType mediation, const std::string& idName) const {
  const auto found = Units.find({mediation, idName});
  return found == Units.end() ? nullptr : found->second;
}

void AudioControl::Add(MediationType mediation, const std::string& idName,
                       std::shared_ptr<IAudioAdapter> audioAdapter) {
  Units[{mediation, idName}] = std::move(audioAdapter);
}

void AudioControl::Remove(MediationType mediation, const std::string& idName) {
  // Before the erase, because `Destroy` finds the unit through the map.
  Destroy(mediation, idName);
  Units.erase({mediation, idName});
}

void AudioControl::Destroy(MediationType mediation, const std::string& idName) {
  const auto unit = Find(mediation, idName);
  if (!unit) return;
  unit->Destroy();
  UnitShowed = nullptr;
}

void AudioControl::Load(MediationType mediation, const std::string& idName, Action<bool> callback) {
  const auto unit = Find(mediation, idName);
  unit ? unit->Load() : callback(false);
}

void AudioControl::Show(Action<bool> callback, MediationType mediation, const std::string& idName) {
  auto unit = Find(mediation, idName);
  // The network asked for wins, and after it the first one in this list with a unit of the same
  // id.
  for (const auto& [network, isUp] : AdManager::I()->InitedMediation()) {
    if (!unit) unit = Find(network, idName);
  }
  if (!unit) return callback(false);
  unit->Show(std::move(callback));
  UnitShowed = unit.get();
}

}  // namespace Kivra::Mediation
