#include "shell/qt_dialog.h"

#include <qdrawutil.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "platform/platform.h"
#include "res/access_strings.h"
#include "shell/area_scale.h"
#include "shell/dialog_access.h"
#include "shell/language.h"
#include "shell/qt_image.h"
#include "shell/spoken_notices.h"
#include "shell/stepper.h"

namespace soribe {
namespace {

QString TextOf(const ControlTemplate& c) { return TrDialog(c.text); }

QRect RectOf(const ControlTemplate& c) {
  const PixelRect r = ToPixels(c);
  return QRect(r.x, r.y, r.w, r.h);
}

// A black frame inside a sunken client edge and a static edge; its inside
// stays clear, so the pictures painted beneath it show through.
class BlackFrame : public QFrame {
 public:
  using QFrame::QFrame;

  // Static edge, client edge and black line.
  static constexpr int kBorder = 1 + 2 + 1;

 protected:
  // Drawn one pixel a line, then enlarged whole to the screen: on a denser
  // screen each line still covers its whole width, with no gap beside it,
  // and the black line stays off the pictures it surrounds.
  void paintEvent(QPaintEvent*) override {
    QImage frame(size(), QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    QPainter lines(&frame);
    QRect r = frame.rect();
    qDrawShadeRect(&lines, r, palette(), true, 1);  // static edge
    r.adjust(1, 1, -1, -1);
    qDrawWinPanel(&lines, r, palette(), true);  // client edge
    r.adjust(2, 2, -2, -2);
    lines.setPen(Qt::black);
    lines.drawRect(r.adjusted(0, 0, -1, -1));
    lines.end();
    QPainter(this).drawImage(rect(), frame);
  }
};

// A group box as the template's toolkit draws it: an etched rectangle whose
// top line runs through the middle of the title, which sits on the
// dialog's background near the left end. Inside, it stays clear.
class GroupFrame : public QWidget {
 public:
  GroupFrame(const QString& title, QWidget* parent) : QWidget(parent), title_(title) {
    setAccessibleName(title);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int top = metrics.height() / 2;
    qDrawShadeRect(&painter, 0, top, width(), height() - top, palette(), true, 1);
    const QRect text = GroupTitleRect(metrics, title_);
    painter.fillRect(text, palette().window());
    painter.setPen(palette().windowText().color());
    painter.drawText(text, Qt::AlignCenter, title_);
  }

 private:
  QString title_;
};

// A see-through layer over the whole client area that shows what the
// dialog has drawn.
class PictureLayer : public QWidget {
 public:
  PictureLayer(QWidget* parent, std::function<void(QWidget*, const QRegion&)> paint)
      : QWidget(parent), paint_(std::move(paint)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent* event) override { paint_(this, event->region()); }

