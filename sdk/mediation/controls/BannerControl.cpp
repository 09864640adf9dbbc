/*
 * Shows, hides and loads banner units by group, and follows a shown unit through the reports it
 * makes later. `Show` settles on a group and starts a `Request`, which picks a unit and registers
 * its own methods as that unit's callbacks. Failed loads and refreshes are counted there, and
 * enough of them lead to another group or another unit. A move to another group goes through
 * `Show` again, so it begins a new request with its own count. Requests refer back to the control,
 * which has to outlive them.
 */
#include "sdk/mediation/controls/BannerControl.h"

#include <algorithm>

#include "sdk/mediation/settings/AdSections.h"

namespace Kivra::Mediation {
namespace {

constexpr float AUTO_COLLAPSE_SECONDS = 5;

struct BannerEvents {
  Event<const std::string&, Vec2, AdPositionSDK> onShow;
  Event<> onHide;
};

// Looks for the name anywhere in the id, so longer ids that contain it count as well. Only the id
// is lowered, so the constant has to be in lower case to match.
bool IsMrec(const std::string& id) { return ToLower(id).find(BannerID::mrec_banner) != std::string::npos; }
bool IsNotDefault(const std::string& id) { return id == BannerID::native_banner || id == BannerID::adaptive_banner; }

}  // namespace

// One call of `Show`. It lives for as long as a unit holds its handlers, so it does not own the units in turn.
class BannerControl::Request : public std::enable_shared_from_this<Request> {
 public:
  // Kept because the request may call the unit's `Show` several times: at first, after a load, and
  // after a failed refresh.
  struct Arguments {
    bool expand;
    AdPositionSDK position;
    int offsetX;
    int offsetY;
    bool isDestroyAnotherBanner;
  };

  Request(BannerControl& control, const Units& units, Arguments arguments) : control_(control), asked_(arguments) {
    for (const auto& unit : units) units_.emplace_back(unit.get());
  }

  // The first loaded unit, or else the next in turn, which then loads on demand.
  void ChooseUnit() {
    // Asked again here, since a fallback can arrive long after `Show` made the same check.
    if (!control_.IsCanShow()) return;
    const auto loaded = std::ranges::find_if(units_, [](const auto& unit) { return unit->IsLoadSuccess(); });
    // With three units and none loaded, the index goes from -1 to 0, then 1, 2 and back to 0. The
    // list must not be empty, as the remainder is taken by its size.
    currentIndex_ = loaded != units_.end() ? loaded - units_.begin() : (currentIndex_ + 1) % std::ssize(units_);
    ShowCurrent();
  }

 private:
  // Needs an earlier `ChooseUnit`, since the index starts at -1.
  IBannerAdapter& Current() const { return *units_[currentIndex_]; }

  // Binds a method to the unit that is current now, so a late report still names its sender after
  // the index has moved on. The shared pointer inside the handler is what keeps the request alive
  // between calls.
  template <class... Args>
  Action<Args...> Handler(void (Request::*method)(IBannerAdapter&, Args...)) {
    return [self = shared_from_this(), method, unit = &Current()](Args... args) { (*self.*method)(*unit, args...); };
  }

  void ShowCurrent() {
    IBannerAdapter& unit = Current();
    MediationLog.Debug(control_.Line("Show selected adapter: {} - {}"), unit.GetBannerID(), unit.NetworkType());
    // Set before the unit is shown, so that a report made during `Show` already reaches this
    // request.
    unit.SetCallback({.onLoad = Handler(&Request::OnLoad),
                      .onExpand = Handler(&Request::OnExpand),
                      .onRefresh = Handler(&Request::OnRefresh),
                      .onShowed = Handler(&Request::OnShowed)});
    auto* native = dynamic_cast<INativeBannerAdapter*>(&unit);
    if (native && asked_.expand) native->SetExpandable(true, AUTO_COLLAPSE_SECONDS, true);
    unit.Show(asked_.expand, asked_.position, asked_.offsetX, asked_.offsetY);
  }

  // Shows the current unit again and hides the rest of its group, if the caller asked for that.
  // Mrec banners stay out of it on both sides: a current mrec hides nobody, and an mrec unit is
  // not hidden by others. The costcenter default banner is not shown a second time, though its
  // neighbours are still hidden.
  void ShowCurrentAlone() {
    const std::string& id = Current().GetBannerID();
    for (const Ref<IBannerAdapter>& unit : units_) {
      if (unit.Get() == &Current()) {
        if (id != BannerID::default_banner_costcenter) ShowCurrent();
      } else if (asked_.isDestroyAnotherBanner && !IsMrec(id) && !IsMrec(unit->GetBannerID())) {
        // Taken away before the hide, so that the hidden unit can no longer drive a request.
        unit->SetCallback({});
        unit->Hide();
      }
    }
  }

