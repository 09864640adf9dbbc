#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Json.h"
#include "sdk/analytics-platform/AnalyticsPlatform.h"

namespace Kivra::AnalyticsPlatform {

// A remote-configuration backend: it keeps the local default of each key and fetches the remote values.
class IRemoteConfigAdapter {
 public:
  // Values cross the virtual calls as a `std::any` that holds a `shared_ptr<T>`.
  struct Default {
    std::any value;
    std::function<std::string()> toJson;
  };
  using Decoder = std::any (*)(std::string_view json);

  virtual ~IRemoteConfigAdapter() = default;

  virtual EAnalyticsPlatform AnalyticsPlatform() const = 0;
  virtual void Fetch() = 0;  // Ends with exactly one call of the callback.
  void SetCallback(Action<bool> onFetched) { OnFetchSuccess = std::move(onFetched); }
  virtual void Dispose() = 0;

  template <class T>
  void Add(const std::string& key, std::shared_ptr<T> defaultValue) {
    AddDefault(key, {defaultValue, [defaultValue] { return ToJsonText(*defaultValue); }});
  }

  // The remote value or else the default; none when the key has neither, or holds another type.
  template <class T>
  std::shared_ptr<T> Get(const std::string& key) {
    const std::any found = GetValue(key, [](std::string_view json) -> std::any {
      auto value = std::make_shared<T>();
      ReadJsonText(json, *value);
      return value;
    });
    const auto* value = std::any_cast<std::shared_ptr<T>>(&found);
    return value ? *value : nullptr;
  }

  virtual void AddDefault(const std::string& key, Default defaultValue) = 0;
  virtual std::any GetValue(const std::string& key, Decoder decode) = 0;

  virtual int64_t GetLong(const std::string& key) = 0;
  virtual std::optional<std::string> GetString(const std::string& key) = 0;
  virtual bool GetBoolean(const std::string& key) = 0;
  virtual double GetDouble(const std::string& key) = 0;

  Action<bool> OnFetchSuccess;
};

}  // namespace Kivra::AnalyticsPlatform
