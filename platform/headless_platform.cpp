#include "platform/headless_platform.h"

#include <algorithm>

#include "platform/headless_font.h"

namespace soribe {

void HeadlessPlatform::TextOut(Surface& target, int x, int y, const std::string& text,
                               const TextFont& font, Rgb color, Rgb background) {
  DrawHeadlessText(target, x, y, text, font, color, background);
}

StandardButton HeadlessPlatform::MessageBox(const std::string& text, MessageButtons buttons) {
  boxes_.push_back({text, buttons});
  if (buttons != MessageButtons::kYesNo) return StandardButton::kOk;
  if (answers_.empty()) return StandardButton::kNo;
  const StandardButton answer = answers_.front();
  answers_.pop_front();
  return answer;
}

StandardButton HeadlessPlatform::DoModal(DialogModel& dialog) {
  return dialogHandler_ ? dialogHandler_(dialog) : StandardButton::kCancel;
}

void HeadlessPlatform::SetTimer(int id, int periodMs) {
  timers_[id] = {periodMs, now_ + periodMs};
  timerLog_.push_back({true, id, periodMs});
}

void HeadlessPlatform::KillTimer(int id) {
  timers_.erase(id);
  timerLog_.push_back({false, id, 0});
}

void HeadlessPlatform::RunInBackground(std::function<void()> work, std::function<void()> done) {
  work();
  Post(std::move(done));
}

void HeadlessPlatform::RunPosted() {
  while (!posted_.empty()) {
    std::function<void()> task = std::move(posted_.front());
    posted_.pop_front();
    task();
  }
}

// The earliest timer due by `until`, ties by id; the hint timer only when
// `periodicToo`. False when there is none.
bool HeadlessPlatform::RunNextTimer(long until, bool periodicToo) {
  auto next = timers_.end();
  for (auto it = timers_.begin(); it != timers_.end(); ++it) {
    if (!periodicToo && it->first == kHintTimer) continue;
    if (it->second.due <= until && (next == timers_.end() || it->second.due < next->second.due))
      next = it;
  }
  if (next == timers_.end()) return false;
  const int id = next->first;
  now_ = std::max(now_, next->second.due);
  next->second.due = now_ + next->second.periodMs;
  if (timerHandler_) timerHandler_(id);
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
  now_ = std::max(now_, until);
}

std::optional<std::vector<std::uint8_t>> HeadlessPlatform::ReadFile(const std::string& name,
                                                                    std::size_t maxBytes) {
  const auto it = files_.find(name);
  if (it == files_.end()) return std::nullopt;
  const std::vector<std::uint8_t>& file = it->second;
  return std::vector<std::uint8_t>(
      file.begin(), file.begin() + static_cast<std::ptrdiff_t>(std::min(maxBytes, file.size())));
}

bool HeadlessPlatform::WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  if (writesFail_) return false;
  files_[name] = bytes;
  return true;
}

}  // namespace soribe
