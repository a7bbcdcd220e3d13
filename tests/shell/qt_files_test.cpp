// "Set.ini" on the real Qt platform: the bounded read that never waits and
// the atomic save, alone and through the load's recovery.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>

#include "settings/settings_file.h"
#include "shell/qt_platform.h"
#include "tests/shell/sync_spy.h"
#include "tests/support/sanitizer.h"

namespace soribe {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

const Bytes kDefaultBytes = {0x04, 0x01, 0x01, 0x01, 0x03, 0x02, 0x02, 0x01, 0x01,
                             0x04, 0x01, 0x01, 0x01, 0x02, 0x01, 0x01, 0x03, 0x02};
// Level 3, progress off, animation on, hints off, red/blue, style 7, hints
// for player 1 only.
const Bytes kCustomBytes = {3, 0, 1, 0, 1, 0, 7, 1, 0, 3, 0, 0, 1, 7, 1, 0, 1, 0};
const Bytes kDamagedBytes = {1, 2, 3};

const char kMissing[] = "設定ファイルがなくなっています。設定をデフォルトの値にします。";
const char kDamaged[] = "設定ファイルが壊れています。復旧しておきます。";

Bytes ReadRaw(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteRaw(const fs::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

unsigned Mode(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

using testing::kAddressSanitizer;

// Each test runs in a fresh current directory.
class QtFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    old_ = fs::current_path();
    fs::current_path(dir_.path().toStdString());
  }
  void TearDown() override {
    fs::current_path(old_);
    testing::SetSyncSpy(nullptr);
  }

  static std::vector<std::string> Entries() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(".")) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Loads the settings as the view does, answering every message box with
  // OK and noting its text.
  SettingValues Load(std::vector<std::string>& texts) {
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texts.push_back(box->text().toStdString());
        box->buttons().front()->click();
      }
    });
    answer.start(1);
    return LoadSettingsFile(platform_);
  }

  // The file as read by another thread, which must not wait on it; a FIFO
  // that holds the reader is opened for writing to let it go.
  std::optional<Bytes> ReadWithoutWaiting(const std::string& name) {
    auto read = std::async(std::launch::async, [&] { return platform_.ReadFile(name, 18); });
    if (read.wait_for(std::chrono::seconds(10)) == std::future_status::ready) return read.get();
    ADD_FAILURE() << "reading " << name << " waits";
    const int fd = ::open(name.c_str(), O_WRONLY | O_NONBLOCK);
    read.wait();
    if (fd >= 0) ::close(fd);
    return read.get();
  }

  QTemporaryDir dir_;
  fs::path old_;
  QtPlatform platform_;
};

TEST_F(QtFiles, ReadsBackWhatWasWrittenAndNothingWhenAbsent) {
  EXPECT_FALSE(platform_.ReadFile("Set.ini", 18).has_value());
  const Bytes bytes = {4, 1, 0, 255, 3};
  ASSERT_TRUE(platform_.WriteFile("Set.ini", bytes));
  EXPECT_EQ(platform_.ReadFile("Set.ini", 18), bytes);
  ASSERT_TRUE(platform_.WriteFile("Set.ini", {7}));  // replaces the whole file
  EXPECT_EQ(platform_.ReadFile("Set.ini", 18), Bytes{7});
  EXPECT_EQ(Entries(), std::vector<std::string>{"Set.ini"});
}

TEST_F(QtFiles, ReadsNoMoreThanTheFirstBytesAsked) {
  Bytes longer = kCustomBytes;
  longer.insert(longer.end(), 100, 9);
  WriteRaw("Set.ini", longer);
  EXPECT_EQ(platform_.ReadFile("Set.ini", 18), kCustomBytes);
  EXPECT_EQ(platform_.ReadFile("Set.ini", 2), (Bytes{3, 0}));
}

TEST_F(QtFiles, ADeviceIsNoFileToRead) {
  // Read only: a save through this link must never be tried in a test, as
  // a fault in it could replace the device.
  for (const char* device : {"/dev/zero", "/dev/null"}) {
    fs::create_symlink(device, "Set.ini");
    EXPECT_FALSE(ReadWithoutWaiting("Set.ini").has_value()) << device;
    fs::remove("Set.ini");
  }
}

