/*
 * Checks the files and the log lines that a journal leaves in the test's own data directory.
 */
#include "services/Journal.h"

#include "support/EngineTest.h"

namespace Services {
namespace {

using JournalTest = Engine::EngineTest;

TEST_F(JournalTest, AFullFileMakesWayForANewOne) {
  Journal journal("notes.jsonl");
  const std::string line(Journal::MAX_BYTES / 2, 'x');
  // Two halves fill a file, so the third and fifth appends each start a new one, and the third and
  // fourth lines end up in notes.jsonl.1.
  for (int i = 0; i < 5; ++i) journal.Append(line);
  EXPECT_EQ(file_size(options.dataDirectory / "notes.jsonl"), line.size());
  EXPECT_EQ(file_size(options.dataDirectory / "notes.jsonl.1"), Journal::MAX_BYTES);
}

TEST_F(JournalTest, AFileThatCannotBeWrittenIsLoggedOnce) {
  // A directory in its place cannot be opened for writing.
  create_directory(options.dataDirectory / "notes.jsonl");
  Journal journal("notes.jsonl");
  journal.Append("one");
  journal.Append("two");
  EXPECT_EQ(Logged("notes.jsonl cannot be written"), 1);
}

}  // namespace
}  // namespace Services
