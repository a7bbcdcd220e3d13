/*
 * Everything runs on the caller's thread, driven by two queues: `posted_` for tasks and `timers_`
 * for fake timers that add and remove themselves. The run methods drain the tasks, pick the
 * earliest due timer, move `now_` to it, tick it and drain again, so whatever a tick posts runs
 * before the next tick. Message boxes and timer starts and stops are also logged for later
 * inspection.
 */
#include "platform/headless_platform.h"

#include <algorithm>

#include "platform/headless_font.h"

namespace soribe {

// A timer on the fake clock: due `interval` after it started or last
// ticked.
class HeadlessPlatform::FakeTimer : public Timer {
 public:
  // The platform keeps a bare pointer to the timer and the timer a reference back, so the platform
  // must outlive every timer it made.
  FakeTimer(HeadlessPlatform& platform, std::string name, TimerKind kind,
            std::function<void()> timeout)
      : platform_(platform), name_(std::move(name)), kind_(kind), timeout_(std::move(timeout)) {
    platform_.timers_.push_back(this);
  }
  ~FakeTimer() override { std::erase(platform_.timers_, this); }

  void Start(int intervalMs) override {
    interval_ = intervalMs;
    due_ = platform_.now_ + intervalMs;
    active_ = true;
    platform_.timerLog_.push_back({true, name_, intervalMs});
  }
  void Stop() override {
    active_ = false;
    platform_.timerLog_.push_back({false, name_, 0});
  }
  bool IsActive() const override { return active_; }

  const std::string& Name() const { return name_; }
  TimerKind Kind() const { return kind_; }
  long Due() const { return due_; }
  // The next due time is set before the callback runs, so a Start or Stop inside the callback has
  // the last word. The callback must not destroy this timer, because `platform_` is still read
  // afterwards.
  void Tick() {
    due_ = platform_.now_ + interval_;
    timeout_();
    if (platform_.tickObserver_) platform_.tickObserver_();
  }

 private:
  HeadlessPlatform& platform_;
  const std::string name_;
  const TimerKind kind_;
  std::function<void()> timeout_;
  int interval_ = 0;
  long due_ = 0;
  bool active_ = false;
};

void HeadlessPlatform::DrawText(Surface& target, int x, int y, const std::string& text,
                                const TextFont& font, Rgb color, Rgb background) {
  DrawHeadlessText(target, x, y, text, font, color, background);
}

// An OK box leaves the queued answers untouched; only yes/no boxes use them up.
StandardButton HeadlessPlatform::ShowMessage(const std::string& text, MessageButtons buttons) {
  boxes_.push_back({text, buttons});
  if (buttons != MessageButtons::kYesNo) return StandardButton::kOk;
  if (answers_.empty()) return StandardButton::kNo;
  const StandardButton answer = answers_.front();
  answers_.pop_front();
  return answer;
}

// The answer is taken from the script now, in the order the boxes came.
void HeadlessPlatform::Ask(const std::string& text, MessageButtons buttons,
                           std::function<void(StandardButton)> answered) {
  const StandardButton answer = ShowMessage(text, buttons);
  Post([answered = std::move(answered), answer] { answered(answer); });
}

StandardButton HeadlessPlatform::RunDialog(DialogModel& dialog) {
  return dialogHandler_ ? dialogHandler_(dialog) : StandardButton::kCancel;
}

std::unique_ptr<Timer> HeadlessPlatform::CreateTimer(const std::string& name, TimerKind kind,
                                                     std::function<void()> timeout) {
  return std::make_unique<FakeTimer>(*this, name, kind, std::move(timeout));
}

bool HeadlessPlatform::TimerArmed(const std::string& name) const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [&](const FakeTimer* t) { return t->Name() == name && t->IsActive(); });
}

// Fires the first timer of that name even when it is stopped, and neither moves the clock nor runs
// posted tasks. It returns straight after the tick because the callback may create timers, which
// would invalidate the loop over `timers_`.
void HeadlessPlatform::FireTimer(const std::string& name) {
  for (FakeTimer* t : timers_)
    if (t->Name() == name) {
      t->Tick();
      return;
    }
}

void HeadlessPlatform::RunInBackground(std::function<void()> work, std::function<void()> done) {
  work();
  Post(std::move(done));
}

void HeadlessPlatform::RunPosted() {
  while (!posted_.empty()) {
    // The task leaves the queue before it runs, as it may post more; those run in this same loop.
    std::function<void()> task = std::move(posted_.front());
    posted_.pop_front();
    task();
  }
}

// The earliest running timer due by `until`, ties in the order the timers
// were made; blinking ones only when `blinkingToo`. False when there is
// none.
bool HeadlessPlatform::RunNextTimer(long until, bool blinkingToo) {
  FakeTimer* next = nullptr;
  for (FakeTimer* t : timers_) {
    if (!t->IsActive() || (!blinkingToo && t->Kind() == TimerKind::kBlinking)) continue;
    // The strict comparison lets the earlier-made timer win a tie.
    if (t->Due() <= until && (!next || t->Due() < next->Due())) next = t;
  }
  if (!next) return false;
  // A blinking timer skipped by RunUntilSettled can be overdue, and time must not run backwards.
  // With an interval of 500, due at 500 while `now_` is 2000, it ticks at 2000 and is next due at
  // 2500.
  now_ = std::max(now_, next->Due());
  next->Tick();
  RunPosted();
  return true;
}

void HeadlessPlatform::RunUntilSettled(long limitMs) {
  const long limit = now_ + limitMs;
  RunPosted();
  while (RunNextTimer(limit, false)) {
  }
}

void HeadlessPlatform::RunFor(long ms) {
  const long until = now_ + ms;
  RunPosted();
  while (RunNextTimer(until, true)) {
  }
  // Time reaches the end of the span even when no timer is due there: from 0, RunFor(100) with a
  // 40 ms timer ticks at 40 and 80, then leaves the clock at 100.
  now_ = std::max(now_, until);
}

std::optional<std::vector<std::uint8_t>> HeadlessPlatform::ReadFile(const std::string& name,
                                                                    std::size_t maxBytes) {
  const auto it = files_.find(name);
  if (it == files_.end()) return std::nullopt;
  const std::vector<std::uint8_t>& file = it->second;
  // An empty file gives an empty vector, which differs from the nothing returned for an absent
  // one.
  return std::vector<std::uint8_t>(
      file.begin(), file.begin() + static_cast<std::ptrdiff_t>(std::min(maxBytes, file.size())));
}

bool HeadlessPlatform::WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  if (writesFail_) return false;
  files_[name] = bytes;
  return true;
}

}  // namespace soribe