struct OddFile {
  const char* name;
  void (*make)();
};

// Names that are no regular file: the read says "cannot be read" at once,
// the load falls back to the defaults with the first message, and the
// recovery save replaces none of them.
class QtOddSettingsFile : public QtFiles, public ::testing::WithParamInterface<OddFile> {};

TEST_P(QtOddSettingsFile, CannotBeReadNeverWaitsAndIsNotReplaced) {
  GetParam().make();
  const std::vector<std::string> entries = Entries();
  const fs::file_status before = fs::symlink_status("Set.ini");
  EXPECT_FALSE(ReadWithoutWaiting("Set.ini").has_value());

  std::vector<std::string> texts;
  EXPECT_EQ(Load(texts), kDefaultSettings);
  EXPECT_EQ(texts, std::vector<std::string>{kMissing});
  EXPECT_EQ(fs::symlink_status("Set.ini").type(), before.type());
  EXPECT_EQ(Entries(), entries);
  EXPECT_TRUE(!fs::exists("pipe") || fs::is_fifo("pipe"));
}

INSTANTIATE_TEST_SUITE_P(
    Names, QtOddSettingsFile,
    ::testing::Values(OddFile{"fifo", [] { ASSERT_EQ(::mkfifo("Set.ini", 0644), 0); }},
                      OddFile{"link_to_fifo",
                              [] {
                                ASSERT_EQ(::mkfifo("pipe", 0644), 0);
                                fs::create_symlink("pipe", "Set.ini");
                              }},
                      OddFile{"directory", [] { fs::create_directory("Set.ini"); }}),
    [](const auto& test) { return std::string(test.param.name); });

// Bytes past the two copies are never read, so a huge file needs no more
// memory than a small one: checked in a child process whose address space
// is too small to hold the file.
TEST_F(QtFiles, AHugeFileLoadsInBoundedMemory) {
  if (kAddressSanitizer) GTEST_SKIP() << "the sanitizer's shadow memory needs the address space";
  WriteRaw("Set.ini", kCustomBytes);
  fs::resize_file("Set.ini", 2ull << 30);  // sparse: no disk space taken
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::alarm(30);  // a message box would wait forever here
    const rlimit limit{1ull << 30, 1ull << 30};
    ::setrlimit(RLIMIT_AS, &limit);
    try {
      const auto bytes = platform_.ReadFile("Set.ini", 18);
      const bool good = bytes == kCustomBytes && DecodeSettings(*bytes).has_value();
      ::_exit(good ? 0 : 1);
    } catch (...) {
      ::_exit(2);  // out of memory
    }
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
}

TEST_F(QtFiles, SyncsTheNewFileBeforeItTakesTheOldOnesPlace) {
  WriteRaw("Set.ini", kDamagedBytes);
  // Size of each synced file, and what "Set.ini" held at that moment.
  std::vector<std::pair<long, Bytes>> syncs;
  testing::SetSyncSpy([&](int fd) {
    struct stat info {};
    ::fstat(fd, &info);
    syncs.emplace_back(static_cast<long>(info.st_size), ReadRaw("Set.ini"));
  });
  std::vector<std::string> texts;
  EXPECT_EQ(Load(texts), kDefaultSettings);
  testing::SetSyncSpy(nullptr);
  EXPECT_EQ(texts, std::vector<std::string>{kDamaged});
  const std::pair<long, Bytes> beforeRename{18, kDamagedBytes};
  EXPECT_NE(std::find(syncs.begin(), syncs.end(), beforeRename), syncs.end());
  EXPECT_EQ(ReadRaw("Set.ini"), kDefaultBytes);
}

