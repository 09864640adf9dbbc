/*
 * Reaches Java objects through JNI and lets Java call back into C++ handlers. A call opens a
 * `JniFrame`, boxes its arguments into an `Object[]`, hands them to a static method of `Members`,
 * and converts or wraps the result before the frame closes, because local references end with it.
 * Bridge, objects and proxies share one `Marshal`, so an object still works after its bridge is
 * gone. In the other direction Java's `Callback` runs the native `dispatch`, which finds its
 * `JniProxy` through an address stored in the Java object.
 */
#include "engine/jni/JniBridge.h"

#include <fmt/core.h>

#include "engine/core/Fault.h"
#include "engine/jni/JniFrame.h"

namespace Engine {
namespace {

// A Java class, kept loaded so that the ids of its members stay valid.
class JavaClass : public GlobalRef {
 public:
  // `FindClass` gives a local reference that ends with the frame, so the base class makes a global
  // one from it. A missing class throws inside `Checked`, before there is a reference to keep.
  JavaClass(const JniFrame& frame, const std::string& path)
      : GlobalRef(frame, frame.Checked(frame->FindClass(path.c_str()))) {}

  bool Holds(const JniFrame& frame, jobject object) const { return frame->IsInstanceOf(object, AsClass()); }
  jmethodID Method(const JniFrame& frame, const char* name, const std::string& signature) const {
    return frame.Checked(frame->GetMethodID(AsClass(), name, signature.c_str()));
  }
  // The arguments pass through C varargs, so they must be plain JNI values that match `signature`;
  // nothing converts or checks them. The lookup is checked on its own because JNI forbids making
  // the call while an exception from the lookup is pending.
  jobject CallStatic(const JniFrame& frame, const char* name, const std::string& signature, auto... args) const {
    const jmethodID method = frame.Checked(frame->GetStaticMethodID(AsClass(), name, signature.c_str()));
    return frame.Checked(frame->CallStaticObjectMethod(AsClass(), method, args...));
  }
};

// Carries values between C++ and Java. Every object of the bridge shares it.
class Marshal : public std::enable_shared_from_this<Marshal> {
 public:
  // The classes are looked up once, on the constructing thread. A native thread that is attached
  // later would search with the system class loader, which may not see the engine's own classes;
  // the kept references spare it that search.
  Marshal(JavaVM* machine, const JniFrame& frame)
      : machine(machine),
        members(frame, "engine/jni/Members"),
        callback(frame, "engine/jni/Callback"),
        object_(frame, "java/lang/Object"),
        string_(frame, "java/lang/String"),
        number_(frame, "java/lang/Number"),
        boolean_(frame, "java/lang/Boolean"),
        byte_(frame, "java/lang/Byte"),
        short_(frame, "java/lang/Short"),
        integer_(frame, "java/lang/Integer"),
        long_(frame, "java/lang/Long"),
        float_(frame, "java/lang/Float"),
        double_(frame, "java/lang/Double") {}

  jobjectArray ToArray(const JniFrame& frame, const JavaArgs& args) const;
  JavaValue FromObject(const JniFrame& frame, jobject object) const;
  JavaRef Wrap(const JniFrame& frame, jobject object) const;

  JavaVM* const machine;
  const JavaClass members, callback;

 private:
  jobject ToObject(const JniFrame& frame, const JavaValue& value) const;

  const JavaClass object_, string_, number_, boolean_, byte_, short_, integer_, long_, float_, double_;
};

// A Java object held from C++ by a global reference. Its share of the marshal keeps the cached
// classes and the machine pointer available for as long as the object lives.
class JniObject : public JavaObject {
 public:
  JniObject(std::shared_ptr<const Marshal> marshal, const JniFrame& frame, jobject object)
      : marshal_(std::move(marshal)), object_(frame, object) {}

  // No Java signature is chosen here: the target, the method's name and the boxed arguments go to
  // `Members.invoke` as they are. The result is a local reference, so it has to become a C++ value
  // or a global reference before `frame` ends. A Java exception comes out as a `JavaError`.
  JavaValue Invoke(const std::string& method, const JavaArgs& args) override {
    const JniFrame frame(marshal_->machine);
    const jobject result = marshal_->members.CallStatic(
        frame, "invoke", "(Ljava/lang/Object;Ljava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;", Get(),
        frame.NewString(method), marshal_->ToArray(frame, args));
    return marshal_->FromObject(frame, result);
  }

  JavaValue Field(const std::string& name) override {
    const JniFrame frame(marshal_->machine);
    const jobject result = marshal_->members.CallStatic(
        frame, "read", "(Ljava/lang/Object;Ljava/lang/String;)Ljava/lang/Object;", Get(), frame.NewString(name));
    return marshal_->FromObject(frame, result);
  }

  jobject Get() const { return object_.Get(); }

 protected:
  std::shared_ptr<const Marshal> marshal_;

