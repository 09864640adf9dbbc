/*
 * Finds a pet by id; the pointer leads into `petDatas` and is null for an unknown id.
 */
#include "game/gameplay/data/PetDatas.h"

#include "game/gameplay/data/Rows.h"

namespace Kettlemoor::GamePlay {

const PetDatas::PetData* PetDatas::GetPetDataById(int id) const { return FindRow(petDatas, &PetData::id, id); }

}  // namespace Kettlemoor::GamePlay
