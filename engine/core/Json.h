#pragma once

#include <array>
#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Text.h"

// Maps values to JSON and back. It knows booleans, numbers, text, enums (written as numbers, read by number or name),
// optionals, arrays, lists, sets, maps, `Json` itself, `Vec2` as [x, y], `Rect` as {"min", "max"}, `Color` as
// [r, g, b, a] or "#rrggbb", and any struct with a BOOST_DESCRIBE_STRUCT. Another type joins with two functions in its
// own namespace, which also take precedence over a description:
//
//   void WriteCustomJson(JsonWriter out, const Purse& purse) { out.Member("Coins").Write(purse.Coins()); }
//   void ReadCustomJson(const JsonReader& in, Purse& purse) { in.ReadMember("Coins", purse.coins); }
//
// Only code that holds a `Json` by value needs <nlohmann/json.hpp>.
namespace Engine {

using Json = nlohmann::ordered_json;

// Malformed text, or a value of the wrong kind. The message starts with the member's path: "levels[2].price: ...".
struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Lenient reading ignores unknown members and takes null as an empty text, collection or record. Strict reading, for
// shipped tables, rejects both, and enum numbers without a name.
enum class JsonMode { Lenient, Strict };

// Throws `JsonError`, also for nesting deep enough to endanger the stack.
Json ParseJson(std::string_view text);

// Compact text. A real number always has a point, and is the shortest single-precision text if a float holds it
// exactly. "NaN" and the infinities become text, which reads back. Invalid UTF-8 is replaced.
std::string Dump(const Json& json);

// A place in a document that is being read. It must not outlive the document.
class JsonReader {
 public:
  using Visitor = std::function<void(const JsonReader&)>;

  explicit JsonReader(const Json& json, JsonMode mode = JsonMode::Lenient) : json_(&json), mode_(mode) {}
  static void VisitText(std::string_view text, JsonMode mode, const Visitor& visit);
  static void VisitAsset(std::string_view path, const Visitor& visit);

  // Absent members keep their values; collections are replaced whole. After an error the value is partly read.
  template <class T>
  void Read(T& value) const;
  template <class T>
  T As() const {
    T value{};
    Read(value);
    return value;
  }
  template <class T>
  void ReadMember(std::string_view name, T& value) const {
    if (const std::optional<JsonReader> member = Member(name)) member->Read(value);
  }

  const Json& Raw() const { return *json_; }
  bool IsNull() const;
  bool IsText() const;
  std::optional<JsonReader> Member(std::string_view name) const;
  std::vector<JsonReader> Members() const;
  std::vector<JsonReader> Elements() const;
  std::string_view Name() const { return name_; }
  template <class K>
  K NameAsKey() const;
  void RejectUnknownMembers(std::span<const std::string_view> known) const;  // Only when strict.
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  JsonReader Child(const Json& json, std::string_view name) const;
  bool IsToleratedNull() const;
  std::vector<JsonReader> ExactElements(size_t count) const;
  int64_t Signed(int64_t min, int64_t max) const;
  uint64_t Unsigned(uint64_t max) const;

  void ReadPlain(bool& value) const;
  void ReadPlain(float& value) const;
  void ReadPlain(double& value) const;
  void ReadPlain(std::string& value) const;
  void ReadPlain(Vec2& value) const;
  void ReadPlain(Vec2i& value) const;
  void ReadPlain(Rect& value) const;
  void ReadPlain(Color& value) const;
  void ReadPlain(Json& value) const;

  template <class E>
  E ReadEnum() const;
  template <class T>
  void ReadRecord(T& record) const;

  const Json* json_;
  JsonMode mode_;
  std::string path_;
  std::string_view name_;
};

// A place in a document that is being written. It is valid until its parent gets another member or element.
class JsonWriter {
 public:
  explicit JsonWriter(Json& json) : json_(&json) {}
  static std::string Text(const std::function<void(JsonWriter)>& write);

  template <class T>
  void Write(const T& value) const;

  Json& Raw() const { return *json_; }
  void BeginObject() const;
  void BeginArray() const;
  JsonWriter Member(std::string_view name) const;
  JsonWriter Append() const;

 private:
  void WritePlain(std::nullptr_t) const;
  void WritePlain(bool value) const;
  void WritePlain(int64_t value) const;
  void WritePlain(uint64_t value) const;
  void WritePlain(double value) const;
  void WritePlain(Vec2 value) const;
  void WritePlain(Vec2i value) const;
  void WritePlain(const Rect& value) const;
  void WritePlain(const Color& value) const;
  void WriteText(std::string_view value) const;
  void WriteDocument(const Json& value) const;

