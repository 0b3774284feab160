/*
 * Tests that the preference store keeps its data through reopening, damaged files, failed writes
 * and killed processes. Setters change the current frame's state, CommitFrame writes it as one
 * unit, and Close writes what is left. Some tests fork: a child uses the store or the folder lock
 * on its own, and the parent judges the result from the file or the exit status. Every fixture
 * test gets its own temporary folder.
 */
#include "platform/storage/preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "platform/storage/instance_lock.h"

namespace {

namespace fs = std::filesystem;
using engine::Preferences;

class PreferencesFile : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
    // mkdtemp replaces the X's inside the pattern's own buffer, which is why the pattern is a
    // modifiable string.
    folder = mkdtemp(pattern.data());
    file = folder / "preferences.db";
  }
  void TearDown() override {
    // The store is closed before its folder is removed, also when a test stopped early at a failed
    // assertion.
    Preferences::Close();
    fs::remove_all(folder);
  }

  static std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  static void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }
  int MovedAsideCount() const {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().filename().string().find(".unreadable-") != std::string::npos &&
          entry.path().extension() != ".db-wal")
        ++count;
    return count;
  }

  fs::path folder;
  fs::path file;
};

TEST_F(PreferencesFile, ValuesDeletionsAndClearingSurviveAReopen) {
  ASSERT_TRUE(Preferences::Open(file));
  Preferences::SetInt("gold", 250);
  Preferences::SetFloat("volume", 0.25f);
  Preferences::SetString("name", "Лиса");
  Preferences::SetInt("gone", 1);
  Preferences::CommitFrame();
  // The key was committed in the previous frame, so the deletion itself has to reach the file.
  Preferences::DeleteKey("gone");
  Preferences::CommitFrame();
  Preferences::Close();

  ASSERT_TRUE(Preferences::Open(file));
  EXPECT_EQ(Preferences::GetInt("gold"), 250);
  EXPECT_EQ(Preferences::GetFloat("volume"), 0.25f);
  EXPECT_EQ(Preferences::GetString("name"), "Лиса");
  EXPECT_FALSE(Preferences::HasKey("gone"));
  // A key that holds an integer gives the default when it is read as a string.
  EXPECT_EQ(Preferences::GetString("gold", "none"), "none");

  Preferences::DeleteAll();
  // A value set after DeleteAll in the same frame must survive it. No CommitFrame follows, so
  // Close has to write both changes.
  Preferences::SetInt("fresh", 3);
  Preferences::Close();
  ASSERT_TRUE(Preferences::Open(file));
  EXPECT_FALSE(Preferences::HasKey("gold"));
  EXPECT_EQ(Preferences::GetInt("fresh"), 3);

  // Checked while the store is open, since the -wal file has to exist for stat to succeed. Both
  // files must be readable and writable by their owner alone.
  for (const fs::path& path : {file, fs::path(file.string() + "-wal")}) {
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0) << path;
    EXPECT_EQ(info.st_mode & 0777, 0600u) << path;
  }
}

TEST_F(PreferencesFile, AnUnreadableFileIsMovedAsideAndTheLastGoodCopyUsed) {
  ASSERT_TRUE(Preferences::Open(file));
  Preferences::SetInt("crystals", 42);
  Preferences::Close();
  const std::string whole = ReadBytes(file);
  ASSERT_GT(whole.size(), 1024u);

  // The first damage replaces everything. The second keeps the first 16 bytes and fills the rest,
  // so looking at the start of the file is not enough to detect it.
  const std::string damages[] = {
      std::string(4096, 'x'),
      whole.substr(0, 16) + std::string(whole.size() - 16, '\x5a'),
  };
  for (size_t i = 0; i < std::size(damages); ++i) {
    // A leftover -wal file must not take part in opening the damaged one.
    fs::remove(file.string() + "-wal");
    WriteBytes(file, damages[i]);
    ASSERT_TRUE(Preferences::Open(file)) << i;
    EXPECT_EQ(Preferences::GetInt("crystals"), 42) << i;
    Preferences::Close();
    // Numbers go up with the files moved aside: i = 0 expects the suffix 1 and i = 1 expects 2.
    // The second round also shows that the good copy outlasts one recovery.
    const fs::path aside = file.string() + ".unreadable-" + std::to_string(i + 1);
    EXPECT_EQ(ReadBytes(aside), damages[i]) << "the broken file is kept untouched";
  }
  EXPECT_EQ(MovedAsideCount(), 2);
}

