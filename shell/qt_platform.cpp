#include "shell/qt_platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QSaveFile>
#include <QTimer>
#include <cerrno>

#include "shell/language.h"
#include "shell/message_box.h"
#include "shell/qt_dialog.h"
#include "shell/qt_image.h"

namespace soribe {
namespace {

// What the system's answer means to a player, when it means something.
FileError ErrorOf(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return FileError::kDenied;
    case ENOENT:
      return FileError::kNoFolder;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return FileError::kDiskFull;
    case EROFS:
      return FileError::kReadOnly;
    default:
      return FileError::kOther;
  }
}

// At most `maxBytes` from the start of the open file; nothing on an error.
std::optional<std::vector<std::uint8_t>> ReadUpTo(int fd, std::size_t maxBytes) {
  std::vector<std::uint8_t> bytes(maxBytes);
  std::size_t got = 0;
  while (got < maxBytes) {
    const ssize_t n = ::read(fd, bytes.data() + got, maxBytes - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  return bytes;
}

}  // namespace

QtPlatform::QtPlatform() : window_(kClientWidth, kClientHeight), board_(new BoardWidget(window_)) {}

// Deletes the board widget unless a window that owned it has done so.
QtPlatform::~QtPlatform() { delete board_.data(); }

// The timer's ticks come through the event loop as QTimer's timeouts. The
// QTimer is a child of the platform's object under the name it was made
// with, and goes with whichever goes first.
class QtTimer : public Timer {
 public:
  QtTimer(QObject& parent, const std::string& name, TimerKind kind, std::function<void()> timeout)
      : timer_(new QTimer(&parent)) {
    timer_->setObjectName(QString::fromStdString(name));
    timer_->setTimerType(kind == TimerKind::kPacing ? Qt::PreciseTimer : Qt::CoarseTimer);
    QObject::connect(timer_, &QTimer::timeout, std::move(timeout));
  }
  ~QtTimer() override { delete timer_.data(); }
  void Start(int intervalMs) override {
    if (timer_) timer_->start(intervalMs);
  }
  void Stop() override {
    if (timer_) timer_->stop();
  }
  bool IsActive() const override { return timer_ && timer_->isActive(); }

 private:
  QPointer<QTimer> timer_;
};

void QtPlatform::DrawText(Surface& target, int x, int y, const std::string& text,
                          const TextFont& font, Rgb color, Rgb background) {
  DrawSurfaceText(target, x, y, text, font, color, background);
}

// Once a window has taken the board in, every box and dialog stands over
// it, also before it shows; before that, a visible board is the window.
QWidget* QtPlatform::MainWindow() const {
  if (!board_ || (!board_->parentWidget() && !board_->isVisible())) return nullptr;
  return board_->window();
}

// Window-modal over the game, so that the event loop goes on (timers,
// paints, screen readers) while the question waits for its answer.
void QtPlatform::Ask(const std::string& text, MessageButtons buttons,
                     std::function<void(StandardButton)> answered) {
  auto* box = new GameMessageBox(TrMessage(text.c_str()), buttons, MainWindow());
  box->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(box, &QDialog::finished, box,
                   [box, answered = std::move(answered)] { answered(box->Answer()); });
  box->open();
}

StandardButton QtPlatform::ShowMessage(const std::string& text, MessageButtons buttons) {
  return GameMessageBox(TrMessage(text.c_str()), buttons, MainWindow()).Run();
}

// When a dialog over the window closes, the part it covered needs painting,
// as on a screen where nothing keeps what a window showed: the board then
// shows what the dialog changed (board style, disc colours).
StandardButton QtPlatform::RunDialog(DialogModel& dialog) {
  const StandardButton result = QtDialog(dialog, MainWindow()).Run();
  if (board_) board_->RequestRepaint();
  return result;
}

std::unique_ptr<Timer> QtPlatform::CreateTimer(const std::string& name, TimerKind kind,
                                               std::function<void()> timeout) {
  return std::make_unique<QtTimer>(tasks_, name, kind, std::move(timeout));
}

bool QtPlatform::TimerActive(const std::string& name) const {
  const auto* timer = tasks_.findChild<QTimer*>(QString::fromStdString(name));
  return timer && timer->isActive();
}

void QtPlatform::SetBusyCursor(bool busy) {
  if (busy) {
    ++waitCursorsShown_;
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else if (QApplication::overrideCursor()) {
    QApplication::restoreOverrideCursor();
  }
}

void QtPlatform::RunInBackground(std::function<void()> work, std::function<void()> done) {
  pool_.start([this, work = std::move(work), done = std::move(done)]() mutable {
    work();
    Post(std::move(done));
  });
}

void QtPlatform::Post(std::function<void()> task) {
  QMetaObject::invokeMethod(&tasks_, std::move(task), Qt::QueuedConnection);
}

// POSIX calls, so that only a regular file is ever read: a FIFO, a device
// or a directory of that name counts as a file that cannot be read, and
// O_NONBLOCK keeps the open of a FIFO from waiting for a writer.
std::optional<std::vector<std::uint8_t>> QtPlatform::ReadFile(const std::string& name,
                                                              std::size_t maxBytes) {
  const std::string path = PathOf(name);
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<std::vector<std::uint8_t>> bytes;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) bytes = ReadUpTo(fd, maxBytes);
  ::close(fd);
  return bytes;
}

// QSaveFile writes a new file beside the old one under a fresh name, syncs
// it and renames it over the old one, so that a failed or interrupted save
// leaves the old file whole. It writes through a symbolic link to its target
// and gives the new file the old one's mode.
bool QtPlatform::WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  writeError_ = FileError::kOther;
  return Write(PathOf(name), bytes);
}

// Only a regular file is replaced, and not one its owner made read-only,
// even for a user (such as root) whom the system would let replace it.
bool QtPlatform::Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode)) writeError_ = FileError::kNotAFile;
    if (S_ISREG(info.st_mode) && !(info.st_mode & S_IWUSR)) writeError_ = FileError::kReadOnly;
    if (writeError_ != FileError::kOther) return false;
  }
  QSaveFile file(QString::fromStdString(path));
  // Unbuffered, so that a short write (a full disk, a size limit) shows in
  // the count written: commit() would keep a file cut short by its flush.
  errno = 0;
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    writeError_ = ErrorOf(errno);
    return false;
  }
  const auto size = static_cast<qint64>(bytes.size());
  errno = 0;
  if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size) {
    writeError_ =
        file.error() == QFileDevice::ResourceError ? FileError::kDiskFull : ErrorOf(errno);
    file.cancelWriting();
    return false;
  }
  errno = 0;
  if (file.commit()) return true;
  writeError_ = ErrorOf(errno);
  return false;
}

std::string QtPlatform::PathOf(const std::string& name) const {
  return folder_.empty() || name.starts_with('/') ? name : folder_ + "/" + name;
}

}  // namespace soribe