 private:
  GlobalRef object_;
};

// Java's `Callback` holds this object's address. It is only read and cleared under that object's monitor, so a call
// either misses the handler or takes its own share of it.
class JniProxy : public JniObject {
 public:
  JniProxy(std::shared_ptr<const Marshal> marshal, const JniFrame& frame, jobject proxy, jobject callback,
           JavaBridge::ProxyHandler handler)
      : JniObject(std::move(marshal), frame, proxy),
        callback_(frame, callback),
        handler_(std::make_shared<JavaBridge::ProxyHandler>(std::move(handler))) {
    // Comes last, when the handler is in place, since Java may call from another thread as soon as
    // the address is visible. The address stays right because the object cannot be copied or
    // moved.
    SetHandle(this);
  }
  // The body runs before the members are destroyed, so the address is gone from Java while
  // `callback_` and `handler_` still exist.
  ~JniProxy() override { SetHandle(nullptr); }

  // Runs on whichever thread Java calls from. The monitor covers only the copying of the two
  // shared pointers; the handler runs after it is released, so it may drop its own proxy or take
  // long without blocking `SetHandle`. A cleared handle reads as null and the call ends without
  // effect.
  static void JNICALL Dispatch(JNIEnv* env, jobject callback, jobject method, jobjectArray array) {
    const jfieldID handle = env->GetFieldID(env->GetObjectClass(callback), "handle", "J");
    env->MonitorEnter(callback);
    const auto* proxy = reinterpret_cast<const JniProxy*>(env->GetLongField(callback, handle));
    const auto marshal = proxy ? proxy->marshal_ : nullptr;
    const auto handler = proxy ? proxy->handler_ : nullptr;
    env->MonitorExit(callback);
    if (!handler) return;

    // A C++ exception must not unwind through Java's frames.
    Guarded([&] {
      const JniFrame frame(marshal->machine);
      JavaArgs args;
      for (jsize i = 0; i < frame->GetArrayLength(array); ++i) {
        args.push_back(marshal->FromObject(frame, frame->GetObjectArrayElement(array, i)));
      }
      (*handler)(frame.ReadString(method), args);
    });
  }

 private:
  // Takes the same monitor as `Dispatch`, so the address cannot be cleared between reading it
  // there and copying from the proxy. A null proxy is stored as 0.
  void SetHandle(const JniProxy* proxy) const {
    const JniFrame frame(marshal_->machine);
    const jfieldID handle = frame->GetFieldID(marshal_->callback.AsClass(), "handle", "J");
    frame->MonitorEnter(callback_.Get());
    frame->SetLongField(callback_.Get(), handle, reinterpret_cast<jlong>(proxy));
    frame->MonitorExit(callback_.Get());
  }

