/*
 * Checks how the settings file is encoded, loaded, repaired and saved, on a platform that keeps
 * files in a map, records message boxes and can refuse writes. The file holds nine values twice,
 * in two orders, and a load accepts it only if the copies agree and the values are in range.
 * Otherwise one message appears and the defaults are returned and written back. Tests seed the
 * file map, load or save, then compare values, boxes and remaining bytes.
 */
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless_platform.h"
#include "tests/support/button_printers.h"

namespace soribe {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Bytes 0 to 8 are level, progress, animation, hints, two disc types, board style and two player
// hints. Bytes 9 to 17 repeat them as level, progress, hints, animation, style, player hints, disc
// types.
const Bytes kDefaultBytes = {0x04, 0x01, 0x01, 0x01, 0x03, 0x02, 0x02, 0x01, 0x01,
                             0x04, 0x01, 0x01, 0x01, 0x02, 0x01, 0x01, 0x03, 0x02};

// Level 3, progress off, animation on, hints off, discs red/blue, style 7,
// hints for player 1 only: every value differs from its default.
const SettingValues kCustom = {3, 0, 1, 0, 1, 0, 7, 1, 0};
// Animation 1 and hints 0 make bytes 2 and 3 read 1, 0 but bytes 11 and 12 read 0, 1; the
// defaults, with 1 for both, cannot show that swap.
const Bytes kCustomBytes = {3, 0, 1, 0, 1, 0, 7, 1, 0, 3, 0, 0, 1, 7, 1, 0, 1, 0};

Bytes Prefix(const Bytes& bytes, std::size_t n) { return Bytes(bytes.begin(), bytes.begin() + n); }

class SettingsFileTest : public ::testing::Test {
 protected:
  // Passing nullopt leaves no file, while empty Bytes stores a zero-length one, which counts as
  // damaged rather than missing.
  SettingValues Load(std::optional<Bytes> file) {
    if (file) platform.Files()[kSettingsFile] = *file;
    return LoadSettingsFile(platform);
  }
  std::vector<HeadlessPlatform::MessageBoxCall> Boxes() const { return platform.MessageBoxes(); }
  // Uses find because operator[] would create an empty entry and hide that the file is absent.
  std::optional<Bytes> FileOnDisk() {
    auto it = platform.Files().find(kSettingsFile);
    if (it == platform.Files().end()) return std::nullopt;
    return it->second;
  }

