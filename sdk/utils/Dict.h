#pragma once

#include <algorithm>
#include <initializer_list>
#include <ranges>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/platform/Random.h"
#include "sdk/core/KivraLogger.h"

namespace Kivra {

template <class TKey, class TValue>
struct _SerialKVPair {
  _SerialKVPair& Reset() {
    key = TKey{};
    return *this;
  }

  TKey key{};
  TValue value{};
};

// The small map of the saved records. It keeps its entries in insertion order, which is also the stored order, and
// searches them one by one.
template <class TKey, class TValue>
class Dict {
 public:
  using Pair = std::pair<TKey, TValue>;

  Dict() = default;
  Dict(std::initializer_list<Pair> pairs) {
    for (const Pair& pair : pairs) Add(pair);
  }

  // Reading a missing key throws `std::out_of_range`.
  const TValue& operator[](const TKey& key) const { return GetElementAtKey(key); }
  const TValue& GetElementAtKey(const TKey& key) const {
    if (const TValue* value = TryGetValue(key)) return *value;
    throw std::out_of_range("The dictionary does not contain the key " + LogText(key).text);
  }
  // Null for a missing key; valid until the next change.
  const TValue* TryGetValue(const TKey& key) const {
    const auto found = std::ranges::find(dict, key, &Pair::first);
    return found == dict.end() ? nullptr : &found->second;
  }
  TValue GetValueOrDefault(const TKey& key) const { return ContainsKey(key) ? GetElementAtKey(key) : TValue{}; }
  const Pair& GetRandomElement() const { return dict.at(Random::Range(0, Count())); }

  bool ContainsKey(const TKey& key) const { return TryGetValue(key) != nullptr; }
  bool Contains(const TValue& value) const { return std::ranges::find(dict, value, &Pair::second) != dict.end(); }
  bool Contains(const Pair& pair) const { return std::ranges::find(dict, pair) != dict.end(); }
  int Count() const { return static_cast<int>(dict.size()); }
  bool IsReadOnly() const { return false; }

  auto begin() const { return dict.begin(); }
  auto end() const { return dict.end(); }
  auto Keys() const { return std::views::keys(dict); }  // Live views.
  auto Values() const { return std::views::values(dict); }
  void CopyTo(std::span<Pair> array, size_t index) const {
    if (index > array.size() || array.size() - index < dict.size()) throw std::out_of_range("The array is too short");
    std::ranges::copy(dict, array.begin() + index);
  }

  void SetElementAtKey(const TKey& key, TValue value) {
    const auto found = std::ranges::find(dict, key, &Pair::first);
    if (found == dict.end()) {
      dict.emplace_back(key, std::move(value));
    } else {
      found->second = std::move(value);
    }
  }
  // A key that is already there keeps its value, with an error line.
  void Add(const TKey& key, TValue value) {
    if (ContainsKey(key)) return Log::Error("The dictionary already contains the key {}", LogText(key).text);
    dict.emplace_back(key, std::move(value));
  }
  void Add(const Pair& pair) { Add(pair.first, pair.second); }
  bool Remove(TKey key) {
    return std::erase_if(dict, [&](const Pair& each) { return each.first == key; }) > 0;
  }
  bool Remove(const Pair& pair) { return Remove(pair.first); }  // Whatever the value.
  void Clear() { dict.clear(); }

  bool operator==(const Dict& other) const { return dict == other.dict; }

  // To and from `list`, the form in which a map is authored. Of two pairs with one key the first counts.
  void OnBeforeSerialize() {
    list.clear();
    for (const auto& [key, value] : dict) list.push_back({key, value});
  }
  void OnAfterDeserialize() {
    dict.clear();
    for (const auto& [key, value] : list) {
      if (!ContainsKey(key)) dict.emplace_back(key, value);
    }
  }

  std::vector<_SerialKVPair<TKey, TValue>> list;

 private:
  std::vector<Pair> dict;
};

}  // namespace Kivra
