#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "game/gameplay/data/Rows.h"

namespace Kettlemoor::GamePlay::TableRules {

// A place in a table, for saying where a rule is broken.
class Place {
 public:
  Place() = default;

  template <class Condition>
  void Require(const Condition& holds, std::string_view member, std::string_view rule) const {
    if (!holds) throw Engine::JsonError(fmt::format("{}{}: {}", prefix_, member, rule));
  }

  template <class Row>
  void RequireAtLeast(size_t count, const std::vector<Row>& rows, std::string_view member) const {
    Require(rows.size() >= count, member, fmt::format("needs at least {} entries", count));
  }

  // `row` is one of `rows`.
  template <class Row, class Key>
  void RequireUnique(const std::vector<Row>& rows, const Row& row, Key Row::*key, std::string_view member) const {
    Require(FindRow(rows, key, row.*key) == &row, member, "is used twice");
  }

  // Calls `check(row, its place)` for each row of a list.
  template <class Row, class F>
  void ForEach(const std::vector<Row>& rows, std::string_view member, F check) const {
    for (size_t i = 0; i < rows.size(); ++i) check(rows[i], Place(fmt::format("{}{}[{}].", prefix_, member, i)));
  }

 private:
  explicit Place(std::string prefix) : prefix_(std::move(prefix)) {}

  std::string prefix_;
};

}  // namespace Kettlemoor::GamePlay::TableRules