TEST_F(QtFiles, WritesThroughASymbolicLinkToItsTarget) {
  fs::create_directory("real");
  WriteRaw("real/settings", kDamagedBytes);
  fs::create_symlink("real/settings", "Set.ini");
  std::vector<std::string> texts;
  EXPECT_EQ(Load(texts), kDefaultSettings);
  EXPECT_TRUE(fs::is_symlink("Set.ini"));
  EXPECT_EQ(fs::read_symlink("Set.ini"), "real/settings");
  EXPECT_EQ(ReadRaw("real/settings"), kDefaultBytes);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"Set.ini", "real"}));
}

TEST_F(QtFiles, KeepsTheModeOfTheFile) {
  for (const unsigned mode : {0600u, 0640u, 0664u}) {
    WriteRaw("Set.ini", kDamagedBytes);
    ::chmod("Set.ini", mode);
    std::vector<std::string> texts;
    EXPECT_EQ(Load(texts), kDefaultSettings);
    EXPECT_EQ(ReadRaw("Set.ini"), kDefaultBytes);
    EXPECT_EQ(Mode("Set.ini"), mode);
  }
}

TEST_F(QtFiles, LeavesAReadOnlyFileAloneAndKeepsTheValuesInMemory) {
  WriteRaw("Set.ini", kDamagedBytes);
  ::chmod("Set.ini", 0444);
  EXPECT_FALSE(platform_.WriteFile("Set.ini", kCustomBytes));
  std::vector<std::string> texts;
  EXPECT_EQ(Load(texts), kDefaultSettings);
  EXPECT_EQ(texts, std::vector<std::string>{kDamaged});  // and none of the save's own
  EXPECT_EQ(ReadRaw("Set.ini"), kDamagedBytes);
  EXPECT_EQ(Mode("Set.ini"), 0444u);
  EXPECT_EQ(Entries(), std::vector<std::string>{"Set.ini"});
}

// What a player is told about a failed write comes from what stands in
// the way. (A folder without write permission cannot be shown to root,
// whom the system lets write anywhere.)
TEST_F(QtFiles, AFailedWriteKnowsWhy) {
  WriteRaw("locked", kDamagedBytes);
  ::chmod("locked", 0444);
  fs::create_directory("folder");
  const std::pair<const char*, FileError> cases[] = {
      {"locked", FileError::kReadOnly},
      {"folder", FileError::kNotAFile},
      {"absent/Set.ini", FileError::kNoFolder},
  };
  for (const auto& [name, error] : cases) {
    EXPECT_FALSE(platform_.WriteFile(name, kCustomBytes)) << name;
    EXPECT_EQ(platform_.LastWriteError(), error) << name;
  }
  ASSERT_TRUE(platform_.WriteFile("Set.ini", kCustomBytes));
}

TEST_F(QtFiles, NeverWritesThroughANamePlantedBesideTheFile) {
  WriteRaw("victim", {'k', 'e', 'e', 'p'});
  fs::create_symlink("victim", "Set.ini.tmp");
  fs::create_directory("Set.ini.new");
  WriteRaw("Set.ini", kDamagedBytes);
  std::vector<std::string> texts;
  EXPECT_EQ(Load(texts), kDefaultSettings);
  EXPECT_EQ(ReadRaw("Set.ini"), kDefaultBytes);
  EXPECT_EQ(ReadRaw("victim"), (Bytes{'k', 'e', 'e', 'p'}));
  EXPECT_EQ(fs::read_symlink("Set.ini.tmp"), "victim");
  EXPECT_EQ(Entries(),
            (std::vector<std::string>{"Set.ini", "Set.ini.new", "Set.ini.tmp", "victim"}));
}

TEST_F(QtFiles, AFailedWriteKeepsTheOldFileAndLeavesNothingBehind) {
  WriteRaw("Set.ini", kCustomBytes);
  // Files may not grow past 5 bytes: the write of the new file fails.
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  const rlimit small{5, old.rlim_max};
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool written = platform_.WriteFile("Set.ini", kDefaultBytes);
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadRaw("Set.ini"), kCustomBytes);
  EXPECT_EQ(Entries(), std::vector<std::string>{"Set.ini"});
}

}  // namespace
}  // namespace soribe