  // A success clears the count and brings the banner up. A failure below the limit does nothing
  // here and leaves the unit in place.
  void OnLoad(IBannerAdapter& unit, bool isLoaded) {
    MediationLog.Debug(control_.Line("Callback: {} load: {} - {}"), unit.GetBannerID(), isLoaded, loadFailedCount_);
    if (isLoaded) {
      loadFailedCount_ = 0;
      ShowCurrentAlone();
    } else if (CountFailure()) {
      FallBack();
    }
  }

  // A failed refresh below the limit shows the same unit again. A successful one leaves the
  // failure count as it is, since only a load clears it.
  void OnRefresh(IBannerAdapter& unit, bool isRefreshed) {
    MediationLog.Debug(control_.Line("Callback: {} refresh: {}"), unit.GetBannerID(), isRefreshed);
    if (!isRefreshed) CountFailure() ? FallBack() : ShowCurrentAlone();
  }

  void OnExpand(IBannerAdapter& unit, bool isExpanded) {
    MediationLog.Debug(control_.Line("Callback: {} expand: {}"), unit.GetBannerID(), isExpanded);
  }

  void OnShowed(IBannerAdapter& unit) {
    OnBannerShow()(unit.GetBannerID(), unit.BannerSize, unit.GetBannerPosition());
    MediationLog.Debug(control_.Line("Callback: {} showed: {} - {}"), unit.GetBannerID(), unit.BannerSize,
                       unit.GetBannerPosition());
  }

  // True once it is time to fall back.
  bool CountFailure() { return ++loadFailedCount_ >= BannerConfigSDK::Instance()->MaxLoadFailedCount; }

  // The route depends on the unit's own id, not the group's: a native or adaptive one gives way to
  // the default group, others to the remembered group or the next unit in turn. Going on to the
  // next unit keeps the count. With a limit of 3, the third failure falls back, and so does the
  // fourth, unless a load has succeeded in between.
  void FallBack() {
    const std::string id = Current().GetBannerID();
    if (IsNotDefault(id)) {
      control_.Note("Not default banner: {} cannot load, show default banner", id);
      HandOverTo(BannerID::default_banner);
    } else {
      control_.Note("Mediation Banner: {} cannot load, check loop fallback", id);
      // A copy, because the `Show` it is handed to may write the field it comes from.
      const std::string remembered = control_._notDefaultBannerIdCallShow;
      control_.MayUseRemembered(id) && !remembered.empty() ? HandOverTo(remembered) : ChooseUnit();
    }
    MediationLog.Error(control_.Line("Callback: {} cannot load, check all banners"), id);
  }

  // The unit loses its callbacks first, so that it stops reporting to this request while the other
  // group takes over. The new request gets the default arguments of `Show`.
  void HandOverTo(const std::string& id) {
    Current().SetCallback({});
    control_.Show(id);
  }