TEST_F(PreferencesFile, AnUnreadableFileWithoutACopyGivesAnEmptyStore) {
  WriteBytes(file, "not a database at all, but long enough to look like one to a careless reader....");
  ASSERT_TRUE(Preferences::Open(file));
  EXPECT_FALSE(Preferences::HasKey("crystals"));
  Preferences::SetInt("crystals", 7);
  Preferences::Close();
  ASSERT_TRUE(Preferences::Open(file));
  EXPECT_EQ(Preferences::GetInt("crystals"), 7);
  // The count stays at 1 after two opens, so the new store was readable the second time.
  EXPECT_EQ(MovedAsideCount(), 1);
}

TEST_F(PreferencesFile, AFullDiskKeepsTheWritesAndRetriesThemEachFrame) {
  ASSERT_TRUE(Preferences::Open(file));
  Preferences::SetInt("gold", 1);
  // This commit puts data in the -wal file, whose size is needed for the limit below.
  Preferences::CommitFrame();

  // A file size limit makes every write past it fail, as a full disk does.
  signal(SIGXFSZ, SIG_IGN);
  rlimit original{};
  getrlimit(RLIMIT_FSIZE, &original);
  // Leaves room for 4096 more bytes, far less than the 256 KiB string set below, so the commit
  // cannot fit.
  const rlim_t limit = static_cast<rlim_t>(fs::file_size(file.string() + "-wal")) + 4096;
  rlimit tight = original;
  // Only the soft limit is lowered; the hard limit stays, which lets the process raise the soft
  // one again later.
  tight.rlim_cur = limit;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);

  Preferences::SetInt("gold", 2);
  Preferences::SetString("receipt", std::string(256 * 1024, 'r'));
  Preferences::CommitFrame();
  EXPECT_TRUE(Preferences::HasPendingWrites());
  Preferences::CommitFrame();
  EXPECT_TRUE(Preferences::HasPendingWrites());
  EXPECT_EQ(Preferences::GetInt("gold"), 2) << "reads still see the frame's writes";

  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &original), 0);
  // Nothing is set again here: the commit has to write the values kept from the failed frames.
  Preferences::CommitFrame();
  EXPECT_FALSE(Preferences::HasPendingWrites());
  Preferences::Close();
  ASSERT_TRUE(Preferences::Open(file));
  EXPECT_EQ(Preferences::GetInt("gold"), 2);
  EXPECT_EQ(Preferences::GetString("receipt").size(), 256u * 1024);
}

// One frame's state: every key carries the frame number, and one key exists on odd frames only.
void WriteFrame(int frame) {
  // Clearing and refilling belong to one commit, so a frame stored in part would show up as
  // missing keys. Frame 15, for example, clears the store and then writes all five keys again.
  if (frame % 5 == 0) Preferences::DeleteAll();
  Preferences::SetInt("frame", frame);
  Preferences::SetFloat("frame_float", static_cast<float>(frame));
  Preferences::SetString("frame_text", std::to_string(frame));
  // The length follows from the frame number, 950 giving 100 + 50 = 150, so a reader can check it
  // against the stored frame.
  Preferences::SetString("padding", std::string(100 + frame % 900, 'p'));
  if (frame % 2 == 1)
    Preferences::SetInt("odd", frame);
  else
    Preferences::DeleteKey("odd");
}

