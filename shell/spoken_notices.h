// Utterances for screen readers. Qt 6.4 sends no announcement of its own,
// and Orca cannot read the new name in a name change that Qt sends, so
// notifications that are never drawn take the utterances as their names and
// tell readers they have just shown: Orca speaks a notification as it
// shows. Readers ask for the name when they get to the event, so
// utterances take turns on a few notifications, and a quick second one
// does not overwrite the first before it is read; nor does a reader take
// it for a repeat of the event before. Readers drop what is said while
// none of the program's windows is in front, as between a dialog closing
// and the main window coming back: such utterances wait until a window is
// in front and has been read.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>

class QWidget;

namespace soribe {

class SpokenNotices : public QObject {
 public:
  // Becomes a child of `window`, whose notices they are.
  explicit SpokenNotices(QWidget& window);

  // The notices of the window that holds `widget`, or nullptr.
  static SpokenNotices* Of(const QWidget* widget);

  // Says `text` now, or once one of the program's windows is in front.
  void Say(const QString& text);
  // What was said last.
  const QString& LastSaid() const { return said_; }

 private:
  static constexpr int kNotices = 4;

  void Tell(const QString& text);
  void TellHeld();

  std::array<QWidget*, kNotices> notices_{};
  int next_ = 0;
  QString said_;
  // Said while no window of the program was in front, in order.
  QStringList held_;
};

}  // namespace soribe
