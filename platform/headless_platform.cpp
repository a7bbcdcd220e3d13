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
  timers_[id] = periodMs;
  timerLog_.push_back({true, id, periodMs});
}

void HeadlessPlatform::KillTimer(int id) {
  timers_.erase(id);
  timerLog_.push_back({false, id, 0});
}

long HeadlessPlatform::Clock() {
  ++clockReadings_;
  const long t = now_;
  now_ += clockStep_;
  return t;
}

void HeadlessPlatform::WaitUntil(long until) { now_ = std::max(now_, until); }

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
