// The windowing, drawing, file and runtime services the game calls. One
// implementation runs on Qt; a headless one serves tests and the engine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace soribe {

class DialogModel;

// The buttons a message box offers.
enum class MessageButtons { kOk, kYesNo };
// The button that ended a message box or a dialog, as Qt's
// QMessageBox::StandardButton names it.
enum class StandardButton { kOk, kCancel, kYes, kNo };

// The board view's timers: the hint markers' blinking, the computer's
// minimum thinking time and the passes of the flip ripple.
inline constexpr int kHintTimer = 1;
inline constexpr int kThinkTimer = 2;
inline constexpr int kRippleTimer = 3;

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

class Platform {
 public:
  virtual ~Platform() = default;

  // The view's 610 × 477 client area. Changes show when the event loop
  // next paints.
  virtual Surface& Window() = 0;
  // Opaque text with its top-left corner at (x, y), in a face of the
  // program's font.
  virtual void TextOut(Surface& target, int x, int y, const std::string& text, const TextFont& font,
                       Rgb color, Rgb background) = 0;

  // A modal message box with the application title as caption; the result
  // is kOk for an OK box, kYes or kNo for a yes/no one.
  virtual StandardButton MessageBox(const std::string& text, MessageButtons buttons) = 0;
  // Runs the dialog modally: kOk when it ends with OK, after its controls'
  // values have gone back into it; kCancel otherwise. On a screen the
  // view's window then gets a paint request, handled by the event loop, as
  // when the closing dialog uncovers it.
  virtual StandardButton DoModal(DialogModel& dialog) = 0;

  // Timer ticks reach the view's OnTimer through the event loop only;
  // arming a running timer starts its period afresh.
  virtual void SetTimer(int id, int periodMs) = 0;
  virtual void KillTimer(int id) = 0;

  virtual void BeginWaitCursor() = 0;
  virtual void EndWaitCursor() = 0;

  // Runs `work` away from the event loop, then `done` on it. `work` must
  // touch nothing the event loop uses.
  virtual void RunInBackground(std::function<void()> work, std::function<void()> done) = 0;
  // Runs `task` on the event loop once the current handler has returned;
  // callable from any thread. Tasks run in the order they were posted.
  virtual void Post(std::function<void()> task) = 0;

  // The runtime's generator, never seeded.
  virtual int Rand() = 0;

  // At most the first `maxBytes` of the file, or nothing when it cannot be
  // read: absent, not a regular file, or a read error. Never waits.
  virtual std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& name,
                                                            std::size_t maxBytes) = 0;
  // Replaces the file as a whole: the old file stays intact when the new
  // one cannot be written. False when nothing was written.
  virtual bool WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) = 0;
};

}  // namespace soribe
