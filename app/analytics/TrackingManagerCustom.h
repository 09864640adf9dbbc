#pragma once

#include "app/analytics/TrackingParamCustom.h"
#include "sdk/analytics-platform/tracking/TrackingManager.h"

// Builds the game's own events and sends them through the tracking hub. `moreParameters` follow an event's own, and
// must not repeat their names.
namespace Vantorel::TrackingManagerCustom {

using namespace TrackingParamCustom;

LocationStartType LocationStart();
void SetLocationStart(LocationStartType locationStart);
void TrackingLevelStart(GameModeName gameModeName, const EventPairs& moreParameters = {});
void TrackingLevelEnd(GameModeName gameModeName, bool success, LevelFailedReason reason,
                      const EventPairs& moreParameters = {});

// `Earn` is a source; every other state is a sink.
void TrackingResource(ResourceState resourceState, ItemResourceType resourceName, int amount, int balance,
                      TypeGetResource itemTypeGet, TypeItem typeItem, TrackingParamCustom::Booster booster,
                      GameModeName gameModeName, const EventPairs& moreParameters = {});
void TrackingResourceSource(ItemResourceType resourceName, int amount, int balance, TypeGetResource itemTypeGet,
                            TypeItem typeItem, const EventValue& booster, GameModeName gameModeName,
                            const EventPairs& moreParameters = {});
void TrackingResourceSink(ItemResourceType resourceName, int amount, int balance, TypeGetResource itemTypeGet,
                          TypeItem typeItem, const EventValue& booster, GameModeName gameModeName,
                          const EventPairs& moreParameters = {});

// The hub's locations as screens; `none` for any other text.
ScreenName GetLocation();
ScreenName GetPreLocation();
void SetLocation(ScreenName location);

void TrackingGameScreen(ButtonName buttonName, TrackingParamCustom::ButtonState buttonState, ScreenName sceenNameOpen,
                        ScreenName sceenNameClose, int valueInt, const std::string& valueString, float valueFloat,
                        GameModeName gameModeName, const EventPairs& moreParameters = {});
// These two take the current screen for a closed one that is not named, and move the location to the opened one.
void TrackingGameScreenAutoOpen(ScreenName screenOpen, ScreenName screenClose, int valueInt,
                                const std::string& valueString, float valueFloat, GameModeName gameModeName,
                                const EventPairs& moreParameters = {});
void TrackingGameScreenButtonClick(ButtonName buttonName, ScreenName sceenOpen, ScreenName screenClose, int valueInt,
                                   const std::string& valueString, float valueFloat, GameModeName gameModeName,
                                   const EventPairs& moreParameters = {});

void TrackingSkin(int skinId, TrackingParamCustom::SkinType skinType, TrackingParamCustom::SkinState skinState,
                  GameModeName gameModeName, const EventPairs& moreParameters = {});
// The game mode is not sent.
void TrackingFeature(FeatureName featureName, FeatureState featureState, int featureValueInt,
                     const std::string& featureValueString, GameModeName gameModeName,
                     const EventPairs& moreParameters = {});
void TrackingMoreGamePubScale(const std::string& more_game_ad_tag, const std::string& more_game_state,
                              const std::string& game_target, const EventPairs& moreParameters = {});

void SetUserProperties(UserProperties userProperties, const EventValue& value);

}  // namespace Vantorel::TrackingManagerCustom
