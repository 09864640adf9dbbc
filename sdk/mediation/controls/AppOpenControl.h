#pragma once

#include "sdk/mediation/controls/FullscreenControl.h"

namespace Kivra::Mediation {

// Ads for the moment the app is opened or brought back. They never interrupt another full-screen ad.
class AppOpenControl : public FormatControl<AppOpenControl> {
 public:
  AppOpenControl();

  void Add(const std::string& id, std::shared_ptr<IAppOpenAdapter> adapter);
  // Destroys the group's ads first.
  void Remove(const std::string& id, const IFullscreenAdapter* adapter = nullptr) override;
  void Destroy(const std::string& id) override;

  void Load(const std::string& appOpenID);
  // These two do not call back while another full-screen ad is up.
  void LoadByMediationType(const std::string& id, Action<bool> callback, MediationType network) override;
  void Show(const std::string& appOpenID, Action<bool> callback = {});

  bool IsCanShowAppOpen() const { return IsCanShow() && _useAppOpen; }
  bool IsCanShowAppResume() const { return IsCanShow() && _useAppResume; }
  void SetUseAppResume(bool useAppResume);

 private:
  bool IsAllowed(const std::string& id) const;
  void TryShow(const std::shared_ptr<Request>& request);
  void OnLoadVisit(const IFullscreenAdapter& unit) const override;

  bool _useAppOpen;
  bool _useAppResume;
};

}  // namespace Kivra::Mediation
