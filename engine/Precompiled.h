#pragma once

// The outside headers that nearly every file needs.
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <boost/describe.hpp>
#include <chrono>
#include <cmath>
#include <coroutine>
#include <deque>
#include <filesystem>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>
