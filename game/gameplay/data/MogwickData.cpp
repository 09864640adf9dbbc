#include "game/gameplay/data/MogwickData.h"

#include "game/gameplay/data/Rows.h"

namespace Kettlemoor::GamePlay {

MogwickData::Data MogwickData::GetDataByType(MogwickType type) const {
  if (const Data* data = FindRow(datas, &Data::type, type)) return *data;
  return datas.empty() ? Data{} : datas.front();
}

}  // namespace Kettlemoor::GamePlay
