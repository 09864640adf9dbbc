/*
 * Ties the vibration switch to the field name of its record.
 */
#include "sdk/vibration/VibrationData.h"

#include "sdk/data/RecordFields.h"

namespace Kivra {

void VibrationData::MapFields(RecordFields& fields) { fields("Vibrate", vibrate); }

}  // namespace Kivra
