#include "sdk/data/DataBase.h"

#include "engine/platform/DateTime.h"
#include "sdk/data/RecordFields.h"

namespace Kivra::Data {

void DataBase::SetLastSavedTime() { LastSavedTime = DateTime::Now().ticks; }

std::string DataBase::Serialize() {
  return JsonWriter::Text([this](JsonWriter out) {
    MapAllFields(RecordFields(out));
    out.Member("Key").Write(Key());
  });
}

void DataBase::Deserialize(std::string_view json) {
  JsonReader::VisitText(json, JsonMode::Lenient, [this](const JsonReader& in) { MapAllFields(RecordFields(in)); });
}

void DataBase::MapAllFields(RecordFields fields) {
  MapFields(fields);
  fields("LastSavedTime", LastSavedTime);
  fields("IsDirty", IsDirty);
}

}  // namespace Kivra::Data
