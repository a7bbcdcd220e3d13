// The platform services without a screen, for tests and the engine: the
// window is a surface in memory, message boxes answer from a script, time
// moves only when the caller runs the timers, background work runs at
// once, files live in memory.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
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
    bool started;  // Start, or Stop
    std::string name;
    int intervalMs;  // 0 for Stop
    friend bool operator==(const TimerCall&, const TimerCall&) = default;
  };

  // The window at the given scale: 1, or 2 for a high-density screen.
  explicit HeadlessPlatform(int scale = 1)
      : window_(kClientWidth * scale, kClientHeight * scale, 0, scale) {}

  Surface& Window() override { return window_; }
  void DrawText(Surface& target, int x, int y, const std::string& text, const TextFont& font,
                Rgb color, Rgb background) override;

  // Yes/no boxes take the next queued answer, kNo when none is left (as
  // when the user closes the box); OK boxes always give kOk. A question's
  // answer comes as a posted task, as the user's click on the box would.
  void Ask(const std::string& text, MessageButtons buttons,
           std::function<void(StandardButton)> answered) override;
  StandardButton ShowMessage(const std::string& text, MessageButtons buttons) override;
  void QueueAnswer(StandardButton answer) { answers_.push_back(answer); }
  const std::deque<StandardButton>& PendingAnswers() const { return answers_; }
  const std::vector<MessageBoxCall>& MessageBoxes() const { return boxes_; }

  // Dialogs go to the handler, which plays the user's part and returns
  // kOk or kCancel; without one every dialog is cancelled.
  StandardButton RunDialog(DialogModel& dialog) override;
  void SetDialogHandler(std::function<StandardButton(DialogModel&)> handler) {
    dialogHandler_ = std::move(handler);
  }

  std::unique_ptr<Timer> CreateTimer(const std::string& name, TimerKind kind,
                                     std::function<void()> timeout) override;
  // Whether the timer of this name is running.
  bool TimerArmed(const std::string& name) const;
  const std::vector<TimerCall>& TimerLog() const { return timerLog_; }
  // Runs the timer's callback now, as if it ticked.
  void FireTimer(const std::string& name);
  // Called after each tick, once the timer's callback has returned.
  void SetTickObserver(std::function<void()> observer) { tickObserver_ = std::move(observer); }

  void SetBusyCursor(bool busy) override { ++(busy ? waitBegins_ : waitEnds_); }
  int WaitCursorBegins() const { return waitBegins_; }
  int WaitCursorEnds() const { return waitEnds_; }

  // The work runs at once; `done` is posted.
  void RunInBackground(std::function<void()> work, std::function<void()> done) override;
  void Post(std::function<void()> task) override { posted_.push_back(std::move(task)); }

  // Milliseconds since the platform was made.
  long Now() const { return now_; }
  // Runs the posted tasks, then the timers in the order they fall due,
  // moving the time on to each, until no pacing timer is armed (blinking
  // ones tick forever). Gives up after `limitMs`, as a game that never
  // settles would otherwise run for ever.
  void RunUntilSettled(long limitMs = 60000);
  // Runs posted tasks and timers due within `ms` from now.
  void RunFor(long ms);
  // Runs the posted tasks only.
  void RunPosted();

  int RandomNumber() override { return rand_(); }

  std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& name,
                                                    std::size_t maxBytes) override;
  bool WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) override;
  std::map<std::string, std::vector<std::uint8_t>>& Files() { return files_; }
  // While set, every write fails and leaves the files as they were.
  void SetWritesFail(bool fail, FileError why = FileError::kOther) {
    writesFail_ = fail;
    writeError_ = why;
  }
  FileError LastWriteError() const override { return writeError_; }

 private:
  Surface window_;
  std::deque<StandardButton> answers_;
  std::vector<MessageBoxCall> boxes_;
  std::function<StandardButton(DialogModel&)> dialogHandler_;
  class FakeTimer;
  bool RunNextTimer(long until, bool blinkingToo);
  // Every timer made, in the order made; each removes itself when it goes.
  std::vector<FakeTimer*> timers_;
  std::function<void()> tickObserver_;
  std::deque<std::function<void()>> posted_;
  std::vector<TimerCall> timerLog_;
  int waitBegins_ = 0;
  int waitEnds_ = 0;
  long now_ = 0;
  RuntimeRand rand_;
  std::map<std::string, std::vector<std::uint8_t>> files_;
  bool writesFail_ = false;
  FileError writeError_ = FileError::kOther;
};

}  // namespace soribe
