/*
 * Gives a thread its JNI environment, bounds the life of local references, and translates strings
 * and exceptions between Java and C++. A frame attaches its thread if needed and pushes a local
 * frame that its destructor pops. `Checked` ends in `ThrowPending`, which itself reads the message
 * through `ReadString`.
 */
#include "engine/jni/JniFrame.h"

#include <vector>

#include "engine/core/Text.h"
#include "engine/platform/Java.h"

namespace Engine {
namespace {

constexpr jint LOCAL_REFERENCES = 32;
constexpr char32_t HIGH_SURROGATES = 0xd800, LOW_SURROGATES = 0xdc00, SURROGATE_BITS = 0x3ff;
constexpr char32_t FIRST_PAIRED = 0x10000;

// One for each thread that was attached here; its destructor detaches at thread exit. Threads that
// Java already knew never get one.
struct Attachment {
  JavaVM* machine = nullptr;
  ~Attachment() {
    if (machine) machine->DetachCurrentThread();
  }
};

JNIEnv* EnvOfThisThread(JavaVM* machine) {
  void* env = nullptr;
  if (machine->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED &&
      machine->AttachCurrentThreadAsDaemon(&env, nullptr) == JNI_OK) {
    thread_local Attachment attachment;
    attachment.machine = machine;
  }
  return static_cast<JNIEnv*>(env);
}

}  // namespace

JniFrame::JniFrame(JavaVM* machine) : env_(EnvOfThisThread(machine)) {
  if (!env_) throw JavaError("This thread cannot be attached to the Java machine");
  // If the push fails, the constructor throws and the destructor does not run, so no unmatched pop
  // follows.
  Checked(env_->PushLocalFrame(LOCAL_REFERENCES));
}

JniFrame::~JniFrame() { env_->PopLocalFrame(nullptr); }

jstring JniFrame::NewString(std::string_view text) const {
  std::vector<jchar> units;
  for (const char32_t code : DecodeUtf8(text)) {
    // U+1F600 less 0x10000 is 0xF600: its upper bits, 0x3D, give 0xD83D, and its low ten bits,
    // 0x200, give 0xDE00.
    if (code >= FIRST_PAIRED) units.push_back(HIGH_SURROGATES | (code - FIRST_PAIRED) >> 10);
    units.push_back(code >= FIRST_PAIRED ? LOW_SURROGATES | (code & SURROGATE_BITS) : code);
  }
  return Checked(env_->NewString(units.data(), static_cast<jsize>(units.size())));
}

std::string JniFrame::ReadString(jobject string) const {
  std::vector<jchar> units(env_->GetStringLength(static_cast<jstring>(string)));
  env_->GetStringRegion(static_cast<jstring>(string), 0, static_cast<jsize>(units.size()), units.data());
  std::u32string codes;
  for (const char32_t unit : units) {
    // A surrogate without its partner is kept as a code of its own.
    const bool completesPair = (unit & ~SURROGATE_BITS) == LOW_SURROGATES && !codes.empty() &&
                               (codes.back() & ~SURROGATE_BITS) == HIGH_SURROGATES;
    if (completesPair) {
      codes.back() = FIRST_PAIRED + ((codes.back() & SURROGATE_BITS) << 10 | (unit & SURROGATE_BITS));
    } else {
      codes += unit;
    }
  }
  return EncodeUtf8(codes);
}

void JniFrame::ThrowPending() const {
  if (!env_->ExceptionCheck()) return;
  const jthrowable thrown = env_->ExceptionOccurred();
  // Cleared first, because JNI forbids the calls below while an exception is pending. The second
  // clearing drops one that `toString` itself may raise.
  env_->ExceptionClear();
  const jmethodID toString = env_->GetMethodID(env_->GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
  const jobject description = env_->CallObjectMethod(thrown, toString);
  env_->ExceptionClear();
  throw JavaError(description ? ReadString(description) : "A Java exception without a description");
}

GlobalRef::GlobalRef(const JniFrame& frame, jobject object) : object_(frame->NewGlobalRef(object)) {
  // The machine is kept instead of the environment, which belongs to one thread, while the
  // destructor may run on another.
  frame->GetJavaVM(&machine_);
}

GlobalRef::~GlobalRef() {
  if (JNIEnv* env = EnvOfThisThread(machine_)) env->DeleteGlobalRef(object_);
}

}  // namespace Engine
