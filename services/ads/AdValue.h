#pragma once

#include <cstdint>
#include <string>

namespace Services {

// The revenue of one paid event.
struct AdValue {
  enum class PrecisionType { Unknown, Estimated, PublisherProvided, Precise };

  PrecisionType Precision = PrecisionType::Unknown;
  int64_t Value = 0;  // In millionths of the currency's unit.
  std::string CurrencyCode;

  bool operator==(const AdValue&) const = default;
};

}  // namespace Services
