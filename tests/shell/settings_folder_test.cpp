// Where the game keeps "Set.ini": the installed game under
// ${XDG_CONFIG_HOME:-$HOME/.config}/soribe whatever folder it is started
// in, the game in the build tree in the folder it is started from.
#include "shell/settings_folder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "shell/application.h"
#include "tests/support/modal_helper.h"

namespace soribe {
namespace {

using testing::ButtonWithText;

// The eighteen bytes hold nine values twice. The second copy puts the last three values before the
// fifth and sixth, so 3, 2, 2, 1, 1 comes back as 2, 1, 1, 3, 2.
const std::vector<std::uint8_t> kDefaultSettings = {4, 1, 1, 1, 3, 2, 2, 1, 1,
                                                    4, 1, 1, 1, 2, 1, 1, 3, 2};
const QString kMissingMessage = "設定ファイルがなくなっています。設定をデフォルトの値にします。";

// A file that cannot be opened reads as no bytes, so a comparison with expected settings fails.
std::vector<std::uint8_t> Bytes(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sets an environment variable, or unsets it, for as long as it lives.
class EnvironmentVariable {
 public:
  // The old state is read before the body changes it. had_ is needed because qgetenv gives an
  // empty array both for an unset variable and for an empty one.
  EnvironmentVariable(const char* name, const std::optional<QString>& value)
      : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
    if (value)
      qputenv(name, value->toLocal8Bit());
    else
      qunsetenv(name);
  }
  ~EnvironmentVariable() {
    if (had_)
      qputenv(name_, old_);
    else
      qunsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object, as a string literal does.
  const char* name_;
  QByteArray old_;
  bool had_;
};

// Answers every message box shown while it lives with OK and keeps its text.
class Messages {
 public:
  // A modal box blocks its caller, so the answer comes from a timer that the box's own event loop
  // keeps firing. The cast expects no other kind of modal widget.
  Messages() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        texts << static_cast<QMessageBox*>(modal)->text();
        ButtonWithText(modal, "OK")->click();
      }
    });
    timer_.start(1);
  }
  QStringList texts;

 private:
  QTimer timer_;
};

// The program starts in one fresh folder with the configuration home in
// another.
class SettingsFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(start_.isValid() && home_.isValid());
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(start_.path().toStdString());
  }
  void TearDown() override {
    // The program ends while the start folder is current; that folder is left before start_
    // removes it.
    app_.reset();
    std::filesystem::current_path(old_);
  }
  QStringList Start(const QString& settingsFolder, const QStringList& arguments = {}) {
    Messages messages;
    // The assignment builds the new Application before destroying the old one, so a test that
    // starts twice calls Stop() in between.
    app_ = std::make_unique<Application>(settingsFolder);
    started_ = app_->Start(arguments);
    return messages.texts;
  }
  void Stop() { app_.reset(); }

  QTemporaryDir start_;
  QTemporaryDir home_;
  // Declaration order matters: config_ needs home_, and xdg_ needs config_. The folder itself is
  // not created here.
  const QString config_ = home_.filePath("config");
  EnvironmentVariable xdg_{"XDG_CONFIG_HOME", config_};
  std::unique_ptr<Application> app_;
  bool started_ = false;

 private:
  std::filesystem::path old_;
};

TEST_F(SettingsFolder, InstalledGameWritesTheDefaultsOnceUnderTheConfigurationHome) {
  EXPECT_EQ(Start(UserSettingsFolder()), QStringList{kMissingMessage});
  ASSERT_TRUE(started_);
  EXPECT_EQ(Bytes(config_ + "/soribe/Set.ini"), kDefaultSettings);
  EXPECT_FALSE(QFileInfo::exists(start_.filePath("Set.ini")));
  Stop();

  EXPECT_EQ(Start(UserSettingsFolder()), QStringList{});
  EXPECT_TRUE(started_);
}

TEST_F(SettingsFolder, InstalledGameSavesTheOptionsThere) {
  Start(UserSettingsFolder());
  soribe::Game& view = *app_->GameShown();
  view.ApplySettings({2, 0, 0, 0, 3, 2, 9, 0, 0});
  view.SaveSettings();
  // Values 9, 0, 0 precede 3, 2 in the second half, the same order as in the defaults.
  EXPECT_EQ(Bytes(config_ + "/soribe/Set.ini"),
            (std::vector<std::uint8_t>{2, 0, 0, 0, 3, 2, 9, 0, 0, 2, 0, 0, 0, 9, 0, 0, 3, 2}));
  Stop();
  EXPECT_EQ(Start(UserSettingsFolder()), QStringList{});
  EXPECT_EQ(app_->GameShown()->flow().level(), 2);
}

TEST_F(SettingsFolder, WithoutXdgConfigHomeItIsDotConfigInTheHomeFolder) {
  // This hides the fixture's value and gives it back at the end of the test.
  const EnvironmentVariable noXdg("XDG_CONFIG_HOME", std::nullopt);
  const EnvironmentVariable home("HOME", home_.path());
  EXPECT_EQ(UserSettingsFolder(), home_.filePath(".config/soribe"));
  // The home folder was empty, so the call above made this one.
  EXPECT_TRUE(QFileInfo(home_.filePath(".config/soribe")).isDir());
}

TEST_F(SettingsFolder, InstalledGameTakesARelativeFileNameFromTheStartFolder) {
  // The temporary stream closes here, so the record is complete before the start.
  std::ofstream("game.txt") << "f5d6\n";
  Start(UserSettingsFolder(), {"game.txt"});
  ASSERT_TRUE(started_);
  EXPECT_EQ(app_->Window()->windowHandle()->title(), "ソリベ - game.txt");
  // Four discs at the start and two moves make six.
  EXPECT_EQ(app_->GameShown()->flow().position().Discs(), 6);
}

TEST_F(SettingsFolder, GameInTheBuildTreeKeepsTheStartFolder) {
  EXPECT_EQ(Start(QString()), QStringList{kMissingMessage});
  EXPECT_EQ(Bytes(start_.filePath("Set.ini")), kDefaultSettings);
  EXPECT_FALSE(QFileInfo::exists(config_));
}

}  // namespace
}  // namespace soribe
