#include "shell/qt_platform.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "render/layout.h"
#include "shell/qt_dialog.h"
#include "shell/shell_strings.h"

namespace soribe {
namespace {

QColor ColorOf(Rgb c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

Surface SurfaceOf(const QImage& image) {
  Surface s(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      s.SetPixel(x, y, MakeRgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x])));
  }
  return s;
}

}  // namespace

QtPlatform::QtPlatform()
    : window_(layout::kClientWidth, layout::kClientHeight), board_(new BoardWidget(window_)) {}

// Deletes the board widget unless a window that owned it has done so.
QtPlatform::~QtPlatform() { delete board_.data(); }

void QtPlatform::TextOut(Surface& target, int x, int y, const std::string& text, Rgb color,
                         Rgb background) {
  QFont font(shell_text::kFontFamily);
  font.setPixelSize(shell_text::kFontPixelSize);
  font.setStyleStrategy(QFont::NoAntialias);  // two colours, like the window's own text
  const QFontMetrics metrics(font);
  const QString s = QString::fromStdString(text);
  const int w = metrics.horizontalAdvance(s);
  const int h = metrics.height();
  if (w <= 0 || h <= 0) return;
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(ColorOf(background));
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(ColorOf(color));
  painter.drawText(0, metrics.ascent(), s);
  painter.end();
  // One copy, so the window shows the text in one step.
  target.BitBlt(x, y, w, h, SurfaceOf(image), 0, 0, Rop::kSrcCopy);
}

int QtPlatform::MessageBox(const std::string& text, int style) {
  const bool yesNo = style == MB_YESNO;
  QWidget* parent = board_ && board_->isVisible() ? board_->window() : nullptr;
  QMessageBox box(yesNo ? QMessageBox::Question : QMessageBox::Warning,
                  QString::fromUtf8(shell_text::kAppTitle), QString::fromStdString(text),
                  QMessageBox::NoButton, parent);
  if (!yesNo) {
    QPushButton* ok = box.addButton(QString::fromUtf8(shell_text::kOkButton), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return IDOK;
  }
  QPushButton* yes = box.addButton(QString::fromUtf8(shell_text::kYesButton), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QString::fromUtf8(shell_text::kNoButton), QMessageBox::NoRole);
  box.setDefaultButton(yes);
  box.setEscapeButton(no);  // closing the box answers no
  box.exec();
  return box.clickedButton() == yes ? IDYES : IDNO;
}

int QtPlatform::DoModal(DialogModel& dialog) {
  QWidget* parent = board_ && board_->isVisible() ? board_->window() : nullptr;
  return QtDialog(dialog, parent).DoModal();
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
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(name.c_str(), "rb"),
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
  const std::filesystem::path temp = name + ".tmp";
  std::ofstream out(temp, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  std::error_code error;
  if (out) std::filesystem::rename(temp, name, error);
  if (!out || error) {
    std::filesystem::remove(temp, error);
    return false;
  }
  return true;
}

}  // namespace soribe