  Json* json_;
};

template <class T, std::same_as<Json> Result = Json>
Result ToJson(const T& value) {
  Result json;
  JsonWriter(json).Write(value);
  return json;
}

template <class T>
std::string ToJsonText(const T& value) {
  return JsonWriter::Text([&](JsonWriter out) { out.Write(value); });
}

template <class T>
void ReadJson(const Json& json, T& value, JsonMode mode = JsonMode::Lenient) {
  JsonReader(json, mode).Read(value);
}

template <class T>
void ReadJsonText(std::string_view text, T& value, JsonMode mode = JsonMode::Lenient) {
  JsonReader::VisitText(text, mode, [&](const JsonReader& in) { in.Read(value); });
}

// Reads a file under `assets/` strictly. Throws an `AssetError` that names the file and the member.
template <class T>
T LoadJsonAsset(std::string_view path) {
  T value{};
  JsonReader::VisitAsset(path, [&](const JsonReader& in) { in.Read(value); });
  return value;
}

namespace JsonShapes {

template <class T, class... Options>
concept OneOf = (std::same_as<T, Options> || ...);
template <class T>
concept Plain = OneOf<T, bool, float, double, std::string, Vec2, Vec2i, Rect, Color, Json>;
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Record = boost::describe::has_describe_members<T>::value;
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept Growable = requires(T& list) { list.clear(); };
template <class T>
concept NamedEnum = boost::describe::has_describe_enumerators<T>::value;

template <class T>
using MembersOf =
    boost::describe::describe_members<T, boost::describe::mod_any_access | boost::describe::mod_inherited>;

template <class K>
std::string KeyText(const K& key) {
  if constexpr (NamedEnum<K>) {
    return ToText(key);
  } else if constexpr (std::is_enum_v<K> || std::integral<K>) {
    return std::to_string(static_cast<int64_t>(key));
  } else {
    return std::string(key);
  }
}

}  // namespace JsonShapes

template <class T>
void JsonReader::Read(T& value) const {
  using namespace JsonShapes;
  if constexpr (Plain<T>) {
    ReadPlain(value);
  } else if constexpr (requires { ReadCustomJson(*this, value); }) {
    ReadCustomJson(*this, value);
  } else if constexpr (std::signed_integral<T>) {
    value = static_cast<T>(Signed(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  } else if constexpr (std::unsigned_integral<T>) {
    value = static_cast<T>(Unsigned(std::numeric_limits<T>::max()));
  } else if constexpr (std::is_enum_v<T>) {
    value = ReadEnum<T>();
  } else if constexpr (Optional<T>) {
    value = IsNull() ? T() : T(As<typename T::value_type>());
  } else if constexpr (Record<T>) {
    ReadRecord(value);
  } else if constexpr (Map<T>) {
    value.clear();
    for (const JsonReader& member : Members()) member.Read(value[member.NameAsKey<typename T::key_type>()]);
  } else if constexpr (Growable<T>) {
    value.clear();
    for (const JsonReader& element : Elements()) value.insert(value.end(), element.As<typename T::value_type>());
  } else {
    static_assert(std::ranges::sized_range<T>, "The type needs a BOOST_DESCRIBE_STRUCT or a ReadCustomJson");
    auto slot = std::begin(value);
    for (const JsonReader& element : ExactElements(std::size(value))) element.Read(*slot++);
  }
}

template <class E>
E JsonReader::ReadEnum() const {
  if constexpr (JsonShapes::NamedEnum<E>) {
    if (IsText() || mode_ == JsonMode::Strict) {
      const std::string name = IsText() ? As<std::string>() : ToText(E(As<std::underlying_type_t<E>>()));
      if (const std::optional<E> value = ParseEnum<E>(name)) return *value;
      Fail('"' + name + "\" is not a " + TypeName(typeid(E)));
    }
  }
  return E(As<std::underlying_type_t<E>>());
}

template <class K>
K JsonReader::NameAsKey() const {
  if constexpr (std::is_enum_v<K>) {
    if constexpr (JsonShapes::NamedEnum<K>) {
      if (const std::optional<K> key = ParseEnum<K>(std::string(name_))) return *key;
    }
    return K(NameAsKey<std::underlying_type_t<K>>());
  } else if constexpr (std::integral<K>) {
    const std::optional<K> key = ParseNumber<K>(name_);
    if (!key) Fail("not a valid key");
    return *key;
  } else {
    return K(name_);
  }
}

template <class T>
void JsonReader::ReadRecord(T& record) const {
  [&]<template <class...> class List, class... Described>(List<Described...>) {
    RejectUnknownMembers(std::array<std::string_view, sizeof...(Described)>{Described::name...});
    (ReadMember(Described::name, record.*Described::pointer), ...);
  }(JsonShapes::MembersOf<T>{});
}

template <class T>
void JsonWriter::Write(const T& value) const {
  using namespace JsonShapes;
  if constexpr (std::same_as<T, Json>) {
    WriteDocument(value);
  } else if constexpr (OneOf<T, std::nullptr_t, bool, float, double, Vec2, Vec2i, Rect, Color>) {
    WritePlain(value);
  } else if constexpr (std::integral<T>) {
    WritePlain(std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>{value});
  } else if constexpr (std::convertible_to<const T&, std::string_view>) {
    WriteText(value);
  } else if constexpr (requires { WriteCustomJson(*this, value); }) {
    WriteCustomJson(*this, value);
  } else if constexpr (std::is_enum_v<T>) {
    Write(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (Optional<T>) {
    value ? Write(*value) : Write(nullptr);
  } else if constexpr (Record<T>) {
    BeginObject();
    boost::mp11::mp_for_each<MembersOf<T>>([&](auto member) { Member(member.name).Write(value.*member.pointer); });
  } else if constexpr (Map<T>) {
    BeginObject();
    for (const auto& [key, mapped] : value) Member(KeyText(key)).Write(mapped);
  } else {
    static_assert(std::ranges::range<T>, "The type needs a BOOST_DESCRIBE_STRUCT or a WriteCustomJson");
    BeginArray();
    for (const auto& element : value) Append().Write(element);
  }
}

}  // namespace Engine
