/*
 * Checks the event bus through the component helpers and directly through the dispatcher. Ear
 * components note what they hear, while refused or failing listeners show up in the log and among
 * the faults. Covered are what makes two listeners the same, how payload types are matched, what a
 * dispatch does when listeners change the list or throw, and use from two threads.
 */
#include <thread>

#include "sdk/core/ComponentEventExtensions.h"
#include "sdk/samples/EventDispatcherExample.h"
#include "support/EngineTest.h"

namespace Kivra {
namespace {

using ::testing::ElementsAre;

BOOST_DEFINE_ENUM_CLASS(Signal, Victory)

struct Ear : Component {
  void OnPlain() { heard.push_back("plain"); }
  void OnNumber(int number) { heard.push_back(std::to_string(number)); }
  void OnThree(const std::string& text, Signal signal, bool flag) {
    heard.push_back(text + ToText(signal) + ToText(flag));
  }

  std::vector<std::string> heard;
};

struct EventBusTest : EngineTest {
  Ref<Ear> spawned = Spawn<Ear>();
  Ear* ear = spawned.Get();
};

TEST_F(EventBusTest, AListenerIsItsObjectAndMethod) {
  const Ref<Ear> other = Spawn<Ear>();
  AddEventListener(ear, "A", &Ear::OnPlain);
  // Registered through another component, yet it is the same object and method as the line above,
  // so it is refused with a warning.
  AddEventListener(other.Get(), "A", {ear, &Ear::OnPlain});
  // A different target makes this a second listener, which gives the count of 2.
  AddEventListener(ear, "A", {other, &Ear::OnPlain});
  AddEventListener(ear, "B", &Ear::OnPlain);
  EXPECT_EQ(Logged("EventDispatcher: Listener already registered for event 'A'.", Log::Severity::Warning), 1);
  EXPECT_EQ(GetEventListenerCount(ear, "A"), 2);

  RemoveEventListener(ear, "A", &Ear::OnPlain);
  DispatchEvent(ear, "A");
  EXPECT_TRUE(ear->heard.empty());
  EXPECT_THAT(other->heard, ElementsAre("plain"));
  EXPECT_TRUE(HasEventListeners(ear, "B"));

  // This listener was added through ear but its target is other, and it goes when that target is
  // destroyed.
  DestroyImmediate(other->GetObject());
  EXPECT_FALSE(HasEventListeners(ear, "A"));
  EventDispatcher::Instance()->RemoveAllListeners();
  EXPECT_FALSE(HasEventListeners(ear, "B"));
}

TEST_F(EventBusTest, PayloadTypesMustMatchExactly) {
  AddEventListener(ear, "A", &Ear::OnPlain);
  AddEventListener(ear, "A", &Ear::OnNumber);
  AddEventListener(ear, Signal::Victory, &Ear::OnThree);

  // Every listener whose parameters differ from the payload gives one fault: one for the empty
  // dispatch, one for 7, two for 7.0f, which is not converted to int, and one for the last line.
  // That makes five.
  DispatchEvent(ear, "A");
  DispatchEvent(ear, "A", 7);
  DispatchEvent(ear, "A", 7.0f);
  // The text "Victory" and Signal::Victory are the same event, and a text literal matches a
  // std::string parameter.
  DispatchEvent(ear, "Victory", "a ", Signal::Victory, true);
  DispatchEvent(ear, Signal::Victory, 1, 2.0f);

  EXPECT_THAT(ear->heard, ElementsAre("plain", "7", "a VictoryTrue"));
  EXPECT_EQ(Logged("EventDispatcher: Listener for event 'A' is not of type Action.", Log::Severity::Error), 1);
  EXPECT_EQ(Logged("is not of type Action<Int32>."), 1);
  EXPECT_EQ(Logged("is not of type Action<Single>."), 2);
  EXPECT_EQ(Logged("'Victory' is not of type Action<Int32, Single>."), 1);
  EXPECT_EQ(TakeFaults().size(), 5u);
}

TEST_F(EventBusTest, ADispatchRunsOverThoseThatListenedWhenItBeganWhateverTheyDo) {
  // Removes everybody, adds a replacement and throws, all during the dispatch. OnPlain is still
  // called because it was listening at the start; the replacement is first heard in the second
  // dispatch, and the exception stops nobody.
  AddEventListener(ear, "A", {ear, [this] {
                                RemoveAllEventListeners(ear, "A");
                                AddEventListener(ear, "A", {ear, [this] { ear->OnNumber(2); }});
                                throw std::runtime_error("oops");
                              }});
  AddEventListener(ear, "A", &Ear::OnPlain);

  DispatchEvent(ear, "A");
  EXPECT_THAT(ear->heard, ElementsAre("plain"));
  EXPECT_EQ(Logged("EventDispatcher: Error dispatching event 'A': oops", Log::Severity::Error), 1);
  EXPECT_THAT(TakeFaults(), ElementsAre("A listener of 'A' failed: oops"));
  DispatchEvent(ear, "A");
  EXPECT_THAT(ear->heard, ElementsAre("plain", "2"));
}

TEST_F(EventBusTest, EmptyNamesAndListenersAreRefused) {
  AddEventListener(ear, "", &Ear::OnPlain);
  RemoveEventListener(ear, "", &Ear::OnPlain);
  RemoveAllEventListeners(ear, "");
  DispatchEvent(ear, "");
  EXPECT_FALSE(HasEventListeners(ear, ""));
  // One error for each of the five calls above, the query included.
  EXPECT_EQ(Logged("EventDispatcher: Event name cannot be null or empty.", Log::Severity::Error), 5);

  // An Action with no target is refused when it is added, not when the event is dispatched.
  AddEventListener(ear, "A", Action<int>{});
  EXPECT_EQ(Logged("EventDispatcher: Listener cannot be null."), 1);
  EXPECT_FALSE(HasEventListeners(ear, "A"));
}

TEST_F(EventBusTest, ThreadsMayShareTheBus) {
  std::atomic<int> ownCalls = 0;
  const auto work = [&](int id) {
    // Counts only dispatches from its own thread, as it may also hear the other one's. The counter
    // is atomic because the listener can run on either thread.
    const Action<int> listener = [&, id](int sender) { ownCalls += sender == id; };
    for (int i = 0; i < 500; ++i) {
      EventDispatcher::Instance()->AddListener("A", listener);
      EventDispatcher::Instance()->Dispatch("A", id);
      EventDispatcher::Instance()->RemoveListener("A", listener);
    }
  };
  std::thread other(work, 1);
  work(2);
  other.join();
  // 2 threads with 500 rounds each: a thread's listener is registered during its own dispatch, so
  // it hears exactly one per round.
  EXPECT_EQ(ownCalls, 1000);
  EXPECT_FALSE(HasEventListeners(ear, "A"));
}

TEST_F(EventBusTest, TheExampleHearsItsOwnEventsAndLeavesNothingBehind) {
  const auto example = Spawn<EventDispatcherExample>();
  Step();
  EXPECT_EQ(Logged("Game started!"), 2);
  for (const char* line : {"already registered for event 'GameStart'", "Score changed to: 100", "Collected 5 Coin(s)",
                           "Player died! Lives remaining: 3", "Level 1 completed with 98.5% completion!", "Game ended!",
                           "Has game start listeners: True", "Game start listener count: 1"}) {
    EXPECT_EQ(Logged(line), 1) << line;
  }

  AddEventListener(ear, "GameStart", &Ear::OnPlain);
  DestroyImmediate(example->GetObject());
  // Ear's own listener is gone as well, so the example clears the whole event on destruction and
  // not just its own entries.
  EXPECT_FALSE(HasEventListeners(ear, "GameStart"));
  // An empty pattern matches any text, so this means no error was logged at all.
  EXPECT_EQ(Logged("", Log::Severity::Error), 0);
}

}  // namespace
}  // namespace Kivra
