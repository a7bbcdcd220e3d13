#include "settings/settings_file.h"

#include <cstddef>

#include "res/messages.h"

namespace soribe {
namespace {

// Where each value of the first copy stands in the second copy.
constexpr std::array<int, kSettingCount> kSecondCopyOrder = {
    kLevel,       kShowProgress, kHints,     kAnimation, kBoardStyle,
    kPlayerHint1, kPlayerHint2,  kDiscType1, kDiscType2,
};

// A load starts from these in the first copy, and from zeros in the second,
// so that bytes missing from a short file show as a disagreement.
constexpr SettingValues kFirstCopyStart = {4, 0, 0, 0, 0, 1, 0, 0, 0};

struct Range {
  int min;
  int max;
};
constexpr std::array<Range, kSettingCount> kRanges = {{
    {1, 5},  // level
    {0, 1},  // show progress
    {0, 1},  // animation
    {0, 1},  // hints
    {0, 3},  // player-1 disc type
    {0, 3},  // player-2 disc type
    {0, 9},  // board style
    {0, 1},  // player-1 hints
    {0, 1},  // player-2 hints
}};

int ByteAt(const std::vector<std::uint8_t>& bytes, std::size_t offset, int missing) {
  return offset < bytes.size() ? bytes[offset] : missing;
}

bool InRange(const SettingValues& values) {
  for (int i = 0; i < kSettingCount; ++i)
    if (values[i] < kRanges[i].min || values[i] > kRanges[i].max) return false;
  return true;
}

}  // namespace

SettingValues ToSettingValues(int level, const Settings& s) {
  return {level,         s.m_bShowProgress, s.m_bAnimation,     s.m_bHints,        s.m_nStyle[1],
          s.m_nStyle[2], s.m_nStyle[0],     s.m_bPlayerHint[0], s.m_bPlayerHint[1]};
}

void FromSettingValues(const SettingValues& v, Settings& s) {
  s.m_bShowProgress = static_cast<std::uint8_t>(v[kShowProgress]);
  s.m_bAnimation = static_cast<std::uint8_t>(v[kAnimation]);
  s.m_bHints = static_cast<std::uint8_t>(v[kHints]);
  s.m_nStyle[1] = v[kDiscType1];
  s.m_nStyle[2] = v[kDiscType2];
  s.m_nStyle[0] = v[kBoardStyle];
  s.m_bPlayerHint[0] = static_cast<std::uint8_t>(v[kPlayerHint1]);
  s.m_bPlayerHint[1] = static_cast<std::uint8_t>(v[kPlayerHint2]);
}

std::vector<std::uint8_t> EncodeSettings(const SettingValues& values) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(kSettingsFileSize);
  for (int value : values) bytes.push_back(static_cast<std::uint8_t>(value));
  for (int index : kSecondCopyOrder) bytes.push_back(static_cast<std::uint8_t>(values[index]));
  return bytes;
}

std::optional<SettingValues> DecodeSettings(const std::vector<std::uint8_t>& bytes) {
  SettingValues first{};
  SettingValues second{};
  for (int i = 0; i < kSettingCount; ++i) {
    first[i] = ByteAt(bytes, i, kFirstCopyStart[i]);
    second[kSecondCopyOrder[i]] = ByteAt(bytes, kSettingCount + i, 0);
  }
  if (first != second || !InRange(first)) return std::nullopt;
  return first;
}

SettingValues LoadSettingsFile(Platform& platform, bool* saveFailed) {
  // Whatever follows the two copies is ignored, so it is never read.
  const auto bytes = platform.ReadFile(kSettingsFile, kSettingsFileSize);
  if (bytes) {
    if (const auto values = DecodeSettings(*bytes)) return *values;
  }
  platform.MessageBox(bytes ? kMsgSettingsDamaged : kMsgSettingsMissing, MB_OK);
  const bool saved = SaveSettingsFile(platform, kDefaultSettings);
  if (saveFailed) *saveFailed = !saved;
  return kDefaultSettings;
}

bool SaveSettingsFile(Platform& platform, const SettingValues& values) {
  return platform.WriteFile(kSettingsFile, EncodeSettings(values));
}

}  // namespace soribe
