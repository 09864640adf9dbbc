/*
 * Runs the Java bridge against a real Java machine, with a probe class that answers in text which
 * overload it received. The first tests send values across and read them back, then provoke Java
 * failures and check that these arrive as `JavaError`. The later ones turn to threads and
 * lifetime: which thread runs a proxy's handler, what releasing a proxy stops, and whether a
 * dropped reference lets Java collect its object.
 */
#include <thread>

#include "jvm/JvmTest.h"

namespace Engine {
namespace {

using namespace std::string_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class JniBridgeTest : public JvmTest {
 protected:
  JavaRef statics = Java().Class("probe.Probe");
  JavaRef probe = Java().New("probe.Probe");
};

TEST_F(JniBridgeTest, TheArgumentsChooseTheOverload) {
  // The C++ type of each value decides the overload, so 0.5f and 0.1 go to different ones. An
  // empty value is null and picks `String` over `Object`, the more specific type, as Java itself
  // would.
  const std::pair<JavaValue, std::string> cases[] = {
      {true, "boolean true"}, {7, "int 7"},        {int64_t{1} << 40, "long 1099511627776"},
      {0.5f, "float 0.5"},    {0.1, "double 0.1"}, {"a", "String a"},
      {{}, "String null"},    {probe, "Object"}};
  for (const auto& [argument, expected] : cases) EXPECT_EQ(statics->Call<std::string>("pick", argument), expected);

  EXPECT_EQ(Java().New("probe.Probe", {4, JavaRef{}})->Get<std::string>("madeWith"), "4 and null");
  EXPECT_EQ(statics->Call<std::string>("pickType", Java().Class("probe.Probe$Listener")), "probe.Probe$Listener");
}

TEST_F(JniBridgeTest, ValuesAndFieldsArriveUnchanged) {
  // The `s` suffix keeps the text after the embedded zero. JNI's modified UTF-8 encodes both that
  // zero and the emoji differently from standard UTF-8, so a plain copy of the bytes would change
  // them.
  for (const JavaValue& value : JavaArgs{{}, false, -3, int64_t{-3}, 0.1f, 0.1, "", "a\0é🏆"s}) {
    EXPECT_EQ(statics->Invoke("echo", {value}), value);
  }
  // Java counts UTF-16 units: one for the zero and two for the emoji's surrogate pair.
  EXPECT_EQ(statics->Call<int>("length", "\0🏆"s), 3);
  EXPECT_EQ(statics->Get<std::string>("GREETING"), "Cúp 🏆");
  EXPECT_EQ(probe->Get<float>("density"), 2.5f);

  EXPECT_FALSE(Java().CurrentActivity());
  SetCurrentActivity(probe);
  EXPECT_TRUE(Java().CurrentActivity()->Call<bool>("equals", probe));
}

TEST_F(JniBridgeTest, HiddenLibraryClassesAndArraysCanBeRead) {
  const JavaRef map = Java().New("java.util.HashMap");
  map->Call("put", "key", "value");
  // The set's own class is not public, so its methods have to be reached through a public type
  // such as `Set`.
  const auto keys = map->Call<JavaRef>("keySet");
  EXPECT_EQ(keys->Call<int>("size"), 1);
  const auto array = keys->Call<JavaRef>("toArray");
  // Java arrays have neither a reflected `length` field nor a `get` method; the bridge offers
  // both.
  EXPECT_EQ(array->Get<int>("length"), 1);
  EXPECT_EQ(array->Call<std::string>("get", 0), "key");
}

TEST_F(JniBridgeTest, JavaFailuresBecomeErrorsAndLeaveTheBridgeUsable) {
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { probe->Call("fail"); }, "IllegalStateException: no fill"},
      {[&] { probe->Call("absent", 1); }, "NoSuchMethodException: probe.Probe.absent(Integer)"},
      {[&] { statics->Call("length", 1); }, "NoSuchMethodException"},
      {[&] { statics->Call("fail"); }, "NoSuchMethodException"},
      {[&] { probe->Field("listener"); }, "NoSuchFieldException"},
      {[&] { Java().New("probe.Absent"); }, "ClassNotFoundException"},
      {[&] { Java().Proxy("probe.Probe", {}); }, "not an interface"}};
  for (const auto& [attempt, message] : cases) EXPECT_THAT(attempt, ThrowsMessage<JavaError>(HasSubstr(message)));
  // A Java exception left pending would spoil the next JNI call, so an ordinary read has to work
  // after all the failures.
  EXPECT_EQ(probe->Get<std::string>("madeWith"), "nothing");
}

TEST_F(JniBridgeTest, AProxyIsCalledOnJavasThreadUntilItIsReleased) {
  std::vector<JavaArgs> calls;
  JavaRef listener = Java().Proxy("probe.Probe$Listener", [&, main = std::this_thread::get_id()](auto name, auto args) {
    EXPECT_EQ(name, "onPaid");
    EXPECT_NE(std::this_thread::get_id(), main);
    calls.push_back(args);
  });
  probe->Call("listen", listener);
  EXPECT_TRUE(listener->Call<bool>("equals", listener));
  probe->Call("payOnAnotherThread");
  // Releasing the proxy cuts off its handler: the second payment adds no entry, and `calls` stays
  // at one.
  listener.reset();
  probe->Call("payOnAnotherThread");

  ASSERT_EQ(calls.size(), 1u);
  EXPECT_THAT(calls[0], ElementsAre(JavaValue(3), JavaValue(int64_t{5'000'000'000}), JavaValue("USD"), testing::_));
  EXPECT_TRUE(FromJava<JavaRef>(calls[0][3])->Call<bool>("equals", probe));
}

TEST_F(JniBridgeTest, AHandlerMayReleaseItsProxyAndThrow) {
  JavaRef listener;
  listener = Java().Proxy("probe.Probe$Listener", [&, message = "thrown in the handler"s](auto, auto) {
    // This drops the handler's own proxy while the handler runs. The captured `message` is still
    // needed on the next line, so the bridge must keep the handler alive until the call returns.
    listener.reset();
    throw std::runtime_error(message);
  });
  probe->Call("listen", listener);
  // The C++ exception does not pass through Java: the caller gets false, and the text is recorded
  // as a fault.
  EXPECT_FALSE(probe->Call<bool>("ask"));
  EXPECT_THAT(TakeFaults(), ElementsAre("thrown in the handler"));
}

TEST_F(JniBridgeTest, ANativeThreadIsAttachedAndLeavesNothingBehind) {
  JavaRef javaThread;
  std::thread([&] {
    javaThread = Java().Class("java.lang.Thread")->Call<JavaRef>("currentThread");
    EXPECT_TRUE(javaThread->Call<bool>("isAlive"));
  }).join();
  // The thread object is no longer alive after the join, so the attachment ended along with the
  // native thread.
  EXPECT_FALSE(javaThread->Call<bool>("isAlive"));

  const JavaRef weak = Java().New("java.lang.ref.WeakReference", {probe});
  const auto survivesCollection = [&] {
    Java().Class("java.lang.System")->Call("gc");
    return weak->Call<JavaRef>("get") != nullptr;
  };
  // `probe` alone keeps the object alive here. After its reset a collection must clear the weak
  // reference, which shows that the bridge holds no hidden one.
  EXPECT_TRUE(survivesCollection());
  probe.reset();
  EXPECT_FALSE(survivesCollection());
}

}  // namespace
}  // namespace Engine
