// The windowing, drawing, file and runtime services the game calls. One
// implementation runs on Qt; a headless one serves tests and the engine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/surface.h"
#include "platform/timer.h"

namespace soribe {

class DialogModel;

// The buttons a message box offers.
enum class MessageButtons { kOk, kYesNo };
// The button that ended a message box or a dialog, as Qt's
// QMessageBox::StandardButton names it.
enum class StandardButton { kOk, kCancel, kYes, kNo };

// The board view's client area, fixed for the life of the window.
inline constexpr int kClientWidth = 610;
inline constexpr int kClientHeight = 477;

// A point of the client area in pixels, as a mouse click brings it; a board
// cell is a Cell.
struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// A face of the program's font: the largest size whose lines are at most
// `lineHeight` pixels tall, bold or regular.
struct TextFont {
  int lineHeight;
  bool bold;
};

// Why a file could not be written.
enum class FileError {
  kOther,     // the system gave no reason worth telling
  kReadOnly,  // the file is read-only
  kNotAFile,  // a folder or a device has the name
  kDenied,    // no permission to write in the folder
  kNoFolder,  // the folder does not exist
  kDiskFull,  // no room left
};

class Platform {
 public:
  virtual ~Platform() = default;

  // The view's 610 × 477 client area. Changes show when the event loop
  // next paints.
  virtual Surface& Window() = 0;
  // Opaque text with its top-left corner at (x, y), in a face of the
  // program's font.
  virtual void DrawText(Surface& target, int x, int y, const std::string& text,
                        const TextFont& font, Rgb color, Rgb background) = 0;

  // A question in a message box with the application title as caption,
  // window-modal over the game: returns at once, and `answered` gets kOk
  // for an OK box, kYes or kNo for a yes/no one, through the event loop.
  virtual void Ask(const std::string& text, MessageButtons buttons,
                   std::function<void(StandardButton)> answered) = 0;
  // A message box that a command shows before it goes on (a file that
  // cannot be read, the settings at start-up): returns once it is closed.
  virtual StandardButton ShowMessage(const std::string& text, MessageButtons buttons) = 0;
  // Runs an options dialog for a command: kOk when it ends with OK, after
  // its controls' values have gone back into it; kCancel otherwise. On a
  // screen the view then repaints what the dialog covered.
  virtual StandardButton RunDialog(DialogModel& dialog) = 0;

  // A timer whose ticks call `timeout`; `name` tells it apart in tests.
  virtual std::unique_ptr<Timer> CreateTimer(const std::string& name, TimerKind kind,
                                             std::function<void()> timeout) = 0;

  // The busy cursor over the program while the computer thinks.
  virtual void SetBusyCursor(bool busy) = 0;

  // Runs `work` away from the event loop, then `done` on it. `work` must
  // touch nothing the event loop uses.
  virtual void RunInBackground(std::function<void()> work, std::function<void()> done) = 0;
  // Runs `task` on the event loop once the current handler has returned;
  // callable from any thread. Tasks run in the order they were posted.
  virtual void Post(std::function<void()> task) = 0;

  // The next number of the runtime's generator, never seeded.
  virtual int RandomNumber() = 0;

  // At most the first `maxBytes` of the file, or nothing when it cannot be
  // read: absent, not a regular file, or a read error. Never waits.
  virtual std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& name,
                                                            std::size_t maxBytes) = 0;
  // Replaces the file as a whole: the old file stays intact when the new
  // one cannot be written. False when nothing was written.
  virtual bool WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) = 0;
  // Why the last WriteFile that failed did, as the system told it.
  virtual FileError LastWriteError() const = 0;
};

}  // namespace soribe
