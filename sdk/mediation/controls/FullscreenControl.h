#pragma once

#include <map>

#include "engine/core/Event.h"
#include "sdk/mediation/controls/AdControl.h"
#include "sdk/mediation/controls/AdStatus.h"

namespace Kivra::Mediation {

// What the policies of the full-screen formats share: an interval for each group, and the walks that load and show.
class FullscreenControl : public AdControl<IFullscreenAdapter> {
 public:
  bool IsLoaded(const std::string& id) const;
  bool IsShow() const { return _unitShowed && _unitShowed->IsShowed(); }

  // Loads the group's first idle unit of the network, which reports to the callback.
  virtual void LoadByMediationType(const std::string& id, Action<bool> callback, MediationType network);
  virtual void Destroy(const std::string& id);

  bool IsIntervalReady(const std::string& id) const;  // False for an unknown group.
  void SetIntervalTime(const std::string& id);        // Starts the group's interval anew.

 protected:
  // One call of `Show`, until its caller has the answer.
  struct Request {
    Action<bool> callback;
    std::string id;
    bool isAnswered = false;
    bool hasMuted = false;
  };

  FullscreenControl(const char* name, Event<bool>& onAllShow) : AdControl(name), onAllShow_(onAllShow) {}

  void AddUnit(const std::string& id, std::shared_ptr<IFullscreenAdapter> unit);
  void RaiseInterval(const std::string& id, float seconds);
  bool IsResting(const std::string& id) const;  // The group is known, and its interval has not passed.

  // Starts the first unit that can load, and the next one whenever a unit gives up.
  void RunLoadLoop(const std::string& id, Action<bool> callback);
  virtual void OnLoadVisit(const IFullscreenAdapter&) const {}

  std::string ShowId(const std::string& id) const;
  // Makes the first loaded unit `_unitShowed`. An idle unit before it is told to load instead, and the walk fails.
  bool ChooseUnit(const std::string& id, const std::function<void(const IFullscreenAdapter&)>& onVisit = {});
  // Shows the chosen unit without touching its callbacks. A success starts the group's interval.
  void ShowChosen(const std::shared_ptr<Request>& request, float delay);

  // Only the first answer to a request counts. `afterCallback` runs before the event is raised.
  void Answer(Request& request, bool isSuccess, const std::function<void()>& afterCallback = {});
  static void MuteWhenShown(IFullscreenAdapter& unit, const std::shared_ptr<Request>& request);
  static void RestoreVolume(const Request& request, bool isSuccess);

  static int64_t LocalTicks();
  static int64_t SecondsSince(int64_t localTicks);

  std::map<std::string, AdStatus> _adStatus;
  std::shared_ptr<IFullscreenAdapter> _unitShowed;  // Owned, so that its ad can end even if its group is removed.

 private:
  struct LoadLoop;
  void Continue(const std::shared_ptr<LoadLoop>& loop);

  Event<bool>& onAllShow_;
};

// The one control of a full-screen format.
template <class Control>
class FormatControl : public FullscreenControl, public Singleton<Control> {
 public:
  // The outcome of every request. Listening does not create the control, which must come after `MediationMonitor`.
  static Event<bool>& OnAllShowCallBack() { return PerRun<Events>().onAllShow; }

 protected:
  explicit FormatControl(const char* name) : FullscreenControl(name, OnAllShowCallBack()) {}

 private:
  struct Events {
    Event<bool> onAllShow;
  };
};

}  // namespace Kivra::Mediation
