#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

// A Java exception, or a class, method or field that is not there.
struct JavaError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class JavaObject;
using JavaRef = std::shared_ptr<JavaObject>;

// Null and void are the monostate. Strings and boxed numbers always arrive unwrapped.
using JavaValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, JavaRef>;
using JavaArgs = std::vector<JavaValue>;

// Null reads as false, 0, empty text or an empty reference; a value of another type throws.
template <class T>
T FromJava(const JavaValue& value) {
  if (const T* held = std::get_if<T>(&value)) return *held;
  if (std::holds_alternative<std::monostate>(value)) return T{};
  throw JavaError("A Java value is not of the expected type");
}

// A Java object, or the static side of a class. It may be used from any thread.
// An array answers the field "length" and the method "get".
class JavaObject {
 public:
  virtual ~JavaObject() = default;

  virtual JavaValue Invoke(const std::string& method, const JavaArgs& args) = 0;
  virtual JavaValue Field(const std::string& name) = 0;

  template <class T = void, class... Args>
  T Call(const std::string& method, const Args&... args) {
    const JavaValue result = Invoke(method, {JavaValue(args)...});
    if constexpr (!std::is_void_v<T>) return FromJava<T>(result);
  }
  template <class T>
  T Get(const std::string& name) {
    return FromJava<T>(Field(name));
  }
};

// The way into Java. Class names are dotted, with `$` before a nested class.
class JavaBridge {
 public:
  // Runs on the Java thread that made the call.
  using ProxyHandler = std::function<void(const std::string& method, const JavaArgs& args)>;

  // The bridge of this run: unless another is installed, a desktop layer that answers the few device questions.
  static JavaBridge& Current();
  static void Install(std::shared_ptr<JavaBridge> bridge);

  virtual ~JavaBridge() = default;

  virtual JavaRef New(const std::string& className, const JavaArgs& args = {}) = 0;
  virtual JavaRef Class(const std::string& className) = 0;
  virtual JavaRef CurrentActivity() = 0;
  // An object that implements the interface. Java's calls are dropped once the returned reference is released;
  // one that has already begun runs to its end.
  virtual JavaRef Proxy(const std::string& interfaceName, ProxyHandler handler) = 0;
};

}  // namespace Engine
