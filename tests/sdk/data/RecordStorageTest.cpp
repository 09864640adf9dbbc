/*
 * Checks how records such as AudioData are saved, loaded, converted and deleted, in files and in
 * the key-value store. The fixture plants and reads the stored text without the data handler, so a
 * change in the stored form fails here even if saving and loading still agree with each other. A
 * handler must be set up with profile, directory and mode before a record is used. The main themes
 * are that damaged data is kept aside and that a failed save leaves the previous record intact.
 */
#include "engine/platform/Device.h"
#include "engine/platform/Storage.h"
#include "sdk/audio/AudioData.h"
#include "sdk/data/DataMonitorInfo.h"
#include "sdk/vibration/VibrationData.h"
#include "support/EngineTest.h"

namespace Kivra {
namespace {

namespace fs = std::filesystem;

// Reads and writes storage on its own, so that the tests pin the stored form.
struct RecordStorageTest : EngineTest, ::testing::WithParamInterface<DataSaveType> {
  RecordStorageTest() { Configure(); }

  void Configure(const std::string& profile = "main", bool debug = false) {
    // Must be the same id that Scrambled uses, since files are encoded with it.
    Device::Current().uniqueId = "id-1";
    FileDataHandler::Instance()->Setup(profile, Storage::DataDirectory(), debug, GetParam());
  }
  void Reopen() {
    Restart();
    // Log counts after this cover the new start alone.
    ClearLog();
    Configure();
  }

