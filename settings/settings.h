// The settings record: eight values besides the level (which the turn flow
// keeps), kept in "Set.ini". Before a load each holds the value a load
// starts from.
#pragma once

#include <cstdint>
#include <type_traits>

#include "settings/setting_table.h"

namespace soribe {

struct Settings {
  std::uint8_t showProgress = StartOf(kShowProgress);
  std::uint8_t animation = StartOf(kAnimation);
  std::uint8_t hints = StartOf(kHints);
  // [0] board-square style 0–9, [1] and [2] the players' disc types 0–3.
  int styles[3] = {StartOf(kBoardStyle), StartOf(kDiscType1), StartOf(kDiscType2)};
  std::uint8_t playerHints[2] = {StartOf(kPlayerHint1), StartOf(kPlayerHint2)};
};

// Calls visit(index, member) for each setting the record keeps, that is
// all but the level; Record is Settings or const Settings.
template <class Record, class Visit>
void ForEachRecordSetting(Record& s, Visit&& visit) {
  visit(kShowProgress, s.showProgress);
  visit(kAnimation, s.animation);
  visit(kHints, s.hints);
  visit(kDiscType1, s.styles[1]);
  visit(kDiscType2, s.styles[2]);
  visit(kBoardStyle, s.styles[0]);
  visit(kPlayerHint1, s.playerHints[0]);
  visit(kPlayerHint2, s.playerHints[1]);
}

// A check box's value as a flag of the record: any nonzero value is 1.
constexpr std::uint8_t AsFlag(int value) { return value != 0 ? 1 : 0; }

// One setting of the record by its index; not the level.
inline int RecordValue(const Settings& s, SettingIndex i) {
  int value = 0;
  ForEachRecordSetting(s, [&](SettingIndex j, auto member) {
    if (j == i) value = member;
  });
  return value;
}

inline void SetRecordValue(Settings& s, SettingIndex i, int value) {
  ForEachRecordSetting(s, [&](SettingIndex j, auto& member) {
    if (j == i) member = static_cast<std::remove_reference_t<decltype(member)>>(value);
  });
}

// A dialog's check boxes from the record and back, as flags:
// `boxes(visit)` calls visit(index, box) for each setting the dialog shows
// in a check box.
template <class Boxes>
void CheckBoxesFrom(const Settings& s, Boxes&& boxes) {
  boxes([&](SettingIndex i, int& box) { box = AsFlag(RecordValue(s, i)); });
}

template <class Boxes>
void CheckBoxesTo(Settings& s, Boxes&& boxes) {
  boxes([&](SettingIndex i, const int& box) { SetRecordValue(s, i, AsFlag(box)); });
}

}  // namespace soribe
