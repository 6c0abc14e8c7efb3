/*
 * Makes file operations fail at a chosen step, or plants pipes, links and very deep trees in their
 * way, and checks that the data on disk comes through whole. A fault set with Files::Break stays
 * in force until Files::Heal, so a check that needs a working disk comes after the healing. Later
 * tests lower real limits of the process instead and put them back afterwards.
 */
#include "engine/platform/files.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "support/testing.h"

namespace Pelorix {
namespace {

using Files::Step;

// GoogleTest makes a new fixture for each test, so each starts in a new directory. TearDown runs
// even after a failed assertion, which keeps a fault from reaching the next test.
class BrokenDisk : public testing::Test {
 protected:
  void TearDown() override { Files::Heal(); }

  const std::string _directory = Playtest::MakeTemporaryDirectory();
  const std::string _file = _directory + "/Record";
};

TEST_F(BrokenDisk, OnlyAMissingFileIsMissing) {
  EXPECT_FALSE(Files::Exists(_file));
  EXPECT_EQ(Files::Size(_file), 0u);
  Files::Write(_file, "old");
  EXPECT_TRUE(Files::Exists(_file));

  Files::Break(Step::Stat, "Record", EACCES);
  EXPECT_THROW(Files::Exists(_file), EngineError);
  EXPECT_THROW(Files::Size(_file), EngineError);
  EXPECT_FALSE(Files::Exists(_directory + "/Other")) << "only the broken file fails";
  Files::Heal();

  // A directory that cannot be searched cannot tell whether its files are there.
  chmod(_directory.c_str(), 0);
  // Root may search a directory whatever its mode, so for root the call would succeed.
  if (geteuid() != 0) EXPECT_THROW(Files::Exists(_file), EngineError);
  chmod(_directory.c_str(), 0700);
  EXPECT_EQ(Files::Read(_file), "old");
}

TEST_F(BrokenDisk, AWriteThatFailsAtAnyStepLeavesTheOldFileAndNoTemporaryOne) {
  Files::Write(_file, "old");
  for (const Step step : {Step::Open, Step::Write, Step::Sync, Step::Rename}) {
    Files::Break(step, "Record", ENOSPC);
    EXPECT_THROW(Files::Write(_file, "new"), EngineError);
    // The fault has to go first: reading opens the file too, so a broken Open would fail the next
    // check by itself.
    Files::Heal();
    EXPECT_EQ(Files::Read(_file), "old");
    EXPECT_THAT(Files::ListTree(_directory), testing::ElementsAre("Record"));
  }
  for (const Step step : {Step::Open, Step::Read}) {
    Files::Break(step, "Record", EIO);
    EXPECT_THROW(Files::Read(_file), EngineError);
    Files::Heal();
  }
  Files::Write(_file, "new");
  EXPECT_EQ(Files::Read(_file), "new");
}

TEST_F(BrokenDisk, AMoveToAFreeNameNeverReplacesAFile) {
  Files::Write(_file, "damaged");
  Files::Write(_file + ".bad", "older");
  // A refused move leaves its source in place, which the next line needs to move the same file to
  // a free name.
  EXPECT_FALSE(Files::RenameIfFree(_file, _file + ".bad"));
  EXPECT_TRUE(Files::RenameIfFree(_file, _file + ".2.bad"));
  EXPECT_THAT(Files::ListTree(_directory), testing::ElementsAre("Record.2.bad", "Record.bad"));
  EXPECT_EQ(Files::Read(_file + ".bad"), "older");
  EXPECT_EQ(Files::Read(_file + ".2.bad"), "damaged");

  Files::Write(_file, "damaged again");
  // Set after the write, since Write renames too. It may stay in force during the Read below,
  // which renames nothing.
  Files::Break(Step::Rename, "Record");
  EXPECT_THROW(Files::RenameIfFree(_file, _file + ".3.bad"), EngineError);
  EXPECT_EQ(Files::Read(_file), "damaged again");
}

TEST_F(BrokenDisk, OnlyARegularFileIsReadAndNothingElseIsWaitedFor) {
  // A read that waits would otherwise hold the test up for ever.
  alarm(30);
  Files::Write(_file, "old");
  ASSERT_EQ(mkfifo((_directory + "/Pipe").c_str(), 0600), 0);
  ASSERT_EQ(mkdir((_directory + "/Directory").c_str(), 0700), 0);
  // The two devices never come to an end, so reading on until nothing is left would not return.
  // The target Record is relative and is looked up from the directory that holds the link.
  for (const auto& [name, target] :
       {std::pair("Zeros", "/dev/zero"), {"Noise", "/dev/urandom"}, {"Link", "Record"}})
    ASSERT_EQ(symlink(target, (_directory + "/" + name).c_str()), 0);

  for (const char* name : {"Pipe", "Directory", "Zeros", "Noise"})
    EXPECT_THROW(Files::Read(_directory + "/" + name), EngineError) << name;
  EXPECT_EQ(Files::Read(_directory + "/Link"), "old");
  // A pending alarm would end the process in the middle of a later test.
  alarm(0);
}

// Whatever took the place of a journal, its lines go on into a file of its own, and nothing else is written.
TEST(Files, AnAppendClearsWhatIsNoFileOfItsOwnAndWritesThroughNothing) {
  const std::string directory = Playtest::MakeTemporaryDirectory();
  const std::string outside = Playtest::MakeTemporaryDirectory() + "/Kept";
  const std::string journal = directory + "/Journal";
  // A plant returns 0 on success. The sum for the directory is 0 just when both of its calls
  // worked, since a failed one gives -1.
  struct Case {
    std::string what;
    std::function<int()> plant;
  };
  for (const auto& [what, plant] : std::vector<Case>{
           {"a directory",
            [&] { return mkdir(journal.c_str(), 0700) + mkdir((journal + "/x").c_str(), 0700); }},
           {"a pipe", [&] { return mkfifo(journal.c_str(), 0600); }},
           {"a link", [&] { return symlink(outside.c_str(), journal.c_str()); }},
           {"a link to a device", [&] { return symlink("/dev/zero", journal.c_str()); }},
           {"a link round in a loop", [&] { return symlink(journal.c_str(), journal.c_str()); }},
           {"a hard link", [&] { return link(outside.c_str(), journal.c_str()); }},
       }) {
    SCOPED_TRACE(what);
    Files::Write(outside, "outside");
    ASSERT_EQ(plant(), 0);
    // A hard link is a regular file with the 7 bytes of "outside". The others count as empty, even
    // the symbolic link whose target holds those 7 bytes.
    EXPECT_EQ(Files::Size(journal), what == "a hard link" ? 7u : 0u);
    // The first call has to clear away what was planted, the second has to keep the file that the
    // first one made.
    Files::Append(journal, "line\n");
    Files::Append(journal, "line\n");
    EXPECT_EQ(Files::Read(journal), "line\nline\n");
    EXPECT_EQ(Files::Read(outside), "outside");
    Files::Remove(journal);
  }
}

// A full disk or a limit on file sizes lets only a part of a line through: it is taken back, so that the next
// line does not run on from half of this one.
TEST(Files, AnAppendCutShortTakesBackWhatItWrote) {
  const std::string journal = Playtest::MakeTemporaryDirectory() + "/Journal";
  Files::Append(journal, "whole\n");
  InOwnProcess([&] {
    // By default this signal ends the process. Ignored, it lets the write fail with an error
    // instead.
    signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The 6 bytes of "whole\n" leave room for 4 more, so "a li" fits before the limit stops the
    // rest. The hard limit stays as it was, so that the soft one can be raised again.
    const rlimit nearlyFull{10, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    EXPECT_THROW(Files::Append(journal, "a line too long for what is left\n"), EngineError);
    setrlimit(RLIMIT_FSIZE, &usual);
  });
  // Had those 4 bytes stayed, the file would now go on with "a linext".
  Files::Append(journal, "next\n");
  EXPECT_EQ(Files::Read(journal), "whole\nnext\n");
}

TEST(Files, RemoveAllTakesATreeOfAnyDepthWithFewFilesOpenAndNothingOutsideIt) {
  const std::string directory = Playtest::MakeTemporaryDirectory();
  const std::string outside = Playtest::MakeTemporaryDirectory();
  Files::Write(outside + "/Kept", "outside");
  PlantDeepTree(directory + "/Tree", 3000, outside);
  // Far fewer open files than the tree has levels.
  rlimit usual{};
  getrlimit(RLIMIT_NOFILE, &usual);
  const rlimit few{64, usual.rlim_max};
  setrlimit(RLIMIT_NOFILE, &few);
  EXPECT_NO_THROW(Files::RemoveAll(directory + "/Tree"));
  setrlimit(RLIMIT_NOFILE, &usual);
  struct stat status{};
  EXPECT_NE(lstat((directory + "/Tree").c_str(), &status), 0);
  EXPECT_EQ(Files::Read(outside + "/Kept"), "outside");
}

TEST(Files, RemoveAllStopsInAHugeTreeAndTheNextTryGoesOnWhereItStopped) {
  const std::string directory = Playtest::MakeTemporaryDirectory();
  const std::string outside = Playtest::MakeTemporaryDirectory();
  Files::Write(outside + "/Kept", "outside");
  PlantDeepTree(directory + "/Tree", 40000, outside);
  // One call gives up before the tree is gone. The second gets through what is left, which shows
  // that the first had already taken a part away.
  EXPECT_THROW(Files::RemoveAll(directory + "/Tree"), EngineError);
  EXPECT_NO_THROW(Files::RemoveAll(directory + "/Tree"));
  struct stat status{};
  EXPECT_NE(lstat((directory + "/Tree").c_str(), &status), 0);
  EXPECT_EQ(Files::Read(outside + "/Kept"), "outside");
}

}  // namespace
}  // namespace Pelorix
