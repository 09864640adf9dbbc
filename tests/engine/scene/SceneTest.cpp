/*
 * Follows objects through their life: creation from templates, hooks, reparenting, scenes,
 * destruction and a restart of the whole run. Probes write each hook into one shared trace, and a
 * test takes the trace after each action to compare the order. Callbacks hung on a probe act from
 * inside a hook, where destroying or failing is hardest to get right.
 */
#include <map>

#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "engine/scene/Resources.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Trace = std::vector<std::string>;

// Not a component, so that Get can be tried with a plain interface that a component also
// implements.
struct Shiny {
  virtual ~Shiny() = default;
};

class Probe : public Component, public Shiny {
 public:
  explicit Probe(Trace& trace) : trace_(trace) {}

  // Extra work for a hook, keyed by the word that Note records for it.
  std::map<std::string, std::function<void()>> on;

 protected:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFixedUpdate() override { Note("fixed"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationFocus(bool focused) override { Note(focused ? "focus" : "blur"); }

 private:
  void Note(const std::string& hook) {
    // Recorded before the callback runs, so the hook is in the trace even if the callback throws
    // or destroys this probe.
    trace_.push_back(Name() + " " + hook);
    if (on.contains(hook)) on[hook]();
  }

  Trace& trace_;
};

// Listed first among the bases, so that it outlives the run.
struct Tracing {
  Trace trace;
};

class SceneTest : protected Tracing, public EngineTest {
 protected:
  Ref<Probe> AddProbe(std::string name, Ref<SceneObject> parent = nullptr) {
    return SceneObject::Create(std::move(name), parent)->Add<Probe>(trace);
  }
  // Empties the trace as well, so each expectation sees just the hooks since the last call.
  Trace Take() { return std::exchange(trace, {}); }

  // Building the prototype runs this same code but leaves nothing in the trace; the hooks come
  // from the instances.
  Template family = [this] {
    const auto parent = AddProbe("a")->GetObject();
    AddProbe("b", parent);
    return parent;
  };
};

TEST_F(SceneTest, HooksRunInOrder) {
  const auto root = family.Instantiate();
  // The whole family is created before any of it is enabled, parents first.
  EXPECT_THAT(Take(), ElementsAre("a create", "b create", "a enable", "b enable"));

  runtime->Step(0.03);
  EXPECT_THAT(Take(),
              ElementsAre("a start", "b start", "a fixed", "b fixed", "a update", "b update", "a late", "b late"));

  root->SetActive(false);
  Step();
  // Waking again brings enable but neither create nor start, and the step in between reached
  // neither probe.
  root->SetActive(true);
  runtime->SetFocused(false);
  EXPECT_THAT(Take(), ElementsAre("a disable", "b disable", "a enable", "b enable", "a blur", "b blur"));

  Destroy(root);
  // Destroy waits for the end of the step, so the object still gets its update.
  EXPECT_TRUE(root);
  // A step of no length runs update and late update but no fixed update.
  runtime->Step(0);
  EXPECT_THAT(Take(), ElementsAre("a update", "b update", "a late", "b late", "a disable", "a destroy", "b disable",
                                  "b destroy"));
  EXPECT_FALSE(root);
}

TEST_F(SceneTest, InactiveObjectsAndPrototypesDoNotWake) {
  const auto holder = SceneObject::Create("Holder");
  holder->SetActive(false);
  const auto root = family.Instantiate(holder);
  EXPECT_TRUE(family.Prototype()->Get<Probe>());
  Step();
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_FALSE(FindInScene<Probe>());
  // Two are the inactive instances; the prototype's own pair is not counted.
  EXPECT_EQ(FindAllInScene<Probe>(true).size(), 2u);

  // Leaving the inactive holder makes the family active, and the hooks held back until now run.
  root->SetParent(nullptr);
  EXPECT_THAT(Take(), ElementsAre("a create", "b create", "a enable", "b enable"));
}

TEST_F(SceneTest, ATemplateThatThrowsLeavesNothingBehind) {
  const Template broken = [this]() -> Ref<SceneObject> {
    AddProbe("a");
    throw std::runtime_error("broken");
  };
  EXPECT_THROW(broken.Instantiate(), std::runtime_error);
  EXPECT_THAT(RootObjects(), IsEmpty());
  // Objects made after the failure are live again, so the template's building state ended with the
  // exception. The trace holds nothing of "a", not even a destroy.
  AddProbe("b");
  EXPECT_THAT(Take(), ElementsAre("b create", "b enable"));
}

TEST_F(SceneTest, DeadReferencesTestFalseThrowAndStayUsableAsKeys) {
  const Ref<Probe> first = AddProbe("a");
  const Ref<Probe> second = AddProbe("b");
  const Ref<Shiny> asInterface = first->Get<Shiny>();
  const std::map<Ref<Probe>, int> scores{{first, 1}, {second, 2}};
  // Uses a dead reference inside a hook. The exception costs just this hook: it becomes a fault,
  // and the late update still follows.
  second->on["update"] = [&] { first->SetEnabled(false); };

  DestroyImmediate(first->GetObject());
  EXPECT_FALSE(first);
  EXPECT_FALSE(asInterface);
  // A key keeps its place in the map after its object has died, otherwise this lookup would fail.
  EXPECT_EQ(scores.at(first), 1);
  Take();
  runtime->Step(0);
  EXPECT_THAT(TakeFaults(), ElementsAre("Used a destroyed Probe"));
  EXPECT_THAT(Take(), ElementsAre("b start", "b update", "b late"));
}

TEST_F(SceneTest, AnObjectMayDestroyItselfOrItsParentInsideAHook) {
  const auto root = family.Instantiate();
  const auto child = root->FindChild("b")->Get<Probe>();
  child->on["update"] = [&] { DestroyImmediate(child->GetObject()); };
  // The child is already being destroyed when it destroys its parent, which would reach the child
  // a second time. Each destroy hook must still run once.
  child->on["destroy"] = [&] { DestroyImmediate(root); };
  Step(2);
  EXPECT_THAT(RootObjects(), IsEmpty());
  EXPECT_EQ(std::ranges::count(trace, "a destroy"), 1);
  EXPECT_EQ(std::ranges::count(trace, "b destroy"), 1);
}

TEST_F(SceneTest, TimedDestructionFollowsGameTime) {
  const auto probe = AddProbe("a");
  const auto object = probe->GetObject();
  Destroy(probe, 1);
  Time::SetScale(0.5f);
  // At half speed 1.9 seconds are 0.95 of game time, short of the 1 asked for. A further 0.2 makes
  // 1.05.
  RunFor(1.9);
  EXPECT_TRUE(probe);
  RunFor(0.2);
  EXPECT_FALSE(probe);
  // Destroying a component leaves its object alive.
  EXPECT_THAT(object->Components(), IsEmpty());
}

TEST_F(SceneTest, ReparentingKeepsWorldOrLocalValues) {
  const auto parent = SceneObject::Create("Parent", nullptr, {10, 0});
  parent->SetLocalScale(2);
  parent->SetLocalRotation(90);
  const auto child = SceneObject::Create("Child", nullptr, {10, 4});

  child->SetParent(parent);
  // The child is (0, 4) away from the parent. Turned back by 90 degrees that is (4, 0), and halved
  // for the scale of 2 it is (2, 0).
  EXPECT_LT(Distance(child->LocalPosition(), {2, 0}), 1e-5f);
  EXPECT_EQ(child->WorldScale(), Vec2{1});
  EXPECT_EQ(child->Rotation(), 0);

  parent->SetPosition({0, 0});
  EXPECT_LT(Distance(child->Position(), {0, 4}), 1e-5f);
  // A parent under its own child would make a cycle, so it is refused.
  EXPECT_THROW(parent->SetParent(child), std::invalid_argument);

  // Keeps the local values instead, so the local (2, 0) becomes the world position.
  child->SetParent(nullptr, false);
  EXPECT_LT(Distance(child->Position(), {2, 0}), 1e-5f);
}

TEST_F(SceneTest, ScenesLoadAfterTheStartUpHooksWaitForActivationAndUnload) {
  program.earlyStartUp = [&] { trace.push_back("early"); };
  program.lateStartUp = [&] { trace.push_back("late"); };
  program.scenes = {{"First", [&] { AddProbe("a"), SceneObject::Create("Kept")->KeepAcrossScenes(); }},
                    {"Second", [] { SceneObject::Create("Other"); }}};
  // The hooks and scenes set above take effect with the new run.
  Restart();
  runtime->Start();
  EXPECT_THAT(Take(), ElementsAre("early", "late", "a create", "a enable"));
  // There are just two scenes, so index 2 fails. The only loaded scene cannot be unloaded either.
  EXPECT_FALSE(Scenes::Load(2));
  EXPECT_FALSE(Scenes::Unload(0));

  const auto load = Scenes::Load(1, LoadMode::Additive);
  load->allowActivation = false;
  Step(5);
  // Loading stops here until activation is allowed, and the scene's objects are not built before
  // that.
  EXPECT_EQ(load->progress, 0.9f);
  EXPECT_FALSE(FindObject("Other"));
  load->allowActivation = true;
  Step();
  EXPECT_TRUE(load->isDone);

  Scenes::Unload(0);
  Step();
  EXPECT_FALSE(FindObject("a"));
  EXPECT_TRUE(FindObject("Kept") && FindObject("Other"));
}

TEST_F(SceneTest, ShutdownHooksCanStillReadTheOtherObjectsAndTheNextRunStartsClean) {
  const auto first = AddProbe("a");
  const auto second = AddProbe("b");
  std::string seen;
  // Reads the other probe during shutdown, which works only if its reference is still valid then.
  second->on["destroy"] = [&] { seen = Runtime::IsShuttingDown() ? first->Name() : "running"; };
  Resources<int>::Register("Answer", 42);
  Time::SetScale(0);

  Restart();
  EXPECT_EQ(seen, "a");
  EXPECT_FALSE(second);
  EXPECT_FALSE(Resources<int>::Load("Answer"));
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SceneTest, RunsWithOneSeedAgree) {
  const auto wander = [&](uint64_t seed) {
    // Read when the run begins, so it has to be set before the restart.
    options.seed = seed;
    Restart();
    const auto probe = AddProbe("a");
    probe->on["fixed"] = [&] { probe->GetObject()->SetPosition(probe->Position() + Random::InsideUnitCircle()); };
    RunFor(2);
    return probe->Position();
  };
  EXPECT_EQ(wander(7), wander(7));
  EXPECT_NE(wander(7), wander(8));
}

struct Counter : Component {
  void Count(int amount) { total += amount; }
  int total = 0;
};

TEST_F(SceneTest, EventsRemoveByPairOrTokenRunOverASnapshotAndSkipTheDead) {
  const auto kept = Spawn<Counter>();
  const auto removed = Spawn<Counter>();
  const auto dead = Spawn<Counter>();
  Event<int> event;
  Action<int> once;
  once = event.Add([&](int) {
    // Takes out itself and another handler in the middle of a call. That call goes on over its
    // snapshot, so the other still receives the 1 but not the 10.
    event.Remove(once);
    event.Remove(removed, &Counter::Count);
    once = nullptr;
  });
  for (const auto& counter : {kept, removed, dead}) event.Add(counter, &Counter::Count);
  // A handler bound to a destroyed component must be skipped even though the function itself could
  // run.
  event.Add(dead, [](int) { FAIL(); });
  DestroyImmediate(dead);
  Step();

  event(1);
  event(10);
  EXPECT_EQ(kept->total, 11);
  EXPECT_EQ(removed->total, 1);
  // Just the kept handler is left; those of the dead component have been dropped too.
  EXPECT_EQ(event.Count(), 1u);
}

}  // namespace
}  // namespace Engine