  HeadlessPlatform platform;
};

TEST_F(SettingsFileTest, EncodesBothCopiesInTheirOrders) {
  EXPECT_EQ(EncodeSettings(kDefaultSettings), kDefaultBytes);
  EXPECT_EQ(EncodeSettings(kCustom), kCustomBytes);
}

TEST_F(SettingsFileTest, MissingFileIsReportedAndReplacedByTheDefaults) {
  EXPECT_EQ(Load(std::nullopt), kDefaultSettings);
  EXPECT_EQ(Boxes(), (std::vector<HeadlessPlatform::MessageBoxCall>{
                         {"設定ファイルがなくなっています。設定をデフォルトの値にします。",
                          MessageButtons::kOk}}));
  EXPECT_EQ(FileOnDisk(), kDefaultBytes);
}

TEST_F(SettingsFileTest, GoodFileLoadsSilentlyAndIsNotWritten) {
  platform.SetWritesFail(true);  // any write attempt would leave a trace below
  EXPECT_EQ(Load(kCustomBytes), kCustom);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(FileOnDisk(), kCustomBytes);
}

TEST_F(SettingsFileTest, SavingWhatWasLoadedWritesTheSameBytes) {
  const SettingValues loaded = Load(kCustomBytes);
  // With the old file gone, the bytes compared below can come only from the save.
  platform.Files().clear();
  ASSERT_TRUE(SaveSettingsFile(platform, loaded));
  EXPECT_EQ(FileOnDisk(), kCustomBytes);
}

struct FileCase {
  std::string name;
  Bytes bytes;
};

Bytes WithByte(Bytes bytes, std::size_t offset, std::uint8_t value) {
  bytes[offset] = value;
  return bytes;
}

std::vector<FileCase> DamagedFiles() {
  std::vector<FileCase> cases;
  for (std::size_t n = 0; n <= 5; ++n)
    cases.push_back({"first_" + std::to_string(n) + "_bytes", Prefix(kCustomBytes, n)});
  cases.push_back({"cut_to_6_bytes", Prefix(kCustomBytes, 6)});
  cases.push_back({"cut_to_12_bytes", Prefix(kCustomBytes, 12)});
  // Player 2's disc type of the second copy is missing and reads as 0.
  cases.push_back({"cut_to_17_with_disc_type_2", Prefix(kDefaultBytes, 17)});
  // Flipping the lowest bit turns level 3 at byte 0 into 2, itself a valid level, so only the
  // disagreement with byte 9 gives the damage away.
  for (std::size_t offset = 0; offset < 18; ++offset)
    cases.push_back({"byte_" + std::to_string(offset) + "_differs",
                     WithByte(kCustomBytes, offset, kCustomBytes[offset] ^ 1)});
  // Copies that agree on a value outside its range.
  cases.push_back({"all_zero", Bytes(18, 0)});
  // Each of these changes one default to a value out of range, such as level 6 or style 10, where
  // the accepted files reach level 5 and style 9.
  cases.push_back({"level_6", EncodeSettings({6, 1, 1, 1, 3, 2, 2, 1, 1})});
  cases.push_back({"flag_2", EncodeSettings({4, 1, 2, 1, 3, 2, 2, 1, 1})});
  cases.push_back({"disc_type_4", EncodeSettings({4, 1, 1, 1, 3, 4, 2, 1, 1})});
  cases.push_back({"board_style_10", EncodeSettings({4, 1, 1, 1, 3, 2, 10, 1, 1})});
  cases.push_back({"player_hint_255", EncodeSettings({4, 1, 1, 1, 3, 2, 2, 1, 255})});
  return cases;
}

class DamagedSettingsFile : public SettingsFileTest,
                            public ::testing::WithParamInterface<FileCase> {};

TEST_P(DamagedSettingsFile, IsReportedAndRepairedWithTheDefaults) {
  EXPECT_EQ(Load(GetParam().bytes), kDefaultSettings);
  EXPECT_EQ(Boxes(), (std::vector<HeadlessPlatform::MessageBoxCall>{
                         {"設定ファイルが壊れています。復旧しておきます。", MessageButtons::kOk}}));
  EXPECT_EQ(FileOnDisk(), kDefaultBytes);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedSettingsFile, ::testing::ValuesIn(DamagedFiles()),
                         [](const auto& test) { return test.param.name; });

struct AcceptedCase {
  std::string name;
  Bytes bytes;
  SettingValues values;
};

// Short files pass when the lost bytes would have held what a load assumes for them: the 17-byte
// file lacks only player 2's second disc type, which was 0 anyway.
std::vector<AcceptedCase> AcceptedFiles() {
  Bytes longer = kCustomBytes;
  longer.insert(longer.end(), {9, 9, 9, 9});
  return {
      {"defaults", kDefaultBytes, kDefaultSettings},
      {"longer_file_ignores_the_rest", longer, kCustom},
      // Missing bytes read as the values the load starts from.
      {"cut_to_17_with_disc_type_0",
       Prefix(EncodeSettings({2, 1, 0, 1, 3, 0, 5, 0, 1}), 17),
       {2, 1, 0, 1, 3, 0, 5, 0, 1}},
      {"cut_to_10_level_only", {5, 0, 0, 0, 0, 0, 0, 0, 0, 5}, {5, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"equal_disc_types",
       EncodeSettings({1, 0, 0, 0, 2, 2, 9, 0, 0}),
       {1, 0, 0, 0, 2, 2, 9, 0, 0}},
  };
}

class AcceptedSettingsFile : public SettingsFileTest,
                             public ::testing::WithParamInterface<AcceptedCase> {};

TEST_P(AcceptedSettingsFile, LoadsWithoutMessage) {
  EXPECT_EQ(Load(GetParam().bytes), GetParam().values);
  EXPECT_TRUE(Boxes().empty());
  // An accepted file is not normalised: short and long ones keep their length.
  EXPECT_EQ(FileOnDisk(), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Files, AcceptedSettingsFile, ::testing::ValuesIn(AcceptedFiles()),
                         [](const auto& test) { return test.param.name; });

// The failed write adds no second message box.
TEST_F(SettingsFileTest, FailedRecoveryKeepsTheDefaultsInMemoryAndTheFileUntouched) {
  platform.SetWritesFail(true);
  EXPECT_EQ(Load(Bytes{1, 2, 3}), kDefaultSettings);
  EXPECT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(FileOnDisk(), (Bytes{1, 2, 3}));
}

TEST_F(SettingsFileTest, FailedSaveReportsFailureAndLeavesTheOldFile) {
  platform.Files()[kSettingsFile] = kCustomBytes;
  platform.SetWritesFail(true);
  EXPECT_FALSE(SaveSettingsFile(platform, kDefaultSettings));
  EXPECT_EQ(FileOnDisk(), kCustomBytes);
}

// The level is not part of the record, so it is passed back in as 3. The board style goes to
// styles[0] and the disc types to styles[1] and styles[2], unlike their order in SettingValues.
TEST(SettingValuesTest, RecordRoundTripKeepsEveryField) {
  Settings settings;
  FromSettingValues(kCustom, settings);
  EXPECT_EQ(settings.styles[0], 7);
  EXPECT_EQ(settings.styles[1], 1);
  EXPECT_EQ(settings.styles[2], 0);
  EXPECT_EQ(settings.playerHints[0], 1);
  EXPECT_EQ(settings.playerHints[1], 0);
  EXPECT_EQ(ToSettingValues(3, settings), kCustom);
}

// Before any load the record holds what a load starts from: the values a
// file's missing bytes read as.
TEST(SettingValuesTest, RecordStartsFromTheValuesALoadStartsFrom) {
  const Settings settings;
  // The 4 is just the level passed in; the 1 is player 2's disc type.
  EXPECT_EQ(ToSettingValues(4, settings), (SettingValues{4, 0, 0, 0, 0, 1, 0, 0, 0}));
}

}  // namespace
}  // namespace soribe
