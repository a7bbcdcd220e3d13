// The board widget on a high-density screen, run at the scale factor given
// by --scale-factor (2 or 1.5): the board is drawn at twice the resolution,
// not enlarged, and at 1.5 scaled down evenly; clicks arrive in logical
// coordinates.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <cstdlib>
#include <string>

#include "options/one_player_options.h"
#include "platform/headless_platform.h"
#include "render/board_painter.h"
#include "render/layout.h"
#include "res/resources.h"
#include "res/sprite_sheets.h"
#include "shell/about_dlg.h"
#include "shell/qt_dialog.h"
#include "shell/qt_image.h"
#include "shell/qt_platform.h"

namespace soribe {
namespace {

using namespace layout;

// A game in mid play on the platform's window, painted by the board
// widget's paint handler.
struct Game {
  explicit Game(Platform& platform) : painter(platform, game, settings) {
    game.NewGame();
    game.m_nPhase = kPhasePlaying;
    for (int x = 2; x < 6; ++x)
      for (int y = 1; y < 6; ++y) game.m_nBoard[x][y] = 1 + (x + y) % 2;
    settings.m_bShowProgress = 1;
  }
  GameState game;
  Settings settings;
  BoardPainter painter;
};

class HighDensity : public ::testing::Test {
 protected:
  void SetUp() override {
    board = platform.Board();
    board->SetPaintHandler([this] { game.painter.OnPaint(); });
    board->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(board));
    ratio = board->devicePixelRatioF();
    if (ratio <= 1.0) GTEST_SKIP() << "the screen is not denser than 1";
    shown = board->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

  // The board area of the shown picture, in its device pixels.
  QRect BoardArea() const {
    return QRect(QPointF(kBoard.l * ratio, kBoard.t * ratio).toPoint(),
                 QPointF(kBoard.r * ratio - 1, kBoard.b * ratio - 1).toPoint());
  }

  QtPlatform platform;
  Game game{platform};
  BoardWidget* board = nullptr;
  qreal ratio = 1.0;
  QImage shown;
};

TEST_F(HighDensity, TheWindowIsDrawnAtTwiceTheResolution) {
  EXPECT_EQ(platform.Window().Scale(), 2);
  EXPECT_EQ(platform.Window().Width(), 1220);
  EXPECT_EQ(board->size(), QSize(610, 477));
  EXPECT_EQ(shown.size(), (QSizeF(610, 477) * ratio).toSize());
}

// At 2 the screen shows the surface pixel for pixel: most 2 × 2 blocks of
// the board are not one colour, as they would be if the 1× board were
// enlarged.
TEST_F(HighDensity, AtRatioTwoTheBoardIsNotPixelDoubled) {
  if (ratio != 2.0) GTEST_SKIP() << "ratio " << ratio;
  EXPECT_EQ(shown, ImageOf(platform.Window()).convertToFormat(QImage::Format_RGB32));
  const QRect area = BoardArea();
  int blocks = 0, uniform = 0;
  for (int y = area.top(); y < area.bottom(); y += 2)
    for (int x = area.left(); x < area.right(); x += 2) {
      const QRgb c = shown.pixel(x, y);
      ++blocks;
      uniform += shown.pixel(x + 1, y) == c && shown.pixel(x, y + 1) == c &&
                 shown.pixel(x + 1, y + 1) == c;
    }
  EXPECT_LT(uniform * 2, blocks) << uniform << " of " << blocks << " blocks are one colour";
}

// Between 1 and 2 the 2× picture is scaled down smoothly: no column or row
// of the board repeats its neighbour, as the uneven 1–2 pixel widths of an
// enlarged 1× picture would.
TEST_F(HighDensity, BetweenOneAndTwoNoPixelIsRepeated) {
  if (ratio >= 2.0) GTEST_SKIP() << "ratio " << ratio;
  const QRect area = BoardArea();
  int repeatedColumns = 0, repeatedRows = 0;
  for (int x = area.left(); x < area.right(); ++x) {
    bool same = true;
    for (int y = area.top(); y <= area.bottom() && same; ++y)
      same = shown.pixel(x, y) == shown.pixel(x + 1, y);
    repeatedColumns += same;
  }
  for (int y = area.top(); y < area.bottom(); ++y) {
    bool same = true;
    for (int x = area.left(); x <= area.right() && same; ++x)
      same = shown.pixel(x, y) == shown.pixel(x, y + 1);
    repeatedRows += same;
  }
  EXPECT_EQ(repeatedColumns, 0);
  EXPECT_EQ(repeatedRows, 0);
}

// The mean difference per colour channel of two pictures over an area.
double MeanDifference(const QImage& a, const QImage& b, const QRect& area) {
  long total = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
               std::abs(qBlue(p) - qBlue(q));
    }
  return total / (3.0 * area.width() * area.height());
}

// The scaling down is a smooth one: the shown board is closer to a smooth
// reduction of the 2× surface than to one that keeps whole pixels.
TEST_F(HighDensity, BetweenOneAndTwoTheBoardIsScaledDownSmoothly) {
  if (ratio >= 2.0) GTEST_SKIP() << "ratio " << ratio;
  const QImage drawn = ImageOf(platform.Window());
  const QImage smooth = drawn.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_RGB32);
  const QImage nearest = drawn.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                             .convertToFormat(QImage::Format_RGB32);
  const QRect area = BoardArea();
  EXPECT_LT(MeanDifference(shown, smooth, area), MeanDifference(shown, nearest, area));
}

