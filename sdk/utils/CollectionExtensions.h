#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/platform/DateTime.h"
#include "engine/platform/Random.h"
#include "sdk/core/KivraLogger.h"

// Small operations on collections. Arrays and lists are both vectors here, and share what they have in common.
namespace Kivra {
namespace SequenceExtension {

template <class T>
using Element = const std::type_identity_t<T>&;

// Of the first equal element; -1 when there is none.
template <class T>
int IndexOf(const std::vector<T>& items, Element<T> element) {
  const auto found = std::ranges::find(items, element);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

template <class T>
bool Contains(const std::vector<T>& items, Element<T> element) {
  return IndexOf(items, element) >= 0;
}

// The first equal element; false when there is none.
template <class T>
bool Remove(std::vector<T>& items, Element<T> element) {
  const int index = IndexOf(items, element);
  if (index >= 0) items.erase(items.begin() + index);
  return index >= 0;
}

template <class T>
void Clear(std::vector<T>& items) {
  items.clear();
}

// Not stable. `less` says whether its first argument goes before its second.
template <class T, class Less = std::less<>>
void Sort(std::vector<T>& items, int index, int count, Less less = {}) {
  if (index < 0 || count < 0 || count > std::ssize(items) - index) throw std::out_of_range("No such range to sort");
  std::sort(items.begin() + index, items.begin() + index + count, less);
}

template <class T, class Less = std::less<>>
void Sort(std::vector<T>& items, Less less = {}) {
  std::sort(items.begin(), items.end(), less);
}

template <class T>
T Random(const std::vector<T>& nonEmpty) {
  return nonEmpty.at(Engine::Random::Range(0, static_cast<int>(nonEmpty.size())));
}

template <class T>
std::vector<T> Copy(const std::vector<T>& items) {
  return items;
}

template <class T>
std::vector<T> Clone(const std::vector<T>& items) {
  return Copy(items);
}

template <class T>
void PrintElements(const std::vector<T>& items) {
  for (const T& each : items) fmt::print("{}\n", LogText(each).text);
}

}  // namespace SequenceExtension

namespace ArrayExtension {

using namespace SequenceExtension;

// Both give a new array.
template <class T>
[[nodiscard]] std::vector<T> AddElement(std::vector<T> array, Element<T> element) {
  array.push_back(element);
  return array;
}

template <class T>
[[nodiscard]] std::vector<T> AddElement(std::vector<T> array, const std::vector<T>& more) {
  array.insert(array.end(), more.begin(), more.end());
  return array;
}

// An index out of range changes nothing.
template <class T>
void RemoveAt(std::vector<T>& array, int index) {
  if (index >= 0 && index < std::ssize(array)) array.erase(array.begin() + index);
}

// Leaves the run's random sequence alone. Not every order is equally likely: for that, see `ListExtension::Shuffle`.
template <class T>
void Randomize(std::vector<T>& array) {
  std::mt19937_64 generator(DateTime::UtcNow().ticks);
  for (T& each : array) std::swap(each, array[std::uniform_int_distribution<size_t>(0, array.size() - 1)(generator)]);
}

}  // namespace ArrayExtension

namespace ListExtension {

using namespace SequenceExtension;

template <class T>
void Add(std::vector<T>& list, Element<T> element) {
  list.push_back(element);
}

template <class T>
void RemoveAt(std::vector<T>& list, int index) {
  if (index < 0 || index >= std::ssize(list)) throw std::out_of_range("No such element to remove");
  list.erase(list.begin() + index);
}

template <class T>
void Shuffle(std::vector<T>& list) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i) std::swap(list[i], list[Engine::Random::Range(i, count)]);
}

}  // namespace ListExtension

namespace DictionaryExtensions {

using LooseMap = std::map<std::string, std::any>;

// Throws for a missing key and for a value of another type.
template <class T>
T Get(const LooseMap& map, const std::string& key) {
  return std::any_cast<T>(map.at(key));
}

template <class T>
void Set(LooseMap& map, const std::string& key, T value) {
  map[key] = std::move(value);
}

}  // namespace DictionaryExtensions
}  // namespace Kivra