  BannerControl& control_;
  std::vector<Ref<IBannerAdapter>> units_;
  Arguments asked_;
  ptrdiff_t currentIndex_ = -1;
  int loadFailedCount_ = 0;  // Since the last successful load, whichever unit failed.
};

BannerControl::BannerControl() : AdControl("BannerControl") { SetupRemoteConfig<BannerConfigSDK>(); }

Event<const std::string&, Vec2, AdPositionSDK>& BannerControl::OnBannerShow() { return PerRun<BannerEvents>().onShow; }
Event<>& BannerControl::OnBannerHide() { return PerRun<BannerEvents>().onHide; }

// Starts at most one unit per call, the first in the group that can start.
void BannerControl::Load(const std::string& bannerID) {
  LoadAnnounced(bannerID, [&] {
    for (const auto& unit : UnitsOf(bannerID)) {
      Note("LoadLoop {}", unit->NetworkType());
      if (!CanStartLoad(*unit)) continue;
      // Handlers left from an earlier `Show` would put the banner on screen as soon as this load
      // succeeded.
      unit->SetCallback({});
      return unit->Load();
    }
  });
}

// Answers false for an unknown group, and gives no answer when the network has no idle unit there.
void BannerControl::LoadByMediationType(const std::string& id, Action<bool> callback, MediationType network) {
  if (!HasGroup(id)) return callback(false);
  const auto unit = FirstIdleUnit(id, network);
  if (!unit) return;
  unit->Load();
  callback(true);
}

void BannerControl::Show(const std::string& bannerID, bool expand, AdPositionSDK position, int offsetX, int offsetY,
                         bool isDestroyAnotherBanner) {
  if (!IsCanShow()) return;
  Attempt(bannerID + " show", [&] {
    const std::string showId = ShowId(bannerID);
    const std::string plain = BannerID::default_banner, twin = BannerID::default_banner_costcenter;
    // The default banner and its costcenter twin replace each other, so whichever is about to show
    // hides the other.
    if (showId == plain && IsShowing(twin)) Hide(twin);
    if (showId == twin && IsShowing(plain)) Hide(plain);
    if (!HasGroup(showId)) return LogUnknownGroup(bannerID);

    // Done before a unit is shown, so that a fallback during the show already finds the group.
    Remember(showId);
    const Request::Arguments arguments{expand, position, offsetX, offsetY, isDestroyAnotherBanner};
    // Nothing here holds on to the request: after this line only the handlers given to the unit
    // do. `shared_from_this` also needs it to be created as a shared pointer.
    std::make_shared<Request>(*this, UnitsOf(showId), arguments)->ChooseUnit();
  });
}

// Swaps a plain banner for its costcenter twin when the twin has the better claim, which takes
// into account whether one of its units has had a successful request. The default and mrec pairs
// each have a winner of their own. Without a swap the id comes back as it was asked for.
std::string BannerControl::ShowId(const std::string& bannerID) const {
  const auto losesTo = [&](const char* twin, const char* plain, const std::string& winner) {
    return IsOutbid(bannerID, plain, twin, winner, IsRequestSuccess(twin));
  };
  using ID = BannerID;
  if (losesTo(ID::default_banner_costcenter, ID::default_banner, DemandWinner)) return ID::default_banner_costcenter;
  if (losesTo(ID::mrec_banner_costcenter, ID::mrec_banner, DemandWinnerMREC)) return ID::mrec_banner_costcenter;
  return bannerID;
}

// Guards both the writing in `Remember` and the reading in `FallBack`, so mrec and costcenter
// default banners neither replace the remembered group nor return to it.
bool BannerControl::MayUseRemembered(const std::string& id) const {
  return _canCheckLogicNotDefaultBannerShow && !IsMrec(id) && id != BannerID::default_banner_costcenter;
}

// A group qualifies through the ids of its units, so one native or adaptive unit is enough.
// Showing a group that does not qualify leaves the earlier one remembered.
void BannerControl::Remember(const std::string& showId) {
  if (MayUseRemembered(showId) && std::ranges::any_of(UnitsOf(showId), IsNotDefault, &IBannerAdapter::GetBannerID)) {
    _notDefaultBannerIdCallShow = showId;
  }
}

void BannerControl::SetCanCheckLogicNotDefaultBannerShow(bool canCheck) {
  _canCheckLogicNotDefaultBannerShow = canCheck;
  Note("SetCanCheckLogicNotDefaultBannerShow: {}", canCheck);
}

// With nothing remembered, a failing default banner moves on to the next unit of its own group.
void BannerControl::ResetNotDefaultBannerShow() {
  _notDefaultBannerIdCallShow.clear();
  Note("ResetNotDefaultBannerShow");
}

void BannerControl::Hide(AdPositionSDK position) {
  Attempt(ToText(position) + " hide", [&] {
    for (const auto& unit : AllUnits()) {
      if (unit->GetBannerPosition() == position) unit->Hide();
    }
    OnBannerHide()();
  });
}

// Raises no hide event, unlike the other two ways to hide, so listeners hear nothing when `Show`
// swaps one twin for the other.
void BannerControl::Hide(const std::string& bannerID) {
  Attempt(bannerID + " hide", [&] { std::ranges::for_each(UnitsOf(bannerID), &IBannerAdapter::Hide); });
}

void BannerControl::HideAll() {
  Attempt("hide all", [&] {
    std::ranges::for_each(AllUnits(), &IBannerAdapter::Hide);
    OnBannerHide()();
  });
}

void BannerControl::Collapse(const std::string& bannerID) {
  if (!HasGroup(bannerID)) return LogUnknownGroup(bannerID);
  Attempt(bannerID + " collapse", [&] { std::ranges::for_each(UnitsOf(bannerID), &IBannerAdapter::Collapse); });
}

bool BannerControl::IsLoaded(const std::string& bannerID) const {
  return std::ranges::any_of(UnitsOf(bannerID), &IBannerAdapter::IsLoadSuccess);
}

bool BannerControl::IsRequestSuccess(const std::string& bannerID) const {
  return std::ranges::any_of(UnitsOf(bannerID), &IBannerAdapter::IsRequestSuccess);
}

bool BannerControl::IsShowing(const std::string& bannerID) const {
  return std::ranges::any_of(UnitsOf(bannerID), &IBannerAdapter::IsShowed);
}

bool BannerControl::IsShowing(AdPositionSDK position) const {
  return std::ranges::any_of(
      AllUnits(), [&](const auto& unit) { return unit->GetBannerPosition() == position && unit->IsShowed(); });
}

// Builds a new list on each call, so a walk over it is not disturbed if the groups change
// meanwhile.
auto BannerControl::AllUnits() const -> Units {
  Units all;
  for (const auto& [id, units] : _units) all.insert(all.end(), units.begin(), units.end());
  return all;
}

void BannerControl::LogUnknownGroup(const std::string& bannerID) const {
  MediationLog.Error(Line("{} has not been loaded yet, please wait for AdManager Init"), bannerID);
}

}  // namespace Kivra::Mediation
