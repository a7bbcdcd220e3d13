/*
 * Stores the settings as bytes with each value written twice, and takes bytes back only when both
 * copies agree and lie within the table's limits. Loading reads the file and decodes it; if either
 * step fails, it shows a message, saves the defaults and returns them. The record's members are
 * reached by index through one visitor, so both conversion directions pair a member with the same
 * place in the array.
 */
#include "settings/settings_file.h"

#include <cstddef>
#include <type_traits>

#include "res/messages.h"

namespace soribe {
namespace {

int ByteAt(const std::vector<std::uint8_t>& bytes, std::size_t offset, int missing) {
  return offset < bytes.size() ? bytes[offset] : missing;
}

bool InRange(const SettingValues& values) {
  for (int i = 0; i < kSettingCount; ++i)
    if (values[i] < kSettingTable[i].min || values[i] > kSettingTable[i].max) return false;
  return true;
}

}  // namespace

SettingValues ToSettingValues(int level, const Settings& s) {
  SettingValues values{};
  values[kLevel] = level;
  ForEachRecordSetting(s, [&](SettingIndex i, auto value) { values[i] = value; });
  return values;
}

void FromSettingValues(const SettingValues& v, Settings& s) {
  ForEachRecordSetting(s, [&](SettingIndex i, auto& member) {
    member = static_cast<std::remove_reference_t<decltype(member)>>(v[i]);
  });
}

std::vector<std::uint8_t> EncodeSettings(const SettingValues& values) {
  std::vector<std::uint8_t> bytes(kSettingsFileSize);
  for (int i = 0; i < kSettingCount; ++i) {
    bytes[i] = static_cast<std::uint8_t>(values[i]);
    // The table's offset counts from the start of the second half: with nine settings, an offset
    // of 4 lands in byte 13.
    bytes[kSettingCount + kSettingTable[i].secondCopyAt] = static_cast<std::uint8_t>(values[i]);
  }
  return bytes;
}

// A load starts from the start values in the first copy and from zeros in
// the second, so that bytes missing from a short file show as a
// disagreement.
std::optional<SettingValues> DecodeSettings(const std::vector<std::uint8_t>& bytes) {
  SettingValues first{};
  SettingValues second{};
  for (int i = 0; i < kSettingCount; ++i) {
    first[i] = ByteAt(bytes, i, kSettingTable[i].start);
    second[i] = ByteAt(bytes, kSettingCount + kSettingTable[i].secondCopyAt, 0);
  }
  // Agreement alone is not enough, since a value outside its limits may stand in both copies.
  if (first != second || !InRange(first)) return std::nullopt;
  return first;
}

SettingValues LoadSettingsFile(Platform& platform, bool* saveFailed) {
  // Whatever follows the two copies is ignored, so it is never read.
  const auto bytes = platform.ReadFile(kSettingsFile, kSettingsFileSize);
  if (bytes) {
    if (const auto values = DecodeSettings(*bytes)) return *values;
  }
  platform.ShowMessage(bytes ? kMsgSettingsDamaged : kMsgSettingsMissing, MessageButtons::kOk);
  const bool saved = SaveSettingsFile(platform, kDefaultSettings);
  // A load that succeeds has returned before this point and leaves saveFailed as it was, so the
  // caller sets it beforehand.
  if (saveFailed) *saveFailed = !saved;
  return kDefaultSettings;
}

bool SaveSettingsFile(Platform& platform, const SettingValues& values) {
  return platform.WriteFile(kSettingsFile, EncodeSettings(values));
}

}  // namespace soribe