 private:
  std::function<void(QWidget*, const QRegion&)> paint_;
};

// A picture's name for screen readers, over the picture: a label with a
// clear picture of the same size, which reads as an image and shows
// nothing.
class NamedPicture : public QLabel {
 public:
  NamedPicture(const QRect& rect, QWidget* parent) : QLabel(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    QPixmap clear(rect.size());
    clear.fill(Qt::transparent);
    setPixmap(clear);
    setGeometry(rect);
  }
};

// Frames and labels only decorate: clicks go through to the controls.
void Decorate(QWidget* w) {
  w->setAttribute(Qt::WA_TransparentForMouseEvents);
  w->setFocusPolicy(Qt::NoFocus);
}

}  // namespace

QRect GroupTitleRect(const QFontMetrics& metrics, const QString& title) {
  constexpr int kIndent = 6;
  constexpr int kPadding = 2;
  return QRect(kIndent, 0, metrics.horizontalAdvance(title) + 2 * kPadding, metrics.height());
}

QtDialog::QtDialog(DialogModel& model, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      model_(model),
      pictures_(new PictureLayer(
          this, [this](QWidget* layer, const QRegion& region) { PaintPictures(layer, region); })),
      notices_(new SpokenNotices(*this)) {
  const DialogTemplate& t = model.Template();
  setWindowTitle(TrDialog(t.caption));
  QFont font(QString::fromUtf8(t.fontFace));
  font.setPixelSize(PointsToPixels(t.fontPoints));
  setFont(font);
  const int w = DialogUnitsToPixelsX(t.cx);
  const int h = DialogUnitsToPixelsY(t.cy);
  setFixedSize(w, h);
  pictures_->setGeometry(0, 0, w, h);
  // The pictures are drawn at the screen's scale, like the board.
  const int scale = SurfaceScaleFor(devicePixelRatioF());
  client_ = Surface(w * scale, h * scale, 0, scale);
  client_.SetChangeListener([this](int x, int y, int cx, int cy) { ShowChange(x, y, cx, cy); });
  // Template order is creation order, which is also the Tab order.
  std::vector<QWidget*> controls;
  for (const ControlTemplate& c : t.controls) {
    QWidget* control = MakeControl(c);
    control->setGeometry(RectOf(c));
    if (c.kind == ControlKind::kBlackFrame) FramePictures(control);
    if (c.id != kNoControlId) controls_[c.id] = control;
    controls.push_back(control);
  }
  StackPictures(controls);
  for (const DialogPicture& p : model_.Pictures())
    pictureNames_.push_back(new NamedPicture(QRect(p.rect.x, p.rect.y, p.rect.w, p.rect.h), this));
  model_.AttachWindow(&client_);
}

QtDialog::~QtDialog() { model_.AttachWindow(nullptr); }

// The pictures' places are fixed pixels, the controls' follow the font; the
// frame is laid around the pictures, so that they show whole within it.
void QtDialog::FramePictures(QWidget* frame) {
  pictureFrame_ = frame;
  const PixelRect panel = model_.PicturePanel();
  if (panel.w <= 0 || panel.h <= 0) return;
  const int b = BlackFrame::kBorder;
  frame->setGeometry(panel.x - b, panel.y - b, panel.w + 2 * b, panel.h + 2 * b);
}

// Group boxes at the bottom, then the pictures, then the other controls in
// template order.
void QtDialog::StackPictures(const std::vector<QWidget*>& controls) {
  pictures_->raise();
  for (QWidget* control : controls)
    if (!dynamic_cast<GroupFrame*>(control)) control->raise();
}

QWidget* QtDialog::MakeControl(const ControlTemplate& c) {
  if (c.kind != ControlKind::kRadioButton) radioGroup_ = nullptr;
  QWidget* w = nullptr;
  switch (c.kind) {
    case ControlKind::kRadioButton:
      w = MakeRadioButton(c);
      break;
    case ControlKind::kCheckBox:
      w = new QCheckBox(TextOf(c), this);
      break;
    case ControlKind::kStepper:
      w = MakeStepper(c);
      break;
    case ControlKind::kPushButton: {
      auto* button = new QPushButton(TextOf(c), this);
      button->setDefault(c.style & kDefaultButton);
      connect(button, &QPushButton::clicked, this, [this, id = c.id] {
        if (id == kOkButtonId) accept();
        if (id == kCancelButtonId) reject();
      });
      w = button;
      break;
    }
    case ControlKind::kGroupBox:
      w = new GroupFrame(TextOf(c), this);
      break;
    case ControlKind::kLabel:
      w = new QLabel(TextOf(c), this);
      break;
    case ControlKind::kBlackFrame:
      w = new BlackFrame(this);
      break;
  }
  if (c.kind == ControlKind::kGroupBox || c.kind == ControlKind::kLabel ||
      c.kind == ControlKind::kBlackFrame) {
    Decorate(w);
  } else if (c.kind == ControlKind::kRadioButton) {
    // Tab reaches a group of them as one stop; the arrow keys move in it.
    w->setFocusPolicy(Qt::StrongFocus);
  } else if (c.kind != ControlKind::kStepper) {
    w->setFocusPolicy(c.style & kTabStop ? Qt::StrongFocus : Qt::ClickFocus);
  }
  return w;
}

// Radio buttons from one marked as the first of a group up to the next
// control of another kind form one exclusive group.
QAbstractButton* QtDialog::MakeRadioButton(const ControlTemplate& c) {
  if (!radioGroup_ || (c.style & kFirstInGroup)) radioGroup_ = new QButtonGroup(this);
  auto* button = new QRadioButton(TextOf(c), this);
  const QString name = ChoiceName(c);
  if (!name.isEmpty()) button->setAccessibleName(name);
  radioGroup_->addButton(button);
  return button;
}

QWidget* QtDialog::MakeStepper(const ControlTemplate& c) {
  auto* stepper = new Stepper(this);
  stepper->SetStepHandler([this, id = c.id](int delta) {
    model_.OnStep({id, delta});
    NamePictures();
    SayStepped(id);
  });
  const QString name = StepperName(model_.Template(), c.id);
  const QString step = TrAccess(access_text::kStepButton);
  stepper->SetAccessibleNames(name, step.arg(name, TrAccess(access_text::kStepOn)),
                              step.arg(name, TrAccess(access_text::kStepBack)));
  return stepper;
}

QWidget* QtDialog::Control(int id) const {
  const auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second;
}

QAbstractButton* QtDialog::Button(int id) const {
  return qobject_cast<QAbstractButton*>(Control(id));
}

StandardButton QtDialog::Run() {
  ExchangeValues(DialogExchange::Direction::kToControls);
  TabToCheckedRadios();
  NamePictures();
  return exec() == QDialog::Accepted ? StandardButton::kOk : StandardButton::kCancel;
}

// The focus shows from the start, not from the first Tab: a keyboard
// player must see where the keys act. Showing the window resets the mark.
void QtDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  setAttribute(Qt::WA_KeyboardFocusChange);
}

void QtDialog::accept() {
  ExchangeValues(DialogExchange::Direction::kFromControls);
  QDialog::accept();
}

void QtDialog::ExchangeValues(DialogExchange::Direction direction) {
  model_.Exchange({direction, *this, model_.Template()});
}

bool QtDialog::IsChecked(int id) const {
  const QAbstractButton* button = Button(id);
  return button && button->isChecked();
}

void QtDialog::SetChecked(int id, bool checked) {
  QAbstractButton* button = Button(id);
  if (!button) return;
  // An exclusive group will not uncheck its checked button by itself.
  QButtonGroup* group = button->group();
  if (group) group->setExclusive(false);
  button->setChecked(checked);
  if (group) group->setExclusive(true);
}

// Tab enters each group of radio buttons at its checked button, or at its
// first when none is checked; the toolkit keeps it so as the arrows move.
void QtDialog::TabToCheckedRadios() {
  for (QButtonGroup* group : findChildren<QButtonGroup*>()) {
    const QList<QAbstractButton*> buttons = group->buttons();
    if (buttons.isEmpty()) continue;
    QAbstractButton* entry = group->checkedButton() ? group->checkedButton() : buttons.first();
    for (QAbstractButton* b : buttons)
      b->setFocusPolicy(b == entry ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

void QtDialog::NamePictures() {
  const std::vector<DialogPicture> pictures = model_.Pictures();
  for (std::size_t i = 0; i < pictures.size() && i < pictureNames_.size(); ++i) {
    pictureNames_[i]->setAccessibleName(PictureName(model_.Template(), pictures[i]));
    if (auto* stepper = dynamic_cast<Stepper*>(Control(pictures[i].stepperId)))
      stepper->ShowValue(PictureValue(pictures[i]));
  }
}

// Qt 6.4 sends a renamed arrow's new name in a form Orca cannot read, so
// the stepper's new picture is said aloud as well.
void QtDialog::SayStepped(int stepperId) {
  for (const DialogPicture& picture : model_.Pictures())
    if (picture.stepperId == stepperId) {
      notices_->Say(PictureName(model_.Template(), picture));
      return;
    }
}

// Whatever the model draws shows at once; a paint of its own redraws it.
void QtDialog::ShowChange(int x, int y, int w, int h) {
  const QRect r = LogicalRect(x, y, w, h, client_.Scale());
  drawn_ += r;
  if (!painting_) pictures_->update(r);
}

// A paint request runs the dialog's paint handler, then shows the pictures.
void QtDialog::PaintPictures(QWidget* layer, const QRegion& region) {
  painting_ = true;
  model_.OnPaint();
  painting_ = false;
  QPainter painter(layer);
  painter.setClipRegion(drawn_ & region);
  painter.drawImage(QPointF(0, 0), ShownPictures(layer->size()));
}

// At the surface's own density the pictures show pixel for pixel; between
// densities they are scaled by area averaging, as the board is, so that
// every line keeps its weight.
QImage QtDialog::ShownPictures(QSize size) const {
  QImage picture = ImageOf(client_);
  const qreal ratio = devicePixelRatioF();
  if (ratio == client_.Scale()) return picture;
  const QSize screen = (QSizeF(size) * ratio).toSize();
  QImage shown(screen, QImage::Format_RGB32);
  AreaScale(picture.size(), screen, ratio / client_.Scale()).Scale(picture, shown, shown.rect());
  shown.setDevicePixelRatio(ratio);
  return shown;
}

}  // namespace soribe
