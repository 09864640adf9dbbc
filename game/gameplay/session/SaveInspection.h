#pragma once

namespace Kettlemoor::GamePlay {

// Tells the player of saved ids that the tables do not know, and brings the base's level back into their range. When
// the start is going to change or drop something, the record is first copied to a profile of its own.
void InspectSave(int slotCount);

}  // namespace Kettlemoor::GamePlay
