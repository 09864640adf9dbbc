#pragma once

#include <string>
#include <string_view>

#include "sdk/analytics-platform/AnalyticsPlatform.h"
#include "sdk/core/ChannelLog.h"

namespace Kivra::AnalyticsPlatform {

inline constexpr ChannelLog PlatformLog{"AnalyticsPlatform"};

inline constexpr char SECRET_MASK[] = "***";

// Valid JSON with the values of its tokens and keys masked, fit for a log line.
std::string WithoutSecrets(std::string_view json);

}  // namespace Kivra::AnalyticsPlatform
