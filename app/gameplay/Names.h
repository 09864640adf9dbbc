#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/App.h"

// The given names from which opponents and a new player get theirs.
namespace Vantorel::Names {

std::span<const std::string_view> All();

std::string GetRandomName();
std::vector<std::string> GetRandomPopularNames(int count);  // All different, so never more than the list holds.

}  // namespace Vantorel::Names
