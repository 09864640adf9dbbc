/*
 * Gathers the facts about a desktop machine into one `Device` per run, and opens links with the
 * desktop's own program. The constructor settles the device id first, because the advertising id
 * is derived from it. The device id comes from the stored file if that is usable, otherwise from
 * the machine id, otherwise from random numbers.
 */
#include "engine/platform/Device.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>

#include "engine/core/PerRun.h"
#include "engine/core/Text.h"
#include "engine/platform/Log.h"
#include "engine/platform/Storage.h"

namespace Engine {
namespace {

constexpr size_t ID_LENGTH = 32;

std::string ReadLine(const std::filesystem::path& path) {
  return std::string(Trimmed(Storage::ReadFile(path).value_or("")));
}

// Hexadecimal digits that depend on only 64 bits of the source, too few to recover it from.
std::string DeriveId(std::string_view purpose, std::string_view source) {
  // The purpose is part of the seed text, so one source gives unrelated ids for different
  // purposes.
  const std::string text = fmt::format("{}:{}", purpose, source);
  uint32_t digest[2];
  std::seed_seq(text.begin(), text.end()).generate(std::begin(digest), std::end(digest));
  std::mt19937_64 digits(uint64_t{digest[0]} << 32 | digest[1]);
  // Drawn in a statement of its own, because the order in which function arguments are evaluated
  // is not fixed.
  const uint64_t high = digits();
  return fmt::format("{:016x}{:016x}", high, digits());
}

std::string NewDeviceId() {
  std::string source = ReadLine("/etc/machine-id");
  // A missing or unreadable file reads as empty text and so takes the random path as well.
  if (source.size() != ID_LENGTH) {
    std::random_device entropy;
    source = fmt::format("{} {} {}", entropy(), entropy(), entropy());
  }
  return DeriveId("device", source);
}

// The id is kept with the saves, so that it follows them to another machine.
std::string StableDeviceId() {
  if (Storage::DataDirectory().empty()) return NewDeviceId();
  const std::filesystem::path file = Storage::DataDirectory() / "device-id";
  std::string id = ReadLine(file);
  // A cut or edited file fails this test and is overwritten with a new id.
  if (id.size() == ID_LENGTH && id.find_first_not_of("0123456789abcdef") == std::string::npos) return id;

  id = NewDeviceId();
  try {
    Storage::WriteFile(file, id + "\n");
  } catch (const std::system_error& error) {
    Log::Error("The device id could not be stored: {}", error.what());
  }
  return id;
}

std::string AsUuid(std::string digits) {
  // Inserting from the back keeps the earlier positions valid; 32 digits become groups of
  // 8-4-4-4-12.
  for (const size_t at : {20, 16, 12, 8}) digits.insert(at, "-");
  return digits;
}

std::string UserLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (!locale || !*locale) continue;
    // The first variable that is set and not empty decides. "de_DE.UTF-8" gives "de", while "C"
    // has no small letters in front and gives "en".
    const size_t letters = std::strspn(locale, "abcdefghijklmnopqrstuvwxyz");
    return letters == 2 || letters == 3 ? std::string(locale, letters) : "en";
  }
  return "en";
}

void OpenOnDesktop(const std::string& url) {
  // Given anything else, the opener would take options or start local files.
  const std::string lower = ToLower(url);
  if (!lower.starts_with("https://") && !lower.starts_with("http://") && !lower.starts_with("mailto:")) {
    return Log::Warning("Only web and mail links can be opened on the desktop.");
  }
  std::string program = "xdg-open", link = url;
  char* const arguments[] = {program.data(), link.data(), nullptr};
  pid_t child = 0;
  // The call returns its error number instead of setting errno.
  if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
    return Log::Warning("The link could not be opened: {}", std::strerror(error));
  }
  // The child has to be waited for or it stays a zombie; a detached thread does so without
  // blocking the caller.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

struct DesktopDevice : Device {
  DesktopDevice() {
    utsname system{};
    uname(&system);
    uniqueId = StableDeviceId();
    advertisingId = AsUuid(DeriveId("advertising", uniqueId));
    model = fmt::format("Desktop ({})", system.machine);
    operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    language = UserLanguage();
    openUrl = OpenOnDesktop;
  }
};

}  // namespace

Device& Device::Current() { return PerRun<DesktopDevice>(); }

}  // namespace Engine
