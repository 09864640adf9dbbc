#pragma once

#include <memory>
#include <string>

#include "engine/core/PerRun.h"
#include "sdk/analytics-platform/remote/RemoteConfigInstance.h"

namespace Kivra::Remote {

// A block of settings that is stored remotely as one JSON object under its key.
class RemoteConfigBase {
 public:
  virtual ~RemoteConfigBase() = default;

  virtual void ForceFetch() {}
  virtual std::string Key() const { return {}; }

  bool Fetched = false;    // The backend had a value at the last `ForceFetch`, if only the default.
  bool FetchDone = false;  // A `ForceFetch` has run.
  Action<bool> OnFetched;  // Not carried over to an object that replaces this one.
};

// Gives a section its one shared object, under the name of its class. Members that the remote JSON leaves out take the
// values of their initialisers.
//
//   struct ShopConfig : RemoteConfig<ShopConfig> {
//     int discount = 10;
//   };
//   BOOST_DESCRIBE_STRUCT(ShopConfig, (), (discount))
//
//   ShopConfig::Instance()->discount
template <class T>
class RemoteConfig : public RemoteConfigBase {
 public:
  // Never null. Only the first use asks the backend, so a section that was read before the fetch ended keeps its
  // default until `ForceFetch`.
  static std::shared_ptr<T> Instance() {
    if (!Shared()) {
      Register(std::make_shared<T>());
      ForceValue();
    }
    return Shared();
  }

  // Makes the value the shared object and the backend's default.
  static void SetDefaultValue(std::shared_ptr<T> value) {
    value->Fetched = false;
    Register(std::move(value));
  }
  static void SetDefaultValue(const T& value) { SetDefaultValue(std::make_shared<T>(value)); }

  // Replaces the shared object by the backend's; this one stays as it is, so ask for `Instance()` again.
  void ForceFetch() override {
    if (!Shared()) Register(std::make_shared<T>());
    ForceValue();
  }
  std::string Key() const override { return TypeName(typeid(T)); }

 private:
  struct Slot {
    std::shared_ptr<T> _instance;
  };
  static std::shared_ptr<T>& Shared() { return PerRun<Slot>()._instance; }

  static void Register(std::shared_ptr<T> value) {
    Shared() = value;
    RemoteConfigInstance::Add(value->Key(), value);
  }

  static void ForceValue() {
    const std::shared_ptr<T> answer = RemoteConfigInstance::Get<T>(Shared()->Key());
    if (answer) Shared() = answer;
    const std::shared_ptr<T> section = Shared();  // The callback may replace it.
    section->Fetched = answer != nullptr;
    section->FetchDone = true;
    section->OnFetched(section->Fetched);
  }
};

}  // namespace Kivra::Remote
