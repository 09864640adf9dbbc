#pragma once

#include <string_view>

#include "engine/core/Json.h"
#include "sdk/utils/Dict.h"

namespace Kivra {

template <class TKey, class TValue>
void WriteCustomJson(JsonWriter out, const Dict<TKey, TValue>& map) {
  out.BeginObject();
  for (const auto& [key, value] : map) out.Member(JsonShapes::KeyText(key)).Write(value);
}

template <class TKey, class TValue>
void ReadCustomJson(const JsonReader& in, Dict<TKey, TValue>& map) {
  map.Clear();
  for (const JsonReader& member : in.Members()) map.SetElementAtKey(member.NameAsKey<TKey>(), member.As<TValue>());
}

namespace Data {

// Carries a record's fields to or from its JSON, so that one list of names serves both directions.
class RecordFields {
 public:
  explicit RecordFields(const JsonReader& in) : in_(&in) {}
  explicit RecordFields(const JsonWriter& out) : out_(&out) {}

  bool IsReading() const { return in_ != nullptr; }

  template <class T>
  void operator()(std::string_view name, T& field) const {
    IsReading() ? in_->ReadMember(name, field) : out_->Member(name).Write(field);
  }

  // `clamp` is the rule of the field's setter, which a stored value must obey too.
  template <class T>
  void operator()(std::string_view name, T& field, T (*clamp)(T)) const {
    (*this)(name, field);
    if (IsReading()) field = clamp(field);
  }

 private:
  const JsonReader* in_ = nullptr;
  const JsonWriter* out_ = nullptr;
};

}  // namespace Data
}  // namespace Kivra
