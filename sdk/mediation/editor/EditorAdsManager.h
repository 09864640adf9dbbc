#pragma once

#include <typeindex>

#include "engine/scene/Component.h"
#include "sdk/mediation/Mediation.h"

namespace Kivra::Mediation {

struct EditorAdUnit {
  virtual ~EditorAdUnit() = 0;
};
inline EditorAdUnit::~EditorAdUnit() = default;

struct EditorAdSimulationSettings {
  float LoadSuccessRate = 100;  // Percent.
  float NetworkDelay = 0.5f;
  float MinShowDuration = 1;
  bool SkipFullscreenAds = false;
};

// Marks a field whose value an editor offers from the constants of a holder such as `BannerID`.
struct AdIdAttribute {
  std::type_index AdIdType;
};

// The place for an ad simulation in an editor. Its operations are empty by design: the local networks under
// services/ads do that work in every build.
class EditorAdsManager : public Component {
 public:
  // The id name or unit id, the network and the format.
  struct Key {
    std::string idName;
    MediationType networkType;
    AdTypes adTypes;
  };
  struct Callbacks {
    Action<int> OnLoaded;
    Action<const std::string&, int> OnLoadFailed;
    Action<> OnShow;
    Action<const std::string&> OnShowFailed;
  };

  static Ref<EditorAdsManager> Instance() { return nullptr; }
  Ref<SceneObject> Canvas() const { return nullptr; }

  void CreateBannerAd(const Key&, AdPositionSDK, bool /*isAdaptive*/, bool /*isCollapsible*/,
                      const std::string& /*placement*/) {}
  void CreateFullscreenAd(const Key&, bool /*isRewarded*/, const std::string& /*placement*/) {}
  void SetCallback(const Key&, const Callbacks&) {}
  void UnsetCallback(const Key&, const Callbacks&) {}
  void LoadAd(const Key&) {}
  bool HasAd(const Key&) const { return false; }
  void ShowAd(const Key&, const Action<bool>& /*onComplete*/, bool /*expand*/) {}
  void ExpandAd(const Key&) {}
  void CollapseAd(const Key&) {}
  void HideAd(const Key&) {}
  void HideAllAds() {}
  void DestroyAd(const Key&) {}
  void DestroyAllAds() {}
  void UpdateAdSettings(const Key&, const EditorAdSimulationSettings&) {}
  void UpdateAllAdSettings(const EditorAdSimulationSettings&) {}

  bool SkipAds = false;
};

}  // namespace Kivra::Mediation