// Tells the parent through the pipe once the first frame is committed.
[[noreturn]] void CommitForever(const fs::path& file, int started) {
  // A failure here ends the child with an exit code instead of a signal, which the parent tells
  // apart with WIFSIGNALED.
  if (!Preferences::Open(file)) _exit(2);
  // Continues from the stored frame, so the numbers keep rising over all the children and the
  // parent can notice a lost one.
  for (int frame = Preferences::GetInt("frame") + 1;; ++frame) {
    WriteFrame(frame);
    Preferences::CommitFrame();
    if (started >= 0) {
      const char byte = 1;
      if (write(started, &byte, 1) != 1) _exit(3);
      close(started);
      // Marks the pipe as done, so the byte is sent once.
      started = -1;
    }
  }
}

TEST_F(PreferencesFile, AProcessKilledWhileCommittingReopensOnOneWholeFrame) {
  constexpr int kKills = 200;
  // The fixed seed repeats the same delays in every run, although the point where a kill lands
  // still depends on the machine.
  std::mt19937 random(20261229);
  // Half the kills come at any moment from the start, opening included; the other half while
  // frames are being committed, however slow the start is.
  std::uniform_int_distribution<int> fromStart(0, 12000);
  std::uniform_int_distribution<int> whileCommitting(0, 3000);
  int lastFrame = 0;
  int advanced = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(started[0]);
      CommitForever(file, started[1]);
    }
    // With the parent's write end closed, read returns 0 if the child dies before its first
    // commit; otherwise it would wait forever.
    close(started[1]);
    char byte = 0;
    const bool waitForCommits = kill % 2 == 1;
    if (waitForCommits) {
      ASSERT_EQ(read(started[0], &byte, 1), 1);
    }
    close(started[0]);
    std::this_thread::sleep_for(
        std::chrono::microseconds(waitForCommits ? whileCommitting(random) : fromStart(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;

    ASSERT_TRUE(Preferences::Open(file));
    const int frame = Preferences::GetInt("frame");
    ASSERT_GE(frame, lastFrame) << "a committed frame was lost";
    // Frame 0 means that nothing was ever committed, so there are no other keys to compare.
    if (frame > 0) {
      ASSERT_EQ(Preferences::GetFloat("frame_float"), static_cast<float>(frame));
      ASSERT_EQ(Preferences::GetString("frame_text"), std::to_string(frame));
      ASSERT_EQ(Preferences::GetString("padding").size(), 100u + frame % 900);
      ASSERT_EQ(Preferences::HasKey("odd"), frame % 2 == 1) << frame;
    }
    if (waitForCommits) {
      // The byte was sent after a commit, so here the frame must have grown; for the other kills
      // an equal frame is also valid.
      ASSERT_GT(frame, lastFrame) << "the writer had committed a frame";
    }
    advanced += frame > lastFrame;
    lastFrame = frame;
    // Closed before the next fork, so that the next child does not inherit an open store.
    Preferences::Close();
  }
  // The 100 kills that wait for a commit each advance the frame, so passing 100 takes at least one
  // of the others too.
  EXPECT_GT(advanced, kKills / 2) << "most kills should land while frames are being committed";
  EXPECT_EQ(MovedAsideCount(), 0) << "a kill must never leave the file unreadable";
}

TEST_F(PreferencesFile, ASecondCopyOnTheSameUserFolderIsRefused) {
  using engine::InstanceLock;
  ASSERT_EQ(InstanceLock::Acquire(folder), InstanceLock::Result::Acquired);
  // Tries the lock in a forked child and carries the result back as its exit status. _exit keeps
  // the child from running the rest of the test or the fixture's cleanup, which would delete the
  // shared folder.
  auto otherProcessResult = [this] {
    const pid_t child = fork();
    if (child == 0) _exit(static_cast<int>(InstanceLock::Acquire(folder)));
    int status = 0;
    waitpid(child, &status, 0);
    return static_cast<InstanceLock::Result>(WEXITSTATUS(status));
  };
  EXPECT_EQ(otherProcessResult(), InstanceLock::Result::HeldByAnother);
  InstanceLock::Release();
  // Succeeds only because the parent let go of the lock first.
  EXPECT_EQ(otherProcessResult(), InstanceLock::Result::Acquired);
}

}  // namespace
