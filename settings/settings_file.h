// "Set.ini": the nine settings twice, in two orders, one byte each, so that
// damage shows as a disagreement between the copies.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/platform.h"
#include "settings/setting_table.h"
#include "settings/settings.h"

namespace soribe {

inline constexpr char kSettingsFile[] = "Set.ini";

inline constexpr int kSettingsFileSize = 2 * kSettingCount;

SettingValues ToSettingValues(int level, const Settings& settings);
// Sets the eight values of the record; the level is the caller's.
void FromSettingValues(const SettingValues& values, Settings& settings);

// Both copies, as the file holds them.
std::vector<std::uint8_t> EncodeSettings(const SettingValues& values);
// The first copy when the bytes hold two agreeing copies in range; missing
// bytes read as the values a load starts from.
std::optional<SettingValues> DecodeSettings(const std::vector<std::uint8_t>& bytes);

// Reads "Set.ini"; a missing or damaged file is reported in a message box
// and replaced by the defaults, which are then also the result. When the
// defaults could not be written, `saveFailed` (if given) is set.
SettingValues LoadSettingsFile(Platform& platform, bool* saveFailed = nullptr);
// Rewrites "Set.ini" as a whole; false when it could not be written.
bool SaveSettingsFile(Platform& platform, const SettingValues& values);

}  // namespace soribe
