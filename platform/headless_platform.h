// The platform services without a screen, for tests and the engine: the
// window is a surface in memory, message boxes answer from a script, the
// clock moves only when it is read or waited on, files live in memory.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/runtime_rand.h"

namespace soribe {

class HeadlessPlatform : public Platform {
 public:
  struct MessageBoxCall {
    std::string text;
    MessageButtons buttons;
    friend bool operator==(const MessageBoxCall&, const MessageBoxCall&) = default;
  };
  struct TimerCall {
    bool set;  // SetTimer, or KillTimer
    int id;
    int periodMs;  // 0 for KillTimer
    friend bool operator==(const TimerCall&, const TimerCall&) = default;
  };

  // The window at the given scale: 1, or 2 for a high-density screen.
  explicit HeadlessPlatform(int scale = 1)
      : window_(kClientWidth * scale, kClientHeight * scale, 0, scale) {}

  Surface& Window() override { return window_; }
  void TextOut(Surface& target, int x, int y, const std::string& text, const TextFont& font,
               Rgb color, Rgb background) override;

  // Yes/no boxes take the next queued answer, kNo when none is left (as
  // when the user closes the box); OK boxes always give kOk.
  StandardButton MessageBox(const std::string& text, MessageButtons buttons) override;
  void QueueAnswer(StandardButton answer) { answers_.push_back(answer); }
  const std::deque<StandardButton>& PendingAnswers() const { return answers_; }
  const std::vector<MessageBoxCall>& MessageBoxes() const { return boxes_; }

  // Dialogs go to the handler, which plays the user's part and returns
  // kOk or kCancel; without one every dialog is cancelled.
  StandardButton DoModal(DialogModel& dialog) override;
  void SetDialogHandler(std::function<StandardButton(DialogModel&)> handler) {
    dialogHandler_ = std::move(handler);
  }

  void SetTimer(int id, int periodMs) override;
  void KillTimer(int id) override;
  bool TimerArmed(int id) const { return timers_.contains(id); }
  const std::vector<TimerCall>& TimerLog() const { return timerLog_; }

  void BeginWaitCursor() override { ++waitBegins_; }
  void EndWaitCursor() override { ++waitEnds_; }
  int WaitCursorBegins() const { return waitBegins_; }
  int WaitCursorEnds() const { return waitEnds_; }

  // Each reading returns the time and then moves it on by the step, so a
  // busy-wait ends after a bounded number of readings and no real time.
  long Clock() override;
  // Moves the time on to `until` at once, unless it is there already.
  void WaitUntil(long until) override;
  void SetClockStep(long ms) { clockStep_ = ms; }
  void AdvanceClock(long ms) { now_ += ms; }
  long Now() const { return now_; }
  long ClockReadings() const { return clockReadings_; }

  int Rand() override { return rand_(); }

  std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& name,
                                                    std::size_t maxBytes) override;
  bool WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) override;
  std::map<std::string, std::vector<std::uint8_t>>& Files() { return files_; }
  // While set, every write fails and leaves the files as they were.
  void SetWritesFail(bool fail) { writesFail_ = fail; }

 private:
  Surface window_;
  std::deque<StandardButton> answers_;
  std::vector<MessageBoxCall> boxes_;
  std::function<StandardButton(DialogModel&)> dialogHandler_;
  std::map<int, int> timers_;  // armed timer id → period
  std::vector<TimerCall> timerLog_;
  int waitBegins_ = 0;
  int waitEnds_ = 0;
  long now_ = 0;
  long clockStep_ = 1;
  long clockReadings_ = 0;
  RuntimeRand rand_;
  std::map<std::string, std::vector<std::uint8_t>> files_;
  bool writesFail_ = false;
};

}  // namespace soribe