// Brought to the layout's size, the shown board is the 1× board: every
// square in its place.
TEST_F(HighDensity, AtTheLayoutsSizeItMatchesThe1xBoardSquareBySquare) {
  HeadlessPlatform once;
  Game reference(once);
  reference.game = game.game;
  reference.painter.DrawBoard();
  const QImage a = ImageOf(once.Window()).convertToFormat(QImage::Format_RGB32);
  const QImage b = shown.scaled(610, 477, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_RGB32);
  for (int cx = 0; cx < kBoardSize; ++cx)
    for (int cy = 0; cy < kBoardSize; ++cy) {
      long total = 0;
      for (int y = CellTop(cy); y < CellTop(cy) + kCellHeight; ++y)
        for (int x = CellLeft(cx); x < CellLeft(cx) + kCellWidth; ++x) {
          const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
          total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
      EXPECT_LT(total / (3.0 * kCellWidth * kCellHeight), 8.0) << "square " << cx << "," << cy;
    }
}

TEST_F(HighDensity, ClicksArriveInLogicalCoordinates) {
  QPoint clicked;
  board->SetClickHandler([&](int, int x, int y) { clicked = QPoint(x, y); });
  QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(CellLeft(7) + 3, CellTop(7) + 4));
  EXPECT_EQ(clicked, QPoint(CellLeft(7) + 3, CellTop(7) + 4));
}

// The about box's icon keeps its 32 logical pixels, drawn from the 2×
// icon: 64 device pixels at 2, smoothly 48 at 1.5.
TEST_F(HighDensity, TheAboutBoxIconIsDrawnForTheScreen) {
  CAboutDlg about;
  QPixmap icon;
  for (const QLabel* label : about.findChildren<QLabel*>())
    if (!label->pixmap().isNull()) icon = label->pixmap();
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.deviceIndependentSize(), QSizeF(32, 32));
  EXPECT_EQ(icon.size(), (QSizeF(32, 32) * ratio).toSize());
  if (ratio == 2.0) {
    EXPECT_EQ(icon.toImage().convertToFormat(QImage::Format_RGB32),
              ImageOf(LoadAppIcon(kAppIconLarge, 2)).convertToFormat(QImage::Format_RGB32));
  }
}

// The options dialog draws its live pictures at 2× too: at ratio 2 the
// board-square picture is the 2× tile itself, down to the frame's inner
// line, which crosses the picture's last rows at every scale.
TEST_F(HighDensity, TheOptionsDialogsPicturesAreDrawnAt2x) {
  COnePlayerOptionsDlg model;
  model.m_nStyle[0] = 4;
  QtDialog dialog(model);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  const QImage picture = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(picture.size(), (QSizeF(dialog.size()) * ratio).toSize());
  if (ratio != 2.0) return;
  const Surface tiles = LoadBitmapResourceAt(kTileSheetId, 2);
  const QRect tile(2 * kTileWidth * 4, 0, 2 * kTileWidth, 2 * (kTileHeight - 4));
  const QImage square = picture.copy(QRect(QPoint(2 * 255, 2 * 135), tile.size()));
  const QImage drawn = ImageOf(tiles, tile).convertToFormat(QImage::Format_RGB32);
  int differ = 0;
  for (int y = 0; y < tile.height(); ++y)
    for (int x = 0; x < tile.width(); ++x) differ += square.pixel(x, y) != drawn.pixel(x, y);
  EXPECT_EQ(differ, 0);
}

}  // namespace
}  // namespace soribe

// The screen's scale factor comes from --scale-factor, set before the
// application starts.
int main(int argc, char** argv) {
  const std::string option = "--scale-factor=";
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]).rfind(option, 0) == 0)
      qputenv("QT_SCALE_FACTOR", QByteArray(argv[i] + option.size()));
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
