// The main window: fixed size and centred on the screen, the menu and the
// accelerators, the board widget as its whole client area, and the caption
// "ソリベ - " followed by the document's title.
#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QRect>
#include <functional>

#include "shell/main_menu.h"

namespace soribe {

// The frame's size in the centring formula; the actual frame follows the
// 610 × 477 client area and the window manager's decorations.
inline constexpr int kFrameWidth = 620;
inline constexpr int kFrameHeight = 525;

class MainWindow : public QMainWindow {
 public:
  // Takes in the board widget; every menu command and accelerator goes to
  // `onCommand`.
  MainWindow(QWidget* board, const CommandHandler& onCommand);

  // The caption for the document with this title, and the result of its
  // game once decided.
  void ShowDocumentTitle(const QString& documentTitle, const QString& result = {});
  // Enables or disables the command's menu item and its keys.
  void EnableCommand(Command id, bool enabled);
  // Checks or clears the command's check item.
  void CheckCommand(Command id, bool checked);
  bool CommandChecked(Command id);
  // Asked before the window closes: true lets it close now; false keeps
  // it, and the guard closes it again once it may.
  void SetCloseGuard(std::function<bool()> guard) { closeGuard_ = std::move(guard); }
  // Told when the key of a greyed-out item is pressed, so that the player
  // may hear why nothing happened.
  void SetUnavailableHandler(CommandHandler handler) { unavailable_ = std::move(handler); }

  // The frame's top-left corner on a screen: the room that a 620 × 525
  // frame leaves, halved on each side, truncated toward zero. A screen
  // smaller than that leaves the window partly off the screen.
  static QPoint FramePosition(const QRect& screen);

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CentreOnScreen();

  std::function<bool()> closeGuard_;
  CommandHandler unavailable_;
};

}  // namespace soribe
