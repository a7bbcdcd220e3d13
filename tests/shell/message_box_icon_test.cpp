// The message boxes' icons at the scale factor given by --scale-factor (1,
// 1.5 or 2): drawn for the screen, not a small picture enlarged, and the
// desktop's icon theme's own where it has them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <cstdlib>

#include "platform/platform.h"
#include "res/resources.h"
#include "shell/message_box.h"
#include "tests/support/temp_dir.h"

namespace soribe {
namespace {

struct BoxIcon {
  const char* name;
  MessageButtons style;
  MessageIcon icon;
};

constexpr BoxIcon kBoxes[] = {
    {"OK box", MessageButtons::kOk, MessageIcon::kWarning},
    {"question", MessageButtons::kYesNo, MessageIcon::kQuestion},
};

// The picture the box shows beside its text.
QPixmap ShownIcon(const QMessageBox& box) {
  const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
  return label ? label->pixmap() : QPixmap();
}

// The program's icon as drawn at a scale: the colour over black is the
// premultiplied colour, the coverage the alpha.
QImage Drawn(MessageIcon icon, int scale) {
  const MessageIconPicture picture = LoadMessageIcon(icon, scale);
  QImage image(picture.colour.Width(), picture.colour.Height(),
               QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const Rgb c = picture.colour.GetPixel(x, y);
      image.setPixel(
          x, y, qRgba(RedOf(c), GreenOf(c), BlueOf(c), GreenOf(picture.coverage.GetPixel(x, y))));
    }
  return image;
}

QImage Premultiplied(const QPixmap& pixmap) {
  QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(1);
  return image;
}

// A picture over a white background.
QImage OverWhite(const QImage& picture) {
  QImage image(picture.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.drawImage(0, 0, picture);
  painter.end();
  return image;
}

// The largest difference in a colour channel between two pictures of one
// size; -1 when their sizes differ.
int LargestDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int largest = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
    }
  return largest;
}

class MessageBoxIcon : public ::testing::Test {
 protected:
  void SetUp() override {
    // No icon theme: the session is a bare one.
    QIcon::setThemeSearchPaths({QString::fromStdString(themes.path().string())});
    QIcon::setThemeName(QStringLiteral("soribe-test"));
    ratio = qApp->primaryScreen()->devicePixelRatio();
  }
  void TearDown() override {
    QIcon::setThemeSearchPaths(searchPaths);
    QIcon::setThemeName(themeName);
  }

  const QStringList searchPaths = QIcon::themeSearchPaths();
  const QString themeName = QIcon::themeName();
  testing::TempDir themes{"soribe-icons"};
  qreal ratio = 1.0;
};

// At 1 and 2 the box shows the icon drawn at that scale, pixel for pixel;
// at 1.5 the 2x icon scaled down, 48 pixels from 64, never the 1x one
// enlarged.
TEST_F(MessageBoxIcon, IsDrawnForTheScreen) {
  for (const BoxIcon& b : kBoxes) {
    SCOPED_TRACE(b.name);
    GameMessageBox box(QStringLiteral("text"), b.style);
    const QPixmap shown = ShownIcon(box);
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.deviceIndependentSize(), QSizeF(kMessageIconSize, kMessageIconSize));
    EXPECT_EQ(shown.size(), (QSizeF(kMessageIconSize, kMessageIconSize) * ratio).toSize());
    if (ratio == 1.0 || ratio == 2.0) {
      EXPECT_EQ(Premultiplied(shown), Drawn(b.icon, static_cast<int>(ratio)));
    } else {
      const QImage picture = OverWhite(Premultiplied(shown));
      const QImage reduced =
          OverWhite(Drawn(b.icon, 2))
              .scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      const QImage enlarged =
          OverWhite(Drawn(b.icon, 1))
              .scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      const int fromTwo = LargestDifference(picture, reduced);
      EXPECT_GE(fromTwo, 0);
      EXPECT_LT(fromTwo, LargestDifference(picture, enlarged));
    }
  }
}

// A desktop with an icon theme keeps its look: the theme's icons, at the
// box's size.
TEST_F(MessageBoxIcon, TheDesktopsIconThemeComesFirst) {
  const QDir theme(QString::fromStdString((themes.path() / "soribe-test").string()));
  ASSERT_TRUE(theme.mkpath(QStringLiteral("32x32/status")));
  {
    QFile index(theme.filePath(QStringLiteral("index.theme")));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write(
        "[Icon Theme]\nName=soribe-test\nDirectories=32x32/status\n\n"
        "[32x32/status]\nSize=32\nType=Fixed\n");
  }
  const QColor themeColours[] = {QColor(200, 0, 0), QColor(0, 200, 0)};
  const QString names[] = {QStringLiteral("dialog-warning"), QStringLiteral("dialog-question")};
  for (int i = 0; i < 2; ++i) {
    QImage icon(32, 32, QImage::Format_RGB32);
    icon.fill(themeColours[i]);
    ASSERT_TRUE(icon.save(theme.filePath(QStringLiteral("32x32/status/") + names[i] + ".png")));
  }
  QIcon::setThemeName(QStringLiteral("soribe-test"));
  for (const BoxIcon& b : kBoxes) {
    SCOPED_TRACE(b.name);
    GameMessageBox box(QStringLiteral("text"), b.style);
    const QPixmap shown = ShownIcon(box);
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.deviceIndependentSize(), QSizeF(kMessageIconSize, kMessageIconSize));
    const QImage picture = shown.toImage();
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 2),
              themeColours[static_cast<int>(b.icon)]);
  }
}

}  // namespace
}  // namespace soribe
