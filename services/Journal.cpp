/*
 * Formats journal entries and appends them to the file, opening it anew for each line and first
 * moving it aside when the line would take it past the limit.
 */
#include "services/Journal.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/DateTime.h"
#include "engine/platform/Log.h"
#include "engine/platform/Storage.h"

namespace Services {

using namespace Engine;

std::string Journal::Line(std::string_view kind, const Json& fields) {
  Json entry{{"time", DateTime::UtcNow().Format("yyyy-MM-ddTHH:mm:ss.fffZ")}, {"kind", kind}};
  // Members of `fields` named `time` or `kind` replace the two above.
  entry.update(fields);
  return Dump(entry) + '\n';
}

void Journal::Append(const std::string& line) {
  const std::filesystem::path path = Storage::DataDirectory() / fileName_;
  std::error_code noFile, notMoved;
  const uintmax_t size = std::filesystem::file_size(path, noFile);
  if (!noFile && size + line.size() > MAX_BYTES) std::filesystem::rename(path, path.string() + ".1", notMoved);

  // After a failed move nothing is written, so a full file does not grow on. The flush brings a
  // write error out before the test.
  const bool failed = notMoved || !(std::ofstream(path, std::ios::app) << line << std::flush);
  if (failed && !isFailing_) Log::Warning("{} cannot be written.", fileName_);
  isFailing_ = failed;
}

}  // namespace Services
