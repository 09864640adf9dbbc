/*
 * Parses text into a document tree, reads values from it through views that know their own path,
 * and turns trees back into text. ParseJson checks the nesting before the parser runs; the
 * header's templates then descend with Member, Members and Elements, and end in ReadPlain or
 * WholeNumber for simple values. Fail adds the path to a problem and throws. Writing runs the
 * other way: JsonWriter fills a tree, and Dump prints it with its own rules for numbers and text.
 * Readers and writers hold plain pointers into the tree, so it must outlive them.
 */
#include "engine/core/Json.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Assets.h"

namespace Engine {
namespace {

// Copying, comparing and dumping a document all recurse.
constexpr int MAX_DEPTH = 100;

// Counts open brackets outside quoted text, so a document 100 levels deep passes and one of 101
// throws. It checks nothing else; malformed text is left to the parser.
void CheckDepth(std::string_view text) {
  int depth = 0;
  bool isInText = false;
  for (size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '"') {
      isInText = !isInText;
    } else if (isInText) {
      // Skips the escaped character, so that \" does not end the text.
      if (c == '\\') ++at;
    } else if (c == '[' || c == '{') {
      if (++depth > MAX_DEPTH) throw JsonError("the document is nested too deeply");
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
}

// The library's dump() throws on invalid UTF-8, so the text is decoded and encoded again first.
std::string Quoted(std::string_view text) { return Json(EncodeUtf8(DecodeUtf8(text))).dump(); }

// Converting a finite double beyond the range of float is undefined, so RealText asks this before
// its cast.
bool FitsFloat(double value) { return !std::isfinite(value) || std::abs(value) <= std::numeric_limits<float>::max(); }

std::string RealText(double value) {
  if (!std::isfinite(value)) return Quoted(ToText(value));
  // A float is stored widened to double: 0.1f becomes 0.10000000149..., which converts back
  // exactly and so prints as 0.1.
  const bool isFloat = FitsFloat(value) && static_cast<float>(value) == value;
  std::string text = isFloat ? ToText(static_cast<float>(value)) : ToText(value);
  // The point goes before an exponent or else at the end: "5" becomes "5.0", and "1E+20" becomes
  // "1.0E+20".
  if (text.find('.') == std::string::npos) text.insert(std::min(text.find('E'), text.size()), ".0");
  return text;
}

void DumpTo(std::string& text, const Json& json) {
  if (json.is_structured()) {
    text += json.is_object() ? '{' : '[';
    for (auto child = json.begin(); child != json.end(); ++child) {
      if (child != json.begin()) text += ',';
      if (json.is_object()) text += Quoted(child.key()) + ':';
      DumpTo(text, *child);
    }
    text += json.is_object() ? '}' : ']';
  } else if (json.is_string()) {
    text += Quoted(json.get_ref<const std::string&>());
  } else {
    text += json.is_number_float() ? RealText(json.get<double>()) : json.dump();
  }
}

template <class Integer>
Integer WholeNumber(const JsonReader& in, Integer min, Integer max) {
  const Json& json = in.Raw();
  // A long double holds every 64-bit integer exactly on the platforms that we build for.
  const long double number = json.is_number() ? json.get<long double>() : NAN;
  // The test is negated so that NAN, which stands for any value that is not a number, fails as
  // well. 7.0 passes as 7, while 7.5 fails.
  if (!(number >= min && number <= max && number == std::floor(number))) {
    in.Fail(fmt::format("expected a whole number from {} to {}", min, max));
  }
  return static_cast<Integer>(number);
}

// Takes {"x", "y"}, where an absent member keeps its value, or an array of exactly two. Null fails
// even in lenient reading, because ExactElements insists on an array.
template <class Vector>
void ReadVector(const JsonReader& in, Vector& vector) {
  if (in.Raw().is_object()) {
    in.RejectUnknownMembers(std::array<std::string_view, 2>{"x", "y"});
    in.ReadMember("x", vector.x);
    in.ReadMember("y", vector.y);
  } else {
    const auto [x, y] = in.As<std::array<typename Vector::value_type, 2>>();
    vector = {x, y};
  }
}

}  // namespace

Json ParseJson(std::string_view text) {
  CheckDepth(text);
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    // The parser goes on to quote the text, which may hold a key.
    std::string_view message = error.what();
    message = message.substr(0, message.find("; last read"));
    // Cuts off the bracketed exception id in front. Without a ']', npos + 1 wraps to 0 and the
    // whole message stays.
    throw JsonError(std::string(Trimmed(message.substr(message.find(']') + 1))));
  }
}

std::string Dump(const Json& json) {
  std::string text;
  DumpTo(text, json);
  return text;
}

// The document dies when this returns, so the visitor must not keep the reader or any child of it.
void JsonReader::VisitText(std::string_view text, JsonMode mode, const Visitor& visit) {
  const Json document = ParseJson(text);
  visit(JsonReader(document, mode));
}

void JsonReader::VisitAsset(std::string_view path, const Visitor& visit) {
  try {
    VisitText(Assets::Read(path), JsonMode::Strict, visit);
  } catch (const JsonError& error) {
    throw AssetError(fmt::format("{}: {}", path, error.what()));
  }
}

bool JsonReader::IsNull() const { return json_->is_null(); }
bool JsonReader::IsText() const { return json_->is_string(); }
bool JsonReader::IsToleratedNull() const { return IsNull() && mode_ == JsonMode::Lenient; }

// An absent member and a tolerated null both give nullopt, which is how ReadMember leaves the
// value as it was.
std::optional<JsonReader> JsonReader::Member(std::string_view name) const {
  if (IsToleratedNull()) return std::nullopt;
  if (!json_->is_object()) Fail("expected an object");
  for (const auto& [key, member] : json_->get_ref<const Json::object_t&>()) {
    if (key == name) return Child(member, key);
  }
  return std::nullopt;
}

std::vector<JsonReader> JsonReader::Members() const {
  if (IsToleratedNull()) return {};
  if (!json_->is_object()) Fail("expected an object");
  std::vector<JsonReader> members;
  for (const auto& [key, member] : json_->get_ref<const Json::object_t&>()) members.push_back(Child(member, key));
  return members;
}

std::vector<JsonReader> JsonReader::Elements() const {
  if (IsToleratedNull()) return {};
  if (!json_->is_array()) Fail("expected an array");
  std::vector<JsonReader> elements;
  for (size_t i = 0; i < json_->size(); ++i) {
    // Elements get a path such as "levels[2]" but no name.
    elements.emplace_back((*json_)[i], mode_).path_ = fmt::format("{}[{}]", path_, i);
  }
  return elements;
}

std::vector<JsonReader> JsonReader::ExactElements(size_t count) const {
  if (!json_->is_array() || json_->size() != count) Fail(fmt::format("expected an array of {} elements", count));
  return Elements();
}

void JsonReader::RejectUnknownMembers(std::span<const std::string_view> known) const {
  if (mode_ != JsonMode::Strict) return;
  // Members() also fails for anything but an object, so a strict record cannot be read from an
  // array or null.
  for (const JsonReader& member : Members()) {
    if (std::ranges::find(known, member.name_) == known.end()) member.Fail("unknown member");
  }
}

void JsonReader::Fail(std::string_view problem) const {
  throw JsonError(path_.empty() ? std::string(problem) : fmt::format("{}: {}", path_, problem));
}

// The child keeps only a view of its name, so callers pass the key stored in the document, not the
// text they searched for.
JsonReader JsonReader::Child(const Json& json, std::string_view name) const {
  JsonReader child(json, mode_);
  child.path_ = path_.empty() ? std::string(name) : fmt::format("{}.{}", path_, name);
  child.name_ = name;
  return child;
}

int64_t JsonReader::Signed(int64_t min, int64_t max) const { return WholeNumber(*this, min, max); }
uint64_t JsonReader::Unsigned(uint64_t max) const { return WholeNumber(*this, uint64_t{0}, max); }

void JsonReader::ReadPlain(bool& value) const {
  if (!json_->is_boolean()) Fail("expected true or false");
  value = json_->get<bool>();
}

void JsonReader::ReadPlain(float& value) const {
  // Reading through double also accepts the texts for NaN and the infinities.
  const auto number = As<double>();
  // The shortest text of the largest float lies a little above it.
  if (std::isfinite(number) && std::abs(number) > 3.4028235e38) Fail("the number is too large");
  value = static_cast<float>(number);
}

void JsonReader::ReadPlain(double& value) const {
  if (json_->is_number()) {
    value = json_->get<double>();
    return;
  }
  // JSON has no literal for these, so RealText writes them as text and the same spelling is
  // matched here.
  for (const double special : {NAN, INFINITY, -INFINITY}) {
    if (*json_ != ToText(special)) continue;
    value = special;
    return;
  }
  Fail("expected a number");
}

void JsonReader::ReadPlain(std::string& value) const {
  if (!IsText() && !IsToleratedNull()) Fail("expected text");
  value = IsText() ? json_->get<std::string>() : "";
}

void JsonReader::ReadPlain(Vec2& value) const { ReadVector(*this, value); }
void JsonReader::ReadPlain(Vec2i& value) const { ReadVector(*this, value); }

// An absent corner keeps its value.
void JsonReader::ReadPlain(Rect& value) const {
  RejectUnknownMembers(std::array<std::string_view, 2>{"min", "max"});
  ReadMember("min", value.min);
  ReadMember("max", value.max);
}

void JsonReader::ReadPlain(Color& value) const {
  if (IsText()) {
    const std::optional<Color> color = Color::Parse(As<std::string>());
    if (!color) Fail("expected a colour");
    value = *color;
  } else {
    const auto [r, g, b, a] = As<std::array<float, 4>>();
    value = {r, g, b, a};
  }
}

void JsonReader::ReadPlain(Json& value) const { value = *json_; }

std::string JsonWriter::Text(const std::function<void(JsonWriter)>& write) {
  Json document;
  write(JsonWriter(document));
  return Dump(document);
}

// Replaces whatever was there. Without this call an empty record or map would stay null instead of
// becoming {}.
void JsonWriter::BeginObject() const { *json_ = Json::object(); }
void JsonWriter::BeginArray() const { *json_ = Json::array(); }
// Finds the member or creates it, turning a null into an object. The members lie in one vector, so
// adding another can move this one.
JsonWriter JsonWriter::Member(std::string_view name) const { return JsonWriter((*json_)[std::string(name)]); }
JsonWriter JsonWriter::Append() const { return JsonWriter(json_->emplace_back()); }

void JsonWriter::WritePlain(std::nullptr_t) const { *json_ = nullptr; }
void JsonWriter::WritePlain(bool value) const { *json_ = value; }
void JsonWriter::WritePlain(int64_t value) const { *json_ = value; }
void JsonWriter::WritePlain(uint64_t value) const { *json_ = value; }
void JsonWriter::WritePlain(double value) const { *json_ = value; }
// A braced list of numbers becomes an array, the form that ReadVector takes back.
void JsonWriter::WritePlain(Vec2 value) const { *json_ = {value.x, value.y}; }
void JsonWriter::WritePlain(Vec2i value) const { *json_ = {value.x, value.y}; }
void JsonWriter::WritePlain(const Color& value) const { *json_ = {value.r, value.g, value.b, value.a}; }
void JsonWriter::WriteText(std::string_view value) const { *json_ = value; }
void JsonWriter::WriteDocument(const Json& value) const { *json_ = value; }

void JsonWriter::WritePlain(const Rect& value) const {
  BeginObject();
  Member("min").Write(value.min);
  Member("max").Write(value.max);
}

}  // namespace Engine