  GlobalRef callback_;
  std::shared_ptr<const JavaBridge::ProxyHandler> handler_;
};

// The array belongs to the caller's frame, but each element gets a frame of its own. Once stored,
// an element is held by the array and its local reference can go: 100 strings leave one reference
// in the caller's frame, not 101.
jobjectArray Marshal::ToArray(const JniFrame& frame, const JavaArgs& args) const {
  const auto count = static_cast<jsize>(args.size());
  const jobjectArray array = frame.Checked(frame->NewObjectArray(count, object_.AsClass(), nullptr));
  for (jsize i = 0; i < count; ++i) {
    const JniFrame element(machine);
    element->SetObjectArrayElement(array, i, ToObject(element, args[i]));
  }
  return array;
}

// Boxes by the alternative that the value holds, through the static `valueOf` of the matching
// class. An `int32_t` of 7, for instance, calls `Integer.valueOf` with the signature
// `(I)Ljava/lang/Integer;`.
jobject Marshal::ToObject(const JniFrame& frame, const JavaValue& value) const {
  const auto box = [&](const JavaClass& type, char code, const char* name, auto primitive) {
    return type.CallStatic(frame, "valueOf", fmt::format("({})Ljava/lang/{};", code, name), primitive);
  };
  if (const auto* held = std::get_if<bool>(&value)) return box(boolean_, 'Z', "Boolean", *held);
  if (const auto* held = std::get_if<int32_t>(&value)) return box(integer_, 'I', "Integer", *held);
  if (const auto* held = std::get_if<int64_t>(&value)) return box(long_, 'J', "Long", *held);
  if (const auto* held = std::get_if<float>(&value)) return box(float_, 'F', "Float", *held);
  if (const auto* held = std::get_if<double>(&value)) return box(double_, 'D', "Double", *held);
  if (const auto* held = std::get_if<std::string>(&value)) return frame.NewString(*held);

  const JavaRef reference = FromJava<JavaRef>(value);
  if (!reference) return nullptr;
  // This is the global reference that the `JniObject` owns, not a new local one, so the caller
  // must not delete it. An object of another `JavaBridge` implementation has no such reference to
  // offer.
  if (const auto* object = dynamic_cast<const JniObject*>(reference.get())) return object->Get();
  throw JavaError("The object belongs to another Java bridge");
}

// Null becomes an empty value. Strings and boxed primitives are copied out, while anything else,
// such as a `Character` or an array, stays in Java behind a `JniObject`.
JavaValue Marshal::FromObject(const JniFrame& frame, jobject object) const {
  if (!object) return {};
  if (string_.Holds(frame, object)) return frame.ReadString(object);
  if (boolean_.Holds(frame, object)) {
    // A `jboolean` is an unsigned char; the comparison turns it into a real `bool`, so that the
    // value takes its `bool` alternative.
    return frame.Checked(frame->CallBooleanMethod(object, boolean_.Method(frame, "booleanValue", "()Z"))) != 0;
  }
  // The three narrow integer types share `int32_t`, so a `Short` sent back to Java arrives as an
  // `Integer`. The id of `Number.intValue` serves them because JNI dispatches it to the object's
  // own class.
  if (integer_.Holds(frame, object) || short_.Holds(frame, object) || byte_.Holds(frame, object)) {
    return frame.Checked(frame->CallIntMethod(object, number_.Method(frame, "intValue", "()I")));
  }
  if (long_.Holds(frame, object)) {
    return frame.Checked(frame->CallLongMethod(object, number_.Method(frame, "longValue", "()J")));
  }
  if (float_.Holds(frame, object)) {
    return frame.Checked(frame->CallFloatMethod(object, number_.Method(frame, "floatValue", "()F")));
  }
  if (double_.Holds(frame, object)) {
    return frame.Checked(frame->CallDoubleMethod(object, number_.Method(frame, "doubleValue", "()D")));
  }
  return Wrap(frame, object);
}

// The new object takes its own global reference, so `object` may be a local one.
// `shared_from_this` requires that a `shared_ptr` already owns this marshal.
JavaRef Marshal::Wrap(const JniFrame& frame, jobject object) const {
  return std::make_shared<JniObject>(shared_from_this(), frame, object);
}

class JniBridge : public JavaBridge {
 public:
  explicit JniBridge(JavaVM* machine) {
    const JniFrame frame(machine);
    marshal_ = std::make_shared<Marshal>(machine, frame);
    // JNI may declare these fields as non-const `char*`, hence the mutable strings. They need to
    // last only until `RegisterNatives` returns.
    std::string name = "dispatch", signature = "(Ljava/lang/String;[Ljava/lang/Object;)V";
    const JNINativeMethod dispatch{name.data(), signature.data(), reinterpret_cast<void*>(&JniProxy::Dispatch)};
    // Binds `Callback.dispatch` before a proxy can be made; unbound, its first call would raise an
    // `UnsatisfiedLinkError` in Java.
    frame.Checked(frame->RegisterNatives(marshal_->callback.AsClass(), &dispatch, 1));
  }

  // Wraps the new object without `FromObject`, so a constructed `java.lang.Integer` remains an
  // object reference and does not turn into a C++ number.
  JavaRef New(const std::string& className, const JavaArgs& args) override {
    const JniFrame frame(marshal_->machine);
    const jobject object =
        marshal_->members.CallStatic(frame, "construct", "(Ljava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;",
                                     frame.NewString(className), marshal_->ToArray(frame, args));
    return marshal_->Wrap(frame, object);
  }

  JavaRef Class(const std::string& className) override {
    const JniFrame frame(marshal_->machine);
    return marshal_->Wrap(frame, Load(frame, className));
  }

  // Reads the field anew at each call, so a changed activity is seen the next time.
  JavaRef CurrentActivity() override { return Class("engine.jni.Player")->Get<JavaRef>("currentActivity"); }

  // Two Java objects are involved: the `Callback`, which carries the address, and the object that
  // its `implement` returns for the interface. The `JniProxy` holds both and passes as the second
  // one when used as an argument. Keep the returned reference for as long as Java should reach the
  // handler, because its destruction clears the address.
  JavaRef Proxy(const std::string& interfaceName, ProxyHandler handler) override {
    const JniFrame frame(marshal_->machine);
    const JavaClass& type = marshal_->callback;
    const jobject callback = frame.Checked(frame->NewObject(type.AsClass(), type.Method(frame, "<init>", "()V")));
    const jmethodID implement = type.Method(frame, "implement", "(Ljava/lang/Class;)Ljava/lang/Object;");
    const jobject proxy = frame.Checked(frame->CallObjectMethod(callback, implement, Load(frame, interfaceName)));
    return std::make_shared<JniProxy>(marshal_, frame, proxy, callback, std::move(handler));
  }

 private:
  jobject Load(const JniFrame& frame, const std::string& className) const {
    return marshal_->members.CallStatic(frame, "load", "(Ljava/lang/String;)Ljava/lang/Object;",
                                        frame.NewString(className));
  }

  std::shared_ptr<const Marshal> marshal_;
};

}  // namespace

std::shared_ptr<JavaBridge> MakeJniBridge(JavaVM* machine) { return std::make_shared<JniBridge>(machine); }

}  // namespace Engine
