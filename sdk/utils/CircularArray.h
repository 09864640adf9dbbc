#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "sdk/core/Kivra.h"

namespace Kivra {

// A cursor that goes round and round an array. It starts before the first element.
template <class T>
class CircularArray {
 public:
  explicit CircularArray(std::vector<T> data) : _data(std::move(data)) {}

  const std::vector<T>& Data() const { return _data; }
  bool IsValid() const { return !_data.empty(); }
  int NextIndex() const { return After(_index); }

  const T& GetNextValue() {
    _index = NextIndex();
    return _data[_index];
  }

  // The next of the other elements that passes. When none does the cursor stays, and gives the current element (before
  // the first step, the first).
  template <class Condition>
  const T& GetNextValue(Condition condition) {
    int candidate = NextIndex();
    for (size_t tested = 0; tested < _data.size() && candidate != _index; ++tested, candidate = After(candidate)) {
      if (!condition(_data[candidate])) continue;
      _index = candidate;
      break;
    }
    return _data[std::max(_index, 0)];
  }

 private:
  int After(int index) const {
    if (!IsValid()) throw std::logic_error("CircularArray is empty");
    return (index + 1) % static_cast<int>(_data.size());
  }

  std::vector<T> _data;
  int _index = -1;
};

}  // namespace Kivra
