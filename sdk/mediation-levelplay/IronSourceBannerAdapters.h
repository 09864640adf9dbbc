/*
 * Adapts the LevelPlay network's banner object to two shapes, ordinary and rectangular, through
 * one template that takes the matching adapter base. Showing, hiding, loading and destroying are
 * final in the template, so a concrete adapter supplies just its constructor and the creation of
 * its view. The template's protected build step is there for that creation code.
 */
#pragma once

#include "sdk/mediation/adapters/BannerAdapterBase.h"
#include "services/ads/levelplay/LevelPlay.h"

namespace Kivra::Mediation {

// The network's banner object, which cannot move: a show at another position builds a new one.
template <class Base>
class IronSourceBannerFamily : public Base {
 public:
  void Show(bool expand, AdPositionSDK position, int offsetX, int offsetY) final;
  void Hide() final;
  void SetAutoRefreshForMediation(bool value) final;

 protected:
  IronSourceBannerFamily(const char* className, std::shared_ptr<BannerSettings> settings, bool isTesting, int priority)
      : Base({className, MediationType::ironSource}, std::move(settings), isTesting, priority) {}

  void Build(Vec2i size, AdPositionSDK position);

 private:
  // Fixed at compile time by the base class, so shared code can branch on the shape without asking
  // a subclass.
  static constexpr bool IS_RECTANGLE = std::same_as<Base, MRECAdapterBase>;

  void LoadInternal() final;
  void DestroyBannerView() final;

  // Null until a banner has been built.
  std::shared_ptr<LevelPlayBannerAd> _bannerView;
};

class IronSourceBannerAdapter : public IronSourceBannerFamily<BannerAdapterBase> {
 public:
  IronSourceBannerAdapter(std::shared_ptr<BannerSettings> settings, bool isTesting, int priority);

 private:
  void CreateBannerView(const BannerViewOptions& options) override;
};

class IronSourceMRECBannerAdapter : public IronSourceBannerFamily<MRECAdapterBase> {
 public:
  IronSourceMRECBannerAdapter(std::shared_ptr<BannerSettings> settings, bool isTesting, int priority);

 private:
  void CreateBannerView(const BannerViewOptions& options) override;
};

}  // namespace Kivra::Mediation
