/*
 * Declares a backend without a network, built around one map of defaults. Typed lookups read that
 * map, while the raw getters return fixed neutral values and do not look at it.
 */
#pragma once

#include <map>

#include "sdk/analytics-platform/remote/IRemoteConfigAdapter.h"

namespace Kivra::AnalyticsPlatform {

// The offline backend: its fetch fails at once, and it knows only the defaults.
class DummyRemoteConfigAdapter : public IRemoteConfigAdapter {
 public:
  EAnalyticsPlatform AnalyticsPlatform() const override { return EAnalyticsPlatform::Dummy; }
  void Fetch() override;
  void Dispose() override { _defaultValues.clear(); }

  void AddDefault(const std::string& key, Default defaultValue) override;
  std::any GetValue(const std::string& key, Decoder decode) override;
  // Leaves this adapter without defaults; the other one holds them from then on.
  void MoveDefaultsTo(IRemoteConfigAdapter& other);

  int64_t GetLong(const std::string&) override { return 0; }
  // The text is present but empty, not nullopt.
  std::optional<std::string> GetString(const std::string&) override { return ""; }
  bool GetBoolean(const std::string&) override { return false; }
  double GetDouble(const std::string&) override { return 0; }

 private:
  std::map<std::string, Default> _defaultValues;
};

}  // namespace Kivra::AnalyticsPlatform
