#pragma once

#include <map>
#include <memory>

#include "sdk/core/Singleton.h"
#include "sdk/mediation/adapters/AdInterfaces.h"

namespace Kivra::Mediation {

// Audio ads: one unit for each network and id, without groups or intervals.
class AudioControl : public Singleton<AudioControl> {
 public:
  void Add(MediationType mediation, const std::string& idName, std::shared_ptr<IAudioAdapter> audioAdapter);
  void Remove(MediationType mediation, const std::string& idName);
  void Destroy(MediationType mediation, const std::string& idName);

  // Calls back only when there is no such unit.
  void Load(MediationType mediation, const std::string& idName, Action<bool> callback = {});
  // Without a unit of that network, one of another network that has reported its start will do.
  void Show(Action<bool> callback, MediationType mediation, const std::string& idName);

  Ref<IAudioAdapter> UnitShowed;

 private:
  std::shared_ptr<IAudioAdapter> Find(MediationType mediation, const std::string& idName) const;

  std::map<std::pair<MediationType, std::string>, std::shared_ptr<IAudioAdapter>> Units;
};

}  // namespace Kivra::Mediation
