#pragma once

#include "sdk/data/Data.h"

namespace Kivra {

// The SDK's saved vibration switch.
class VibrationData : public Kivra::Data::Data<VibrationData> {
 public:
  bool Vibrate() const { return vibrate; }
  void SetVibrate(bool value) { Store(vibrate, value); }

 private:
  void MapFields(RecordFields& fields) override;

  bool vibrate = true;
};

}  // namespace Kivra
