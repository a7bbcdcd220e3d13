// The platform services on Qt Widgets: the window surface shown by a board
// widget, message boxes, QTimers, work on a thread pool, the busy cursor
// and files in one folder, the current directory unless another is set.
#pragma once

#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <functional>
#include <memory>

#include "platform/platform.h"
#include "platform/runtime_rand.h"
#include "shell/board_widget.h"

namespace soribe {

class QtPlatform : public Platform {
 public:
  // Needs a QApplication. The board widget starts without a parent; a
  // window that takes it in may own it, else the platform deletes it.
  QtPlatform();
  ~QtPlatform() override;

  BoardWidget* Board() { return board_; }
  // Files are read and written in `folder`; empty is the current directory.
  // A name that starts with '/' is a path of its own.
  void SetFileFolder(const std::string& folder) { folder_ = folder; }

  Surface& Window() override { return window_; }
  void DrawText(Surface& target, int x, int y, const std::string& text, const TextFont& font,
                Rgb color, Rgb background) override;
  void Ask(const std::string& text, MessageButtons buttons,
           std::function<void(StandardButton)> answered) override;
  StandardButton ShowMessage(const std::string& text, MessageButtons buttons) override;
  StandardButton RunDialog(DialogModel& dialog) override;
  std::unique_ptr<Timer> CreateTimer(const std::string& name, TimerKind kind,
                                     std::function<void()> timeout) override;
  void SetBusyCursor(bool busy) override;
  // How often the busy cursor has been shown: once for each of the
  // computer's moves.
  int WaitCursorsShown() const { return waitCursorsShown_; }
  // Whether the timer made with this name is running.
  bool TimerActive(const std::string& name) const;
  void RunInBackground(std::function<void()> work, std::function<void()> done) override;
  void Post(std::function<void()> task) override;
  int RandomNumber() override { return rand_(); }
  std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& name,
                                                    std::size_t maxBytes) override;
  bool WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) override;
  FileError LastWriteError() const override { return writeError_; }

 private:
  Surface window_;
  QPointer<BoardWidget> board_;
  // Receives the posted tasks on the event loop's thread; gone with the
  // platform, so tasks posted late are dropped.
  QObject tasks_;
  // Declared last: destroyed first, it waits for the work still running.
  QThreadPool pool_;
  RuntimeRand rand_;
  std::string folder_;
  FileError writeError_ = FileError::kOther;
  int waitCursorsShown_ = 0;

  std::string PathOf(const std::string& name) const;
  bool Write(const std::string& path, const std::vector<std::uint8_t>& bytes);
  QWidget* MainWindow() const;
};

}  // namespace soribe
