/*
 * Gives an adapter its unit ids, its log and analytics output, and its part in server-to-server
 * bidding. A mediated unit that finishes a load calls `InviteBids`, which sets the floor of the
 * matching bidding group from the unit's revenue and starts that group's load. The bidding unit's
 * own results then go through `SetWinnerIfBidder`. Both reach the winner through `InAuctionOf`, so
 * the outcome is kept in the format's control and not in the adapters.
 */
#include "sdk/mediation/adapters/AdTypeAdapterBase.h"

#include "sdk/core/TrackingManagerWrapper.h"
#include "sdk/mediation/AdManager.h"
#include "sdk/mediation/controls/BannerControl.h"
#include "sdk/mediation/controls/InterstitialControl.h"
#include "sdk/mediation/controls/RewardControl.h"

namespace Kivra::Mediation {
namespace {

constexpr double IMPRESSIONS_PER_FLOOR = 1000;

// Calls `visit(control, winner, biddingGroup)` if bidding is on and the format takes part in it.
template <class Visit>
void InAuctionOf(AdTypes type, Visit visit) {
  // With bidding off the visitor does not run, so winners and floors stay as they were.
  if (!AdManager::I()->IsEnableCostCenterS2sBidding()) return;
  const auto plain = [&](auto* control, const char* group) { visit(*control, control->DemandWinner, group); };
  if (type == AdTypes::interstitial) plain(InterstitialControl::I(), InterstitialID::default_interstitial_costcenter);
  if (type == AdTypes::rewarded) plain(RewardControl::I(), RewardedID::default_reward_costcenter);
  if (type == AdTypes::banner) plain(BannerControl::I(), BannerID::default_banner_costcenter);
  // MREC units share the banner control but have a winner of their own, so a banner's result does
  // not touch theirs.
  if (type == AdTypes::mrec) {
    visit(*BannerControl::I(), BannerControl::I()->DemandWinnerMREC, BannerID::mrec_banner_costcenter);
  }
}

}  // namespace

AdTypeAdapterBase::AdTypeAdapterBase(AdapterKind kind, std::shared_ptr<const AdTypesSetting> settings, bool isTesting,
                                     int priority)
    : kind_(std::move(kind)), settings_(std::move(settings)), isTesting_(isTesting), priority_(priority) {}

const std::string& AdTypeAdapterBase::UnitId(size_t key) const {
  // While testing, the test unit, if there is one, stands in for every key and `key` is not
  // checked. Otherwise `at` throws for a key that the settings lack.
  return isTesting_ && !kind_.TestingID.empty() ? kind_.TestingID : settings_->Keys.at(key);
}

std::string AdTypeAdapterBase::Line(std::string_view text) const { return fmt::format("[{}] {}", ClassName(), text); }

bool AdTypeAdapterBase::IsNetworkUp(const char* operation) const {
  if (AdManager::I()->IsMediationAdapterInitialized(NetworkType())) return true;
  MediationLog.Error("[{}]: {} - Network {} is not initialized", ClassName(), operation, NetworkType());
  return false;
}

void AdTypeAdapterBase::OnCallbackOnPaid(double revenue, const std::string& currency, const std::string& adNetwork,
                                         const std::string& adUnit, const std::string& placement, double uplift) {
  TrackingManagerWrapper::I()->TrackAdRevenue(NetworkType(), Type(), revenue, adNetwork, currency, adUnit, placement,
                                              uplift);
  MediationLog.Debug(Line("OnCallbackOnPaid: {}, {}, {}, {}, {}"), revenue, currency, adNetwork, adUnit, placement);
}

void AdTypeAdapterBase::Report(const AdEvent& event) const {
  TrackingManagerWrapper::I()->TrackingAdEvent(NetworkType(), event.adNetwork, Type(), event.state, event.placement,
                                               event.errorCode, event.loadTime, event.showTime, event.retry);
}

std::string AdTypeAdapterBase::GetMetricsReport() const {
  return ChannelLog::Fill(
      "Ad Type: {}\nNetwork: {}\n"
      "Load Attempts: {}\nLoad Success Rate: {}%\nAverage Load Time: {}s\n"
      "Show Attempts: {}\nShow Success Rate: {}%\nAverage Show Time: {}s",
      {Type(), NetworkType(), Metrics.LoadAttempts, Fixed(Metrics.LoadSuccessRate(), 1),
       Fixed(Metrics.LastLoadDuration(), 2), Metrics.ShowAttempts, Fixed(Metrics.ShowSuccessRate(), 1),
       Fixed(Metrics.LastShowDuration(), 2)});
}

bool AdTypeAdapterBase::IsActiveBidder() const {
  return IsBiddingUnit() && AdManager::I()->IsEnableCostCenterS2sBidding();
}

void AdTypeAdapterBase::SetWinnerIfBidder(const char* winner) {
  // `current` refers to the control's own field, so the assignment changes what the control sees.
  if (IsBiddingUnit()) InAuctionOf(Type(), [&](auto&, std::string& current, const char*) { current = winner; });
}

void AdTypeAdapterBase::InviteBids(bool isLoaded) {
  // Without this a bidding unit's own load result would start another round of bids.
  if (IsBiddingUnit()) return;
  InAuctionOf(Type(), [&](auto& control, std::string& winner, const char* group) {
    // A failed load leaves the winner alone, but the bidding group is still asked to load.
    if (isLoaded) winner = AdDemand::mediation;
    // A revenue of 0.002 for one ad becomes a floor of 2.
    control.SetFloorValue(group, revenue_ * IMPRESSIONS_PER_FLOOR);
    control.Load(group);
  });
}

}  // namespace Kivra::Mediation
