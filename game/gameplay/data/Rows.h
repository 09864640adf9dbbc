/*
 * Searches table rows from front to back by one member. `FindRow` points into the caller's vector,
 * so its result lasts only until that vector changes or goes away, while `RowOfLevel` returns a
 * copy that outlives it.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

namespace Kettlemoor::GamePlay {

// The first row whose `member` equals `key`, or null.
template <class Row, class Member, class Key>
const Row* FindRow(const std::vector<Row>& rows, Member member, const Key& key) {
  const auto row = std::ranges::find(rows, key, member);
  return row == rows.end() ? nullptr : &*row;
}

template <class Row>
std::optional<Row> RowOfLevel(const std::vector<Row>& rows, int level) {
  const Row* row = FindRow(rows, &Row::level, level);
  return row ? std::optional(*row) : std::nullopt;
}

}  // namespace Kettlemoor::GamePlay
