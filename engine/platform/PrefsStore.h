#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace Engine {

// The database behind `Prefs`. It is read whole when opened, so damage shows at once and later reads cannot fail.
// A damaged file is set aside under another name and replaced by what is known to be good.
class PrefsStore {
 public:
  explicit PrefsStore(std::filesystem::path file);

  std::optional<std::string> Get(std::string_view key) const;
  void Set(std::string_view key, std::string_view value);
  void Delete(std::string_view key);
  void DeleteAll();

 private:
  struct Damage : std::runtime_error {
    using std::runtime_error::runtime_error;
  };
  struct Closer {
    void operator()(sqlite3* database) const;
  };
  using Row = std::vector<std::string>;
  using Arguments = std::initializer_list<std::string_view>;

  void Connect();
  void Load();
  void Replace(const Damage& damage);
  void Change(const char* sql, Arguments arguments = {});
  void RunOrReplace(const char* sql, Arguments arguments);
  std::vector<Row> Run(const char* sql, Arguments arguments = {});
  void Check(int result) const;

  std::filesystem::path file_;
  std::unique_ptr<sqlite3, Closer> database_;
  std::map<std::string, std::string, std::less<>> values_;
  bool isFailing_ = false;
  mutable std::mutex mutex_;
};

}  // namespace Engine
