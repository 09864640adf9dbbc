/*
 * Turns calls about levels, resources, screens, skins and features into named events for the
 * tracking hub. Each function gathers its event's own pairs; for the in-level events `SendInLevel`
 * puts the play mode and the level before them, and `Send` then adds the caller's extra pairs and
 * logs the result. The hub holds the location, the prelocation and the level, while the start
 * location is held here. All of them are read while an event is being built, so they must be set
 * before the event that should carry them.
 */
#include "app/analytics/TrackingManagerCustom.h"

namespace Vantorel::TrackingManagerCustom {
namespace {

using Param = TrackingParam;

// Stays `none` until `SetLocationStart` is called. Sending `level_start` does not reset it, so a
// value set once goes out with later starts too.
struct State {
  LocationStartType _locationStart = LocationStartType::none;
};

TrackingManager& Hub() { return *TrackingManager::I(); }

// `first` is a copy, so it can grow without touching the caller's list. The pairs of `second` come
// after it in their own order.
EventPairs Joined(EventPairs first, const EventPairs& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Takes the hub's name type and not a `TrackingEvent`, because some events here are sent by plain
// text such as "feature".
void Send(const TrackingManager::Name& event, const EventPairs& own, const EventPairs& more) {
  Hub().LogEvent(event, EventMap(Joined(own, more)));
}

// Most events begin with the play mode and the level.
void SendInLevel(TrackingEvent event, GameModeName mode, const EventPairs& own, const EventPairs& more) {
  Send(event, Joined({{Param::play_mode, mode}, {Param::level, Hub().Level()}}, own), more);
}

// Shared by source and sink so that both events carry the same eight fields. The location is the
// hub's at the moment of the call.
EventPairs ResourcePairs(ItemResourceType resourceName, int amount, int balance, TypeGetResource itemTypeGet,
                         TypeItem typeItem, const EventValue& booster) {
  return {{Param::name, resourceName},         {Param::amount, amount},      {Param::balance, balance},
          {Param::item, itemTypeGet},          {Param::item_type, typeItem}, {Param::booster, booster},
          {Param::location, Hub().Location()}, TrackingManager::TimeEvent()};
}

// A missing location and a text that names no `ScreenName` both end as `none`, so callers cannot
// tell them apart.
ScreenName AsScreen(const OptionalText& location) {
  return ParseEnum<ScreenName>(location.value_or("")).value_or(ScreenName::none);
}

}  // namespace

LocationStartType LocationStart() { return PerRun<State>()._locationStart; }
void SetLocationStart(LocationStartType locationStart) { PerRun<State>()._locationStart = locationStart; }

void TrackingLevelStart(GameModeName gameModeName, const EventPairs& moreParameters) {
  SendInLevel(TrackingEvent::level_start, gameModeName,
              {{"location_start", LocationStart()}, TrackingManager::TimeEvent()}, moreParameters);
}

void TrackingLevelEnd(GameModeName gameModeName, bool success, LevelFailedReason reason,
                      const EventPairs& moreParameters) {
  EventPairs pairs{{Param::success, success}};
  // Only a lost level has a reason: with `success` true the pair is left out altogether, whatever
  // `reason` the caller passed.
  if (!success) pairs.emplace_back(Param::reason, reason);
  SendInLevel(TrackingEvent::level_end, gameModeName, pairs, moreParameters);
}

void TrackingResource(ResourceState resourceState, ItemResourceType resourceName, int amount, int balance,
                      TypeGetResource itemTypeGet, TypeItem typeItem, TrackingParamCustom::Booster booster,
                      GameModeName gameModeName, const EventPairs& moreParameters) {
  // Both targets have the same signature, so one pointer can hold either. A call through a pointer
  // has no default arguments, which is why `moreParameters` is passed on here.
  const auto track = resourceState == ResourceState::Earn ? TrackingResourceSource : TrackingResourceSink;
  track(resourceName, amount, balance, itemTypeGet, typeItem, booster, gameModeName, moreParameters);
}

void TrackingResourceSource(ItemResourceType resourceName, int amount, int balance, TypeGetResource itemTypeGet,
                            TypeItem typeItem, const EventValue& booster, GameModeName gameModeName,
                            const EventPairs& moreParameters) {
  SendInLevel(TrackingEvent::resource_source, gameModeName,
              ResourcePairs(resourceName, amount, balance, itemTypeGet, typeItem, booster), moreParameters);
}

void TrackingResourceSink(ItemResourceType resourceName, int amount, int balance, TypeGetResource itemTypeGet,
                          TypeItem typeItem, const EventValue& booster, GameModeName gameModeName,
                          const EventPairs& moreParameters) {
  SendInLevel(TrackingEvent::resource_sink, gameModeName,
              ResourcePairs(resourceName, amount, balance, itemTypeGet, typeItem, booster), moreParameters);
}

ScreenName GetLocation() { return AsScreen(Hub().Location()); }
ScreenName GetPreLocation() { return AsScreen(Hub().Prelocation()); }

// The hub gets the enumerator's name as text, and `GetLocation` parses that same name back into a
// `ScreenName`.
void SetLocation(ScreenName location) {
  KivraLogger::LogColor(Colors::Cyan, "Tracking: game_screen :" + ToText(location));
  Hub().SetLocation(ToText(location));
}

void TrackingGameScreen(ButtonName buttonName, TrackingParamCustom::ButtonState buttonState, ScreenName sceenNameOpen,
                        ScreenName sceenNameClose, int valueInt, const std::string& valueString, float valueFloat,
                        GameModeName gameModeName, const EventPairs& moreParameters) {
  // Location and prelocation come from the hub here. A caller that also moves the location must do
  // so after this call, or the event would report the new screen as the place where it happened.
  const EventPairs pairs{
      {Param::location, Hub().Location()}, {Param::prelocation, Hub().Prelocation()},
      {Param::button, buttonName},         {Param::state, buttonState},
      {"screen_open", sceenNameOpen},      {"screen_close", sceenNameClose},
      {"button_value_int", valueInt},      {"button_value_string", valueString},
      {"button_value_float", valueFloat},  TrackingManager::TimeEvent(),
  };
  SendInLevel(TrackingEvent::game_screen, gameModeName, pairs, moreParameters);
}

void TrackingGameScreenAutoOpen(ScreenName screenOpen, ScreenName screenClose, int valueInt,
                                const std::string& valueString, float valueFloat, GameModeName gameModeName,
                                const EventPairs& moreParameters) {
  // Must be read before `SetLocation` below. With the location at `menu_home`, opening
  // `popup_setting` with no closed screen sends `screen_close` as `menu_home` and `screen_open` as
  // `popup_setting`; only then does the location become `popup_setting`.
  if (screenClose == ScreenName::none) screenClose = GetLocation();
  TrackingGameScreen(ButtonName::none, TrackingParamCustom::ButtonState::show, screenOpen, screenClose, valueInt,
                     valueString, valueFloat, gameModeName, moreParameters);
  if (screenOpen != ScreenName::none) SetLocation(screenOpen);
}

void TrackingGameScreenButtonClick(ButtonName buttonName, ScreenName sceenOpen, ScreenName screenClose, int valueInt,
                                   const std::string& valueString, float valueFloat, GameModeName gameModeName,
                                   const EventPairs& moreParameters) {
  // Many buttons open nothing. For those the closed screen is sent just as it was given, even as
  // `none`, and the location stays where it is. `TrackingGameScreenAutoOpen` differs: it fills in
  // the closed screen even when nothing opens.
  const bool opensScreen = sceenOpen != ScreenName::none;
  if (opensScreen && screenClose == ScreenName::none) screenClose = GetLocation();
  TrackingGameScreen(buttonName, TrackingParamCustom::ButtonState::click, sceenOpen, screenClose, valueInt, valueString,
                     valueFloat, gameModeName, moreParameters);
  if (opensScreen) SetLocation(sceenOpen);
}

void TrackingSkin(int skinId, TrackingParamCustom::SkinType skinType, TrackingParamCustom::SkinState skinState,
                  GameModeName gameModeName, const EventPairs& moreParameters) {
  const EventPairs pairs{
      {"skin_id", skinId},          {"skin_type", skinType},
      {"skin_state", skinState},    {Param::location, Hub().Location()},
      TrackingManager::TimeEvent(),
  };
  SendInLevel(TrackingEvent::skin, gameModeName, pairs, moreParameters);
}

void TrackingFeature(FeatureName featureName, FeatureState featureState, int featureValueInt,
                     const std::string& featureValueString, GameModeName, const EventPairs& moreParameters) {
  const EventPairs pairs{
      {"feature_name", featureName},          {"feature_state", featureState},
      {"feature_value_int", featureValueInt}, {"feature_value_string", featureValueString},
      TrackingManager::TimeEvent(),
  };
  // Goes straight to `Send`, so this event has no level either. `TrackingMoreGamePubScale` does
  // the same.
  Send("feature", pairs, moreParameters);
}

void TrackingMoreGamePubScale(const std::string& more_game_ad_tag, const std::string& more_game_state,
                              const std::string& game_target, const EventPairs& moreParameters) {
  const EventPairs pairs{
      {"more_game_ad_tag", more_game_ad_tag},
      {"more_game_state", more_game_state},
      {"game_target", game_target},
      TrackingManager::TimeEvent(),
  };
  Send("more_games", pairs, moreParameters);
}

// A null value is passed on as an empty optional and not as text; anything else is sent as its
// text under the enumerator's name.
void SetUserProperties(UserProperties userProperties, const EventValue& value) {
  Hub().SetUserProperty(ToText(userProperties), value.IsNull() ? OptionalText() : value.Text());
}

}  // namespace Vantorel::TrackingManagerCustom
