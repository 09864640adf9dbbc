#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "sdk/core/Singleton.h"
#include "sdk/mediation/MediationLog.h"
#include "sdk/mediation/adapters/AdInterfaces.h"
#include "sdk/mediation/controls/AdIds.h"

namespace Kivra::Mediation {

// What the policies of all formats share: units in groups, and the remote switch. Asking about a group that does not
// exist is harmless.
template <class Unit>
class AdControl : public Object {
 public:
  bool IsCanShow() const { return _isEnable; }
  void SetEnable(bool isEnable);
  bool IsGetRemoteConfigDone() const { return _isGetRemoteConfigDone; }

  // Both let go of whole groups, whichever unit is named, without telling the units to destroy their ads.
  virtual void Remove(const std::string& id, const Unit* adapter = nullptr);
  void ClearAllUnits() { _units.clear(); }

  double GetRevenue(const std::string& id) const;
  void SetFloorValue(const std::string& id, double value);
  void SetFloorCurrencyCode(const std::string& id, const std::string& code);

  std::string DemandWinner;  // An `AdDemand`, written by the units.

 protected:
  using Units = std::vector<std::shared_ptr<Unit>>;  // Highest priority first.

  explicit AdControl(const char* name) : name_(name) {}

  // Takes the switch from the format's section now, and again when the fetch has ended. `onFetched` then applies
  // whatever else the format has, and logs the sections that it read.
  template <class Section>
  void SetupRemoteConfig(Action<> onFetched = {}) {
    FollowSection(
        TypeName(typeid(Section)), [] { return Section::Instance()->CanShow; }, std::move(onFetched));
  }
  void LogFetched(const std::string& section) const;

  void AddUnit(const std::string& id, std::shared_ptr<Unit> unit);
  bool HasGroup(const std::string& id) const;
  Units UnitsOf(const std::string& id) const;  // A copy, since the units call back into the control.
  std::shared_ptr<Unit> FirstIdleUnit(const std::string& id, MediationType network) const;
  static bool CanStartLoad(const Unit& unit);

  // Whether a request for the `plain` group goes to its server-bid twin.
  bool IsOutbid(const std::string& id, const char* plain, const char* twin, const std::string& winner,
                bool isTwinReady) const;

  void LoadAnnounced(const std::string& id, const std::function<void()>& load) const;
  // False, after logging "<what> error: ...", if the action throws.
  bool Attempt(const std::string& what, const std::function<void()>& action) const;
  std::string Line(std::string_view text) const;  // "[Kivra] RewardControl: text"
  template <class... Args>
  void Note(std::string_view format, const Args&... args) const {
    MediationLog.Info(Line(format), args...);
  }

  std::vector<std::pair<std::string, Units>> _units;  // In the order the groups were made.

 private:
  void FollowSection(const std::string& section, bool (*canShow)(), Action<> onFetched);

  const char* name_;
  bool _isEnable = true;
  bool _isGetRemoteConfigDone = false;
};

extern template class AdControl<IFullscreenAdapter>;
extern template class AdControl<IBannerAdapter>;

}  // namespace Kivra::Mediation
