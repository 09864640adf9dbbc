/*
 * Checks the game's tracking calls by the events they leave behind, comparing names, parameters
 * and order. The fixture starts analytics and turns collection on, then the tests make calls and
 * read everything back through `TrackedEvents`. Some calls send nothing themselves but set state
 * that later events carry, so the order of calls within a test matters.
 */
#include "app/analytics/TrackingManagerCustom.h"

#include "sdk/analytics-platform/AnalyticsStartUp.h"
#include "services/analytics/AnalyticsService.h"
#include "support/EngineTest.h"
#include "support/JsonLines.h"

namespace Vantorel::TrackingManagerCustom {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class GameEventsTest : public EngineTest {
 protected:
  // Without collection, the service would hold the entries in memory instead of writing them to
  // its journal.
  GameEventsTest() {
    AnalyticsStartUp::Early();
    Services::AnalyticsService::Current().EnableCollection();
  }
};

TEST_F(GameEventsTest, EachEventHasItsParametersInOrder) {
  constexpr auto MODE = GameModeName::normal;
  // These two calls add no event to the expected list. Their values show up later, as `"level":3`
  // in the events that carry a level and as `"location_start":"gameplay"` in the level start.
  SetUserProperties(UserProperties::current_level, 3);
  SetLocationStart(LocationStartType::gameplay);
  TrackingLevelStart(MODE, {{"extra", 1}});
  // A reason is passed here too, but a successful end must leave it out; the failed one below
  // keeps it.
  TrackingLevelEnd(MODE, true, LevelFailedReason::lose);
  TrackingLevelEnd(MODE, false, LevelFailedReason::lose);
  // `ResourceState::None` is expected to come out under the name `resource_sink`.
  TrackingResource(ResourceState::None, ItemResourceType::coin, 5, 20, TypeGetResource::spin, TypeItem::reward, {},
                   MODE);
  TrackingSkin(4, TrackingParamCustom::SkinType::skin, TrackingParamCustom::SkinState::get, MODE);
  TrackingFeature(FeatureName::loading, FeatureState::none, 1, "a", MODE);
  TrackingMoreGamePubScale("tag", "shown", "other");

  // The match is exact: an extra event, a missing one or a parameter out of place fails the test.
  // Adjacent literals join into one expected line.
  EXPECT_THAT(
      TrackedEvents(),
      ElementsAre(
          R"(level_start {"play_mode":"normal","level":3,"location_start":"gameplay","time_event":0,"extra":1})",
          R"(level_end {"play_mode":"normal","level":3,"success":"True"})",
          R"(level_end {"play_mode":"normal","level":3,"success":"False","reason":"lose"})",
          R"(resource_sink {"play_mode":"normal","level":3,"name":"coin","amount":5,"balance":20,"item":"spin",)"
          R"("item_type":"reward","booster":"none","location":"none","time_event":0})",
          R"(skin {"play_mode":"normal","level":3,"skin_id":4,"skin_type":"skin","skin_state":"get",)"
          R"("location":"none","time_event":0})",
          R"(feature {"feature_name":"loading","feature_state":"none","feature_value_int":1,)"
          R"("feature_value_string":"a","time_event":0})",
          R"(more_games {"more_game_ad_tag":"tag","more_game_state":"shown","game_target":"other","time_event":0})"));
}

TEST_F(GameEventsTest, OpeningAScreenClosesTheCurrentOneAndMovesTheLocation) {
  using enum ScreenName;
  // The location is set without opening a screen, so the first event below still reports `none` as
  // the screen it closes.
  TrackingManager::I()->SetLocation(ToText(Location::lucky_wheel_popup));
  TrackingGameScreenAutoOpen(menu_home, none, 0, "", 0, GameModeName::normal);
  TrackingGameScreenButtonClick(ButtonName::btn_setting_home, popup_setting, none, 0, "", 0, GameModeName::normal);
  // Opening `none` closes nothing in the event, and must leave both the location and the previous
  // location as the second call set them.
  TrackingGameScreenButtonClick(ButtonName::btn_music_setting, none, none, 0, "", 0, GameModeName::normal);

  EXPECT_THAT(TrackedEvents(),
              ElementsAre(HasSubstr(R"("state":"show","screen_open":"menu_home","screen_close":"none")"),
                          HasSubstr(R"("state":"click","screen_open":"popup_setting","screen_close":"menu_home")"),
                          HasSubstr(R"("state":"click","screen_open":"none","screen_close":"none")")));
  EXPECT_EQ(GetLocation(), popup_setting);
  EXPECT_EQ(GetPreLocation(), menu_home);
}

}  // namespace
}  // namespace Vantorel::TrackingManagerCustom