  bool IsFile() const { return GetParam() == DataSaveType::File; }
  std::string BasePath() const { return options.dataDirectory / "main/AudioData"; }
  std::string Scrambled(std::string text) const {
    // XOR with the repeating id, so the same call encodes and decodes: '{' is 0x7B, and with 'i',
    // 0x69, it gives 0x12. In key-value mode the loop does not run and the text stays plain.
    for (size_t i = 0; IsFile() && i < text.size(); ++i) text[i] ^= "id-1"[i % 4];
    return text;
  }
  // The suffix follows ".bin" in file mode, as in "AudioData.bin.bad". An absent record gives
  // nullopt, which differs from a stored empty text.
  std::optional<std::string> Stored(const std::string& suffix = "") const {
    const std::string name = BasePath() + (IsFile() ? ".bin" : "") + suffix;
    if (IsFile() ? !fs::exists(name) : !Prefs::Has(name)) return std::nullopt;
    return Scrambled(IsFile() ? Storage::ReadFile(name).value() : Prefs::GetString(name));
  }
  void Plant(const std::string& text) const {
    IsFile() ? Storage::WriteFile(BasePath() + ".bin", Scrambled(text)) : Prefs::SetString(BasePath(), text);
  }
};

INSTANTIATE_TEST_SUITE_P(BothModes, RecordStorageTest,
                         ::testing::Values(DataSaveType::File, DataSaveType::KeyValueStore),
                         [](const auto& info) { return ToText(info.param); });

TEST_P(RecordStorageTest, ASetterStoresTheWholeRecordInItsExactForm) {
  EXPECT_EQ(AudioData::I()->MusicVolume(), 1);
  // Reading the defaults must not create a record.
  EXPECT_EQ(Stored(), std::nullopt);

  AudioData::I()->SetDirty();
  // The setter saves by itself. The float is written in its short form, 0.1, and not with the
  // digits it would have as a double.
  AudioData::I()->SetMusicVolume(0.1f);
  EXPECT_EQ(Stored(), R"({"IsMute":false,"MasterVolume":1.0,"MusicVolume":0.1,"SoundVolume":1.0,)"
                      R"("LastSavedTime":639080496000000000,"IsDirty":true,"Key":"AudioData"})");
}

TEST_P(RecordStorageTest, ReadingKeepsDefaultsForMissingMembersAndWritesNothing) {
  const std::string text = R"({"SoundVolume":0.25,"Unknown":[1],"Key":"Other"})";
  Plant(text);
  EXPECT_EQ(AudioData::I()->SoundVolume(), 0.25f);
  EXPECT_EQ(AudioData::I()->MusicVolume(), 1);
  // Loading neither adds the missing members nor corrects the foreign key; the text stays as
  // planted until something is saved.
  EXPECT_EQ(Stored(), text);
  EXPECT_EQ(Stored(".bad"), std::nullopt);
}

TEST_P(RecordStorageTest, EveryUnreadableRecordIsKeptOnceAndTheDefaultsAreUsed) {
  // A cut-off text, a wrong member type, an array instead of an object, raw bytes and very deep
  // nesting. The bytes are given a length because the zero among them would otherwise end the
  // string.
  const std::pair<std::string, std::string> damaged[] = {
      {".bad", R"({"IsMute":true,"Mas)"},
      {".bad2", R"({"IsMute":true,"SoundVolume":"loud"})"},
      {".bad3", "[1,2]"},
      {".bad4", std::string("\xff\0\x01", 3)},
      {".bad5", std::string(100'000, '[')},
  };
  for (const auto& [suffix, text] : damaged) {
    Plant(text);
    // The second start meets the same damaged record and must not store another copy, which the
    // missing ".bad6" confirms at the end.
    for (int start = 0; start < 2; ++start) {
      Reopen();
      // The first two texts begin with IsMute true, so false shows that nothing from a half-read
      // record is used.
      EXPECT_FALSE(AudioData::I()->IsMute()) << suffix;
      EXPECT_EQ(Logged("Error occured when trying to load file at path: " + BasePath() + "\n"), 1) << suffix;
    }
    AudioData::I()->Save();
  }
  for (const auto& [suffix, text] : damaged) EXPECT_EQ(Stored(suffix), text) << suffix;
  EXPECT_EQ(Stored(".bad6"), std::nullopt);
}

TEST_P(RecordStorageTest, AnEmptyRecordLoadsAsAbsent) {
  Plant("");
  EXPECT_EQ(AudioData::LoadData(), nullptr);
  EXPECT_EQ(AudioData::I()->MasterVolume(), 1);
  // Empty counts as no record, not as damage: no error is logged.
  EXPECT_EQ(Logged("", Log::Severity::Error), 0);
}

TEST_P(RecordStorageTest, LoadReplacesTheRecordInUseFromTheMainProfile) {
  // The handler now points at "other", but the record's own Load reads "main", where Plant writes.
  // This is why IsExist below finds nothing while Load does.
  Configure("other");
  const auto old = AudioData::I();
  old->Load();
  EXPECT_EQ(AudioData::I(), old);
  EXPECT_EQ(Logged("[Debug] No saved data found for AudioData, keeping current instance"), 1);

  Plant(R"({"IsMute":true})");
  EXPECT_FALSE(FileDataHandler::Instance()->IsExist("AudioData"));
  // Returns a separate record and leaves the one in use unchanged.
  EXPECT_TRUE(AudioData::LoadDataFromHandler("")->IsMute());
  EXPECT_FALSE(AudioData::I()->IsMute());
  old->Load();
  EXPECT_TRUE(AudioData::I()->IsMute());
  // Load puts a new object in place and does not change the old one, so a pointer kept from before
  // goes on showing the old values.
  EXPECT_FALSE(old->IsMute());

  AudioData::LoadStatic("", "other");
  EXPECT_FALSE(AudioData::I()->IsMute());
}

TEST_P(RecordStorageTest, DeletingARecordSparesTheOthersAndDeletingTheProfileDoesNot) {
  AudioData::I()->Save();
  VibrationData::I()->Save();
  Prefs::SetInt("Sessions", 3);

  AudioData::I()->Delete();
  EXPECT_EQ(Stored(), std::nullopt);
  EXPECT_TRUE(FileDataHandler::IsExistStatic("VibrationData"));

  FileDataHandler::Instance()->DeleteProfile("main");
  EXPECT_FALSE(FileDataHandler::IsExistStatic("VibrationData"));
  // Deleting a profile also removes preferences that have nothing to do with records, in both
  // modes.
  EXPECT_FALSE(Prefs::Has("Sessions"));
}

TEST_P(RecordStorageTest, DebugModeCountsAndLeavesAReadableCopyWhoseFailureIsOnlyLogged) {
  Configure("main", true);
  AudioData::I()->SetIsMute(true);
  EXPECT_EQ(Storage::ReadFile(BasePath() + ".json"), Stored().value());
  EXPECT_EQ(Logged("[FileDataHandler] [Info] Load: " + BasePath()), 1);
  EXPECT_EQ(Logged("[FileDataHandler] [Info] Save: " + BasePath()), 1);

  fs::remove(BasePath() + ".json");
  // A directory in the place of the readable copy makes writing that copy fail, while the real
  // record can still be saved.
  fs::create_directory(BasePath() + ".json");
  AudioData::I()->SetIsMute(false);
  EXPECT_EQ(Logged("Error occured when trying to save data to file: " + BasePath(), Log::Severity::Error), 1);
  EXPECT_FALSE(AudioData::LoadData()->IsMute());

  const auto& stats = DataMonitorInfo::I()->StatsMap.at("AudioData");
  // Both saves count, including the one whose readable copy failed.
  EXPECT_EQ(stats.SaveCount, 2);
  EXPECT_EQ(stats.LoadCount, 1);
}

TEST_P(RecordStorageTest, AConvertedRecordLoadsInTheOtherModeAndADamagedOneIsNotConverted) {
  const DataSaveType other = IsFile() ? DataSaveType::KeyValueStore : DataSaveType::File;
  FileDataHandler* handler = FileDataHandler::Instance();
  // The good text comes first, so the three after it also show that a damaged or empty source does
  // not overwrite what was already converted. The source stays as it was each time.
  for (const char* text : {R"({"SoundVolume":0.25})", R"({"SoundVol)", "[1]", ""}) {
    Plant(text);
    handler->ConvertData(GetParam(), other, "AudioData");
    EXPECT_EQ(Stored(), text);
  }
  // One error for each of the two damaged texts; the empty one is passed over quietly.
  EXPECT_EQ(Logged("Failed to convert data at path: " + BasePath(), Log::Severity::Error), 2);

  handler->Setup("main", Storage::DataDirectory(), false, other);
  EXPECT_EQ(AudioData::I()->SoundVolume(), 0.25f);
}

// Kept apart because the device id affects the stored form in file mode alone.
struct RecordFileTest : RecordStorageTest {};
INSTANTIATE_TEST_SUITE_P(FileMode, RecordFileTest, ::testing::Values(DataSaveType::File));

TEST_P(RecordFileTest, AnotherOrNoDeviceIdNeverCostsTheSave) {
  AudioData::I()->SetIsMute(true);
  const std::string saved = Stored().value();
  const auto startAndSaveAs = [&](const std::string& deviceId) {
    Reopen();
    // Set after Reopen, which puts the usual id back.
    Device::Current().uniqueId = deviceId;
    EXPECT_FALSE(AudioData::I()->IsMute());
    AudioData::I()->SetSoundVolume(0.5f);
    EXPECT_EQ(AudioData::I()->SoundVolume(), 0.5f);
  };

  // Without an id the save fails with a log line, the new volume lives on in memory, and the file
  // is left untouched.
  startAndSaveAs("");
  EXPECT_EQ(Logged("Error occured when trying to save data to file"), 1);
  EXPECT_EQ(Stored(), saved);

  // A record written under another id is unreadable and is treated like damage: it is set aside
  // before the new save.
  startAndSaveAs("another");
  startAndSaveAs("a third");
  EXPECT_NE(Stored(), saved);
  // The original stays under ".bad" even after the third id set aside a further record, and it
  // decodes with the first id.
  EXPECT_EQ(Stored(".bad"), saved);
}

}  // namespace
}  // namespace Kivra
