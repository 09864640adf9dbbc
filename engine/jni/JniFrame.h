#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace Engine {

// The calling thread's way into Java for one operation; the local references made meanwhile end with it.
// A thread that Java does not know is attached until it exits.
class JniFrame {
 public:
  explicit JniFrame(JavaVM* machine);
  JniFrame(const JniFrame&) = delete;
  ~JniFrame();

  JNIEnv* operator->() const { return env_; }

  // Passes on the result of a JNI call, or throws the Java exception that it raised as a `JavaError`.
  template <class T>
  T Checked(T result) const {
    ThrowPending();
    return result;
  }

  // These go through UTF-16, because JNI's own UTF-8 is a dialect that mangles emoji and zero bytes.
  jstring NewString(std::string_view text) const;
  std::string ReadString(jobject string) const;

 private:
  void ThrowPending() const;

  JNIEnv* env_;
};

// Keeps a Java object alive, for use from any thread.
class GlobalRef {
 public:
  GlobalRef(const JniFrame& frame, jobject object);
  GlobalRef(const GlobalRef&) = delete;
  ~GlobalRef();

  jobject Get() const { return object_; }
  jclass AsClass() const { return static_cast<jclass>(object_); }

 private:
  JavaVM* machine_ = nullptr;
  jobject object_;
};

}  // namespace Engine
