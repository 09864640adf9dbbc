/*
 * Keeps ad units in named groups, sorted by priority, and gives the format controls their common
 * lookups, switch and error handling. Units enter through AddUnit; later calls find them by group
 * id, and an unknown id yields an empty list, zero or no action. Announced loads run through
 * Attempt, which turns a standard exception into a log line and a false result. The template
 * bodies live here, so the instantiations at the end decide which unit types link.
 */
#include "sdk/mediation/controls/AdControl.h"

#include <algorithm>

#include "sdk/analytics-platform/remote/RemoteConfigInstance.h"
#include "sdk/mediation/AdManager.h"

namespace Kivra::Mediation {
namespace {

// Returns the end iterator for an unknown id, so callers test HasGroup before they dereference or
// erase.
auto FindGroup(auto& groups, const std::string& id) {
  return std::ranges::find_if(groups, [&](const auto& group) { return group.first == id; });
}

}  // namespace

template <class Unit>
void AdControl<Unit>::SetEnable(bool isEnable) {
  _isEnable = isEnable;
  Note("SetEnable: {}", isEnable);
}

template <class Unit>
void AdControl<Unit>::FollowSection(const std::string& section, bool (*canShow)(), Action<> onFetched) {
  Note("Setup remote config");
  _isEnable = canShow();
  const auto apply = [this, section, canShow, onFetched] {
    SetEnable(canShow());
    onFetched ? onFetched() : LogFetched(section);
    // Set last, so code that sees the fetch as done also finds the switch and the format's own
    // settings applied.
    _isGetRemoteConfigDone = true;
  };
  AnalyticsPlatform::RemoteConfigInstance::TryCall({this, apply});
}

template <class Unit>
void AdControl<Unit>::LogFetched(const std::string& section) const {
  Note("{} fetched: {}", section, true);
}

template <class Unit>
void AdControl<Unit>::AddUnit(const std::string& id, std::shared_ptr<Unit> unit) {
  if (!HasGroup(id)) _units.emplace_back(id, Units{});
  Units& group = FindGroup(_units, id)->second;
  // Finds the first unit of strictly lower priority, so equals keep their order of arrival: adding
  // a 3 to 5, 3, 1 puts it after the existing 3.
  const auto lower = std::ranges::find_if(group, [&](const auto& each) { return each->Priority() < unit->Priority(); });
  group.insert(lower, std::move(unit));
}

template <class Unit>
void AdControl<Unit>::Remove(const std::string& id, const Unit*) {
  if (HasGroup(id)) _units.erase(FindGroup(_units, id));
}

template <class Unit>
bool AdControl<Unit>::HasGroup(const std::string& id) const {
  return FindGroup(_units, id) != _units.end();
}

template <class Unit>
auto AdControl<Unit>::UnitsOf(const std::string& id) const -> Units {
  return HasGroup(id) ? FindGroup(_units, id)->second : Units{};
}

template <class Unit>
std::shared_ptr<Unit> AdControl<Unit>::FirstIdleUnit(const std::string& id, MediationType network) const {
  for (const auto& unit : UnitsOf(id)) {
    // The list is sorted, so the first match is the network's idle unit with the highest priority.
    if (unit->NetworkType() == network && !unit->IsRequestingLoad()) return unit;
  }
  return nullptr;
}

template <class Unit>
bool AdControl<Unit>::CanStartLoad(const Unit& unit) {
  return !unit.IsRequestingLoad() && AdManager::I()->IsMediationAdapterInitialized(unit.NetworkType());
}

template <class Unit>
double AdControl<Unit>::GetRevenue(const std::string& id) const {
  const Units units = UnitsOf(id);
  // The front unit has the highest priority, which need not mean the highest revenue in the group.
  return units.empty() ? 0 : units.front()->Revenue();
}

template <class Unit>
void AdControl<Unit>::SetFloorValue(const std::string& id, double value) {
  for (const auto& unit : UnitsOf(id)) unit->SetFloorValue(value);
}

template <class Unit>
void AdControl<Unit>::SetFloorCurrencyCode(const std::string& id, const std::string& code) {
  for (const auto& unit : UnitsOf(id)) unit->SetFloorCurrencyCode(code);
}

template <class Unit>
bool AdControl<Unit>::IsOutbid(const std::string& id, const char* plain, const char* twin, const std::string& winner,
                               bool isTwinReady) const {
  if (id != plain || winner != AdDemand::s2s || !isTwinReady) return false;
  if (!AdManager::I()->IsEnableCostCenterS2sBidding()) return false;
  Note("Bidding winner - {}", twin);
  return true;
}

template <class Unit>
void AdControl<Unit>::LoadAnnounced(const std::string& id, const std::function<void()>& load) const {
  Note("Load {}", id);
  if (!HasGroup(id)) return;
  Note("Load has id: {}", id);
  Attempt(id + " load", load);
}

template <class Unit>
bool AdControl<Unit>::Attempt(const std::string& what, const std::function<void()>& action) const {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    MediationLog.Error(Line("{} error: {}"), what, error.what());
    return false;
  }
}

template <class Unit>
std::string AdControl<Unit>::Line(std::string_view text) const {
  // The text goes in as an argument, so its own placeholders survive for the logger to fill: "Load
  // {}" becomes "[Kivra] name: Load {}".
  return fmt::format("[Kivra] {}: {}", name_, text);
}

template class AdControl<IFullscreenAdapter>;
template class AdControl<IBannerAdapter>;

}  // namespace Kivra::Mediation
