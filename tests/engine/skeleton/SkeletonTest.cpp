/*
 * Poses a small puppet written as JSON and checks where its hand is and which pictures it shows.
 * Time moves by Update, the animation state decides what each track adds, and Pose gives the parts
 * in slot order. Further tests cover skins, ghosts and files that cannot be used.
 */
#include "engine/platform/Assets.h"
#include "engine/platform/Storage.h"
#include "engine/skeleton/SkeletonGhost.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The arm rests 1 unit from the root, and "reach" moves it by a further 4 within a second, so x is
// 1 + 4t. "lift" holds it 2 higher. The hat slot shows nothing unless the skin "cap" is worn,
// because the default skin has no picture for it.
constexpr std::string_view PUPPET = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 1}],
  "slots": [{"name": "hand", "bone": "arm", "attachment": "open"}, {"name": "hat", "bone": "root", "attachment": "hat"}],
  "skins": [{"name": "default", "attachments": {"hand": {"open": "open", "fist": "fist"}}},
            {"name": "cap", "attachments": {"hat": {"hat": "cap"}}},
            {"name": "glove", "attachments": {"hand": {"open": "glove"}}}],
  "animations": [
    {"name": "reach", "duration": 1, "bones": {"arm": {"translate": [[0, 0, 0, "linear"], [1, 4, 0]]}},
     "slots": {"hand": {"attachment": [[0.5, "fist"]]}}, "events": [[0, "go"], [0.5, "grab"]]},
    {"name": "lift", "duration": 1, "bones": {"arm": {"translate": [[0, 0, 2]]}}}]})";

class SkeletonTest : public EngineTest {
 protected:
  SkeletonAsset Write(const std::string& name, std::string_view text) {
    Assets::SetRoot(options.dataDirectory);
    Storage::WriteFile(options.dataDirectory / "skeletons" / (name + ".json"), text);
    // The name alone becomes the asset; the text is found through the root set above.
    return name;
  }

  std::vector<std::string> Sprites() {
    std::vector<std::string> names;
    for (const SkeletonPart& part : skeleton.Pose()) names.push_back(part.sprite.Name());
    return names;
  }
  // The hand is the first slot, so it is the first part as long as it shows a picture.
  Vec2 Hand() { return skeleton.Pose().at(0).transform.origin; }

  Skeleton skeleton{Write("puppet", PUPPET)};
  // Refers into the skeleton, so it must be declared after it.
  AnimationState& state = skeleton.State();
};

TEST_F(SkeletonTest, TracksMixAddAndFlip) {
  state.SetAnimation(0, "reach", false);
  skeleton.Update(0.5f);
  // Half a second in, x is 1 + 2 = 3, and the picture set at exactly 0.5 already counts.
  EXPECT_EQ(Hand(), Vec2(3, 0));
  EXPECT_THAT(Sprites(), ElementsAre("fist"));

  const auto added = state.SetAnimation(1, "lift", true);
  added->blend = MixBlend::Add;
  added->alpha = 0.5f;
  skeleton.scale.x = -1;
  // Half of lift's 2 is added to y, and the scale mirrors x.
  EXPECT_EQ(Hand(), Vec2(-3, 1));

  state.ClearTrack(1);
  state.SetAnimation(0, "lift", true)->mixDuration = 1;
  skeleton.Update(0.5f);
  // Halfway through the mix, "reach" has run on to its end at 4 and counts half, so x is 1 + 2 = 3
  // before mirroring. "lift" gives half of 2.
  EXPECT_EQ(Hand(), Vec2(-3, 1));
  skeleton.Update(0.5f);
  // The mix is over and nothing of "reach" remains, neither its movement nor its fist.
  EXPECT_EQ(Hand(), Vec2(-1, 2));
  EXPECT_THAT(Sprites(), ElementsAre("open"));
}

TEST_F(SkeletonTest, NoticesComeInOrderAndQueuedEntriesFollow) {
  std::vector<std::string> trace;
  state.onEvent.Add([&](const TrackEntry&, const std::string& name) { trace.push_back(name); });
  const auto looping = state.SetAnimation(0, "reach", true);
  looping->onStart.Add([&] { trace.push_back("start"); });
  looping->onComplete.Add([&] { trace.push_back("cycle"); });
  for (int i = 0; i < 5; ++i) skeleton.Update(0.25f);
  // Queued at 1.25 seconds, it waits for the running cycle to end at 2.
  state.AddAnimation(0, "lift", false)->onComplete.Add([&] { trace.push_back("lifted"); });
  for (int i = 0; i < 20; ++i) skeleton.Update(0.25f);
  // At the turn of a loop the event at time 0 of the next round comes before the notice that the
  // cycle is complete.
  EXPECT_THAT(trace, ElementsAre("start", "go", "grab", "go", "cycle", "grab", "go", "cycle", "lifted"));
}

TEST_F(SkeletonTest, AReplacedEntryNeverCompletesEvenWhenItsOwnEventSwapsTheData) {
  state.SetAnimation(0, "reach", false)->onComplete.Add([] { FAIL(); });
  state.onEvent.Add([&](const TrackEntry&, const std::string&) { skeleton.SetAsset({}); });
  // Runs past the end of the animation, but the event at time 0 has already taken the data away.
  skeleton.Update(2);
  EXPECT_FALSE(state.Current(0));
  EXPECT_THAT(Sprites(), ElementsAre());
}

TEST_F(SkeletonTest, SkinsComposeOverTheDefaultAndUnknownNamesChangeNothing) {
  Skin both{.name = "both"};
  for (const char* name : {"cap", "glove"}) both.Add(*skeleton.Data().FindSkin(name));
  skeleton.SetComposedSkin(both);
  // The glove replaces the default hand, and the cap fills the slot that was empty.
  EXPECT_THAT(Sprites(), ElementsAre("glove", "cap"));

  const auto playing = state.SetAnimation(0, "lift", true);
  EXPECT_TRUE(skeleton.SetSkin("cap"));
  EXPECT_FALSE(skeleton.SetSkin("crown"));
  EXPECT_FALSE(state.SetAnimation(0, "fly", true));
  // Setting one skin drops the composed one, so the hand falls back to the default picture.
  EXPECT_THAT(Sprites(), ElementsAre("open", "cap"));
  EXPECT_EQ(state.Current(0), playing);
}

TEST_F(SkeletonTest, GhostsAreCappedAndFadeAway) {
  const auto object = SceneObject::Create("Runner");
  object->Add<SkeletonRenderer>("puppet");
  const auto ghost = object->Add<SkeletonGhost>();
  ghost->maximumGhosts = 2;
  RunFor(1);
  EXPECT_EQ(ghost->GhostCount(), 2u);
  ghost->spawning = false;
  RunFor(1);
  EXPECT_EQ(ghost->GhostCount(), 0u);
}

TEST_F(SkeletonTest, ABrokenFileIsOneFaultThatNamesIt) {
  for (const SkeletonAsset& asset :
       {SkeletonAsset("missing"), Write("cut", PUPPET.substr(0, 80)), Write("typed", R"({"bones": [{"name": 3}]})"),
        Write("orphan", R"({"bones": [{"name": "a", "parent": "b"}]})")}) {
    skeleton.SetAsset(asset);
    // Setting the same asset again must not report it again.
    skeleton.SetAsset(asset);
    EXPECT_THAT(Sprites(), ElementsAre());
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr(asset.Name() + ".json")));
  }
}

}  // namespace
}  // namespace Engine
