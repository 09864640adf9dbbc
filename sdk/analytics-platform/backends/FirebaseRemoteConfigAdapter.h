#pragma once

#include <map>

#include "engine/core/Routine.h"
#include "sdk/analytics-platform/remote/IRemoteConfigAdapter.h"

namespace Kivra::AnalyticsPlatform {

// The backend over the platform's remote values. After a successful fetch each key is decoded once.
class FirebaseRemoteConfigAdapter : public Object, public IRemoteConfigAdapter {
 public:
  static void Initialize();

  EAnalyticsPlatform AnalyticsPlatform() const override { return EAnalyticsPlatform::Firebase; }
  void Fetch() override;
  void Dispose() override;

  void AddDefault(const std::string& key, Default defaultValue) override;
  std::any GetValue(const std::string& key, Decoder decode) override;

  int64_t GetLong(const std::string& key) override;
  std::optional<std::string> GetString(const std::string& key) override;  // Without carriage returns; none if empty.
  bool GetBoolean(const std::string& key) override;
  double GetDouble(const std::string& key) override;

 private:
  Routine FetchAndReport();
  Routine FetchAndActivate();
  std::any GetDefault(const std::string& key) const;

  bool IsFetchSuccess = false;
  std::map<std::string, Default> _defaultValues;
  std::map<std::string, std::any> _cache;
};

}  // namespace Kivra::AnalyticsPlatform
