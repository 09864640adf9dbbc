#pragma once

#include <memory>

#include "sdk/mediation/MediationLog.h"
#include "sdk/mediation/adapters/AdInterfaces.h"
#include "sdk/mediation/adapters/AdMetrics.h"
#include "sdk/mediation/settings/AdTypesSetting.h"

namespace Kivra::Mediation {

// What tells one adapter class from another.
struct AdapterKind {
  const char* className;  // Begins its log lines.
  MediationType network;
  std::string TestingID{};  // The network's test unit of the format, if it has one.
};

// The root of all adapters: one unit entry of one network, whose states it reports to analytics.
class AdTypeAdapterBase : public virtual IPricedAdapter {
 public:
  MediationType NetworkType() const final { return kind_.network; }
  const AdTypesSetting& Settings() const final { return *settings_; }
  int Priority() const final { return priority_; }
  void SetPriority(int priority) final { priority_ = priority; }
  bool IsRequestingLoad() const final { return isRequestingLoad_; }
  bool IsRequestingShow() const final { return isRequestingShow_; }

  double Revenue() const final { return revenue_; }
  double FloorValue() const final { return floorValue_; }
  void SetFloorValue(double value) final { floorValue_ = value; }
  const std::string& FloorCurrencyCode() const final { return floorCurrencyCode_; }
  void SetFloorCurrencyCode(const std::string& code) final { floorCurrencyCode_ = code; }

  std::string GetMetricsReport() const;

 protected:
  static constexpr char NONE[] = "none";

  struct AdEvent {
    AdState state;
    std::string adNetwork{};
    std::string placement = NONE;
    std::string errorCode = NONE;
    float loadTime = 0;
    float showTime = 0;
    int retry = 0;
  };

  AdTypeAdapterBase(AdapterKind kind, std::shared_ptr<const AdTypesSetting> settings, bool isTesting, int priority);

  // The states. `index` is a full-screen unit's slot, and 0 for banners. The first two are for bidding units.
  virtual void OnCallbackRequestSuccess(int index, const std::string& demandSource) = 0;
  virtual void OnCallbackRequestFailed(const std::string& errorCode, int index) = 0;
  virtual void OnCallbackLoadRequest() = 0;
  virtual void OnCallbackLoadSuccess(int index) = 0;
  virtual void OnCallbackLoadFailure(const std::string& errorCode, int index) = 0;
  virtual void OnCallbackShowRequest() = 0;
  virtual void OnCallbackShowing() = 0;
  virtual void OnCallbackShowSuccess() = 0;
  virtual void OnCallbackShowFailure(const std::string& errorCode) = 0;
  virtual void OnCallbackClicked() = 0;
  virtual void OnCallbackClosed() = 0;
  virtual void OnCallbackDestroy() = 0;

  // `revenue` is in whole units of the currency.
  void OnCallbackOnPaid(double revenue, const std::string& currency, const std::string& adNetwork,
                        const std::string& adUnit = "", const std::string& placement = "", double uplift = 0);
  void Report(const AdEvent& event) const;

  const std::string& UnitId(size_t key) const;    // The test unit in its place while testing.
  bool IsNetworkUp(const char* operation) const;  // Logs when it is not.
  const char* ClassName() const { return kind_.className; }
  std::string Line(std::string_view text) const;  // "[ClassName] text"

  // Server-to-server bidding. A mediated unit's load result sets the floor that the bidding group has to beat.
  bool IsBiddingUnit() const { return NetworkType() == MediationType::costcenter_s2sbidding; }
  bool IsActiveBidder() const;
  void SetWinnerIfBidder(const char* winner);
  void InviteBids(bool isLoaded);

  // Listeners made with this owner fall silent at `StopListening`.
  const Object* Listener() const { return listener_.get(); }
  void StopListening() { listener_ = std::make_unique<Object>(); }
  template <class NetworkEvent, class Handler>
  void Listen(NetworkEvent& event, Handler handler) {
    event.Add({Listener(), std::move(handler)});
  }

  AdMetrics Metrics;
  bool isRequestingLoad_ = false;
  bool isRequestingShow_ = false;
  double revenue_ = 0;

 private:
  AdapterKind kind_;
  std::shared_ptr<const AdTypesSetting> settings_;
  bool isTesting_;
  int priority_;
  double floorValue_ = 0;
  std::string floorCurrencyCode_ = "USD";
  std::unique_ptr<Object> listener_ = std::make_unique<Object>();
};

}  // namespace Kivra::Mediation
