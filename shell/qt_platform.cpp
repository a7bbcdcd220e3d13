#include "shell/qt_platform.h"

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "shell/message_box.h"
#include "shell/qt_dialog.h"
#include "shell/qt_image.h"

namespace soribe {

QtPlatform::QtPlatform()
    : window_(kClientWidth, kClientHeight), board_(new BoardWidget(window_)) {}

// Deletes the board widget unless a window that owned it has done so.
QtPlatform::~QtPlatform() { delete board_.data(); }

void QtPlatform::TextOut(Surface& target, int x, int y, const std::string& text,
                         const TextFont& font, Rgb color, Rgb background) {
  DrawText(target, x, y, text, font, color, background);
}

int QtPlatform::MessageBox(const std::string& text, int style) {
  QWidget* parent = board_ && board_->isVisible() ? board_->window() : nullptr;
  return CMessageBox(QString::fromStdString(text), style, parent).DoModal();
}

// When a dialog over the window closes, the part it covered needs painting,
// as on a screen where nothing keeps what a window showed: the board then
// shows what the dialog changed (board style, disc colours).
int QtPlatform::DoModal(DialogModel& dialog) {
  QWidget* parent = board_ && board_->isVisible() ? board_->window() : nullptr;
  const int result = QtDialog(dialog, parent).DoModal();
  if (board_) board_->update();
  return result;
}

void QtPlatform::SetTimer(int id, int periodMs) {
  std::unique_ptr<QTimer>& timer = timers_[id];
  if (!timer) {
    timer = std::make_unique<QTimer>();
    QObject::connect(timer.get(), &QTimer::timeout, [this, id] {
      if (timerHandler_) timerHandler_(id);
    });
  }
  timer->start(periodMs);  // a running timer starts its period afresh
}

void QtPlatform::KillTimer(int id) {
  if (const auto it = timers_.find(id); it != timers_.end()) it->second->stop();
}

bool QtPlatform::TimerActive(int id) const {
  const auto it = timers_.find(id);
  return it != timers_.end() && it->second->isActive();
}

void QtPlatform::BeginWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

void QtPlatform::EndWaitCursor() {
  if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

long QtPlatform::Clock() {
  using namespace std::chrono;
  return static_cast<long>(duration_cast<milliseconds>(steady_clock::now() - start_).count());
}

// C streams, since a read error (such as a directory of that name) must
// mean "cannot be read", never an exception.
std::optional<std::vector<std::uint8_t>> QtPlatform::ReadFile(const std::string& name) {
  const std::string path = PathOf(name);
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                             &std::fclose);
  if (!file) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[4096];
  while (const std::size_t n = std::fread(chunk, 1, sizeof chunk, file.get()))
    bytes.insert(bytes.end(), chunk, chunk + n);
  if (std::ferror(file.get())) return std::nullopt;
  return bytes;
}

bool QtPlatform::WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  // Written beside the file and renamed over it, so that a failed write
  // leaves the old file as it was.
  const std::string path = PathOf(name);
  const std::filesystem::path temp = path + ".tmp";
  std::ofstream out(temp, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  std::error_code error;
  if (out) std::filesystem::rename(temp, path, error);
  if (!out || error) {
    std::filesystem::remove(temp, error);
    return false;
  }
  return true;
}

std::string QtPlatform::PathOf(const std::string& name) const {
  return folder_.empty() ? name : folder_ + "/" + name;
}

}  // namespace soribe
