/*
 * Picks the record of one variant of a species and gives the id offset that sets variants apart,
 * so that normal id 7 has gold 107 and diamond 1007.
 */
#include "game/gameplay/data/MogwickData.h"

#include "game/gameplay/data/Rows.h"

namespace Kettlemoor::GamePlay {

int MogwickData::IdOffsetOf(MogwickType type) {
  if (type == MogwickType::Gold) return 100;
  return type == MogwickType::Diamond ? 1000 : 0;
}

MogwickData::Data MogwickData::GetDataByType(MogwickType type) const {
  if (const Data* data = FindRow(datas, &Data::type, type)) return *data;
  return datas.empty() ? Data{} : datas.front();
}

}  // namespace Kettlemoor::GamePlay
