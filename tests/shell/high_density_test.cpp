// The board widget on a high-density screen, run at the scale factor given
// by --scale-factor (2 or 1.5): the board is drawn at twice the resolution,
// not enlarged, and at 1.5 scaled down evenly; clicks arrive in logical
// coordinates.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QtMath>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "options/one_player_options_dialog.h"
#include "options/two_player_options_dialog.h"
#include "platform/headless_platform.h"
#include "play/game.h"
#include "render/board_painter.h"
#include "render/layout.h"
#include "res/resources.h"
#include "res/sprite_sheets.h"
#include "settings/settings_file.h"
#include "shell/about_dialog.h"
#include "shell/qt_dialog.h"
#include "shell/qt_image.h"
#include "shell/qt_platform.h"
#include "tests/support/temp_dir.h"

namespace soribe {
namespace {

using namespace layout;

// A game in mid play on the platform's window, painted by the board
// widget's paint handler.
struct Game {
  explicit Game(Platform& platform) : painter(platform, position, phase, settings) {
    for (int x = 2; x < 6; ++x)
      for (int y = 1; y < 6; ++y) position.Set({x, y}, 1 + (x + y) % 2);
    position.Recount();
    settings.showProgress = 1;
  }
  Position position = Position::Start();
  GamePhase phase = GamePhase::kPlaying;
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
  reference.position = game.position;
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

// The first logical coordinate from x on, going by `step`, that falls on a
// whole device pixel at the ratio.
int OnAWholePixel(int x, int step, qreal ratio) {
  while (x * ratio != qFloor(x * ratio)) x += step;
  return x;
}

// The darkness of each line between two squares of the board in a picture
// of the board at the given ratio: how much darker than `base` its
// cross-section is, summed across a window of about 10 logical pixels (the
// line's two dark pixels, the next square's two light ones and the texture
// on both sides) and averaged along the square, in logical pixels. The
// window's edges fall on whole device pixels at `screenRatio` (and so at
// 2). Vertical lines are measured in the empty bottom row, horizontal ones
// in the empty left column.
std::vector<double> GridLineDarkness(const QImage& picture, qreal ratio, qreal screenRatio,
                                     bool vertical, double base) {
  const int along = vertical ? CellTop(kBoardSize - 1) : CellLeft(0);
  const int length = vertical ? kCellHeight : kCellWidth;
  const int first = qRound(OnAWholePixel(along + 4, 1, screenRatio) * ratio);
  const int last = qRound(OnAWholePixel(along + length - 4, -1, screenRatio) * ratio);
  std::vector<double> lines;
  for (int between = 1; between < kBoardSize; ++between) {
    const int at = vertical ? CellLeft(between) : CellTop(between);
    const int from = qRound(OnAWholePixel(at - 6, -1, screenRatio) * ratio);
    const int to = qRound(OnAWholePixel(at + 4, 1, screenRatio) * ratio);
    double darkness = 0;
    for (int q = from; q < to; ++q)
      for (int p = first; p < last; ++p) {
        const QRgb c = vertical ? picture.pixel(q, p) : picture.pixel(p, q);
        darkness += base - (qRed(c) + qGreen(c) + qBlue(c));
      }
    lines.push_back(darkness / (last - first) / ratio);
  }
  return lines;
}

// Scaled to the screen, every line between the board's squares keeps the
// darkness it has in the 2x picture, whichever way it falls on the
// screen's pixels (a bilinear scaling at 1.5 draws them alternately one and
// two pixels wide).
TEST_F(HighDensity, EveryGridLineKeepsItsDarkness) {
  const QImage drawn = ImageOf(platform.Window()).convertToFormat(QImage::Format_RGB32);
  // The colour of a square inside its edges, from the middle of the first.
  double base = 0;
  const QRect middle(2 * (CellLeft(0) + 10), 2 * (CellTop(0) + 10), 2 * (kCellWidth - 20),
                     2 * (kCellHeight - 20));
  for (int y = middle.top(); y <= middle.bottom(); ++y)
    for (int x = middle.left(); x <= middle.right(); ++x) {
      const QRgb c = drawn.pixel(x, y);
      base += qRed(c) + qGreen(c) + qBlue(c);
    }
  base /= middle.width() * middle.height();
  for (const bool vertical : {true, false}) {
    SCOPED_TRACE(vertical ? "vertical lines" : "horizontal lines");
    const std::vector<double> expected = GridLineDarkness(drawn, 2, ratio, vertical, base);
    const std::vector<double> lines = GridLineDarkness(shown, ratio, ratio, vertical, base);
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
      EXPECT_NEAR(lines[i], expected[i], 0.05 * expected[i]) << "the line after square " << i;
  }
}

TEST_F(HighDensity, ClicksArriveInLogicalCoordinates) {
  QPoint clicked;
  board->SetClickHandler([&](int x, int y) { clicked = QPoint(x, y); });
  QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(CellLeft(7) + 3, CellTop(7) + 4));
  EXPECT_EQ(clicked, QPoint(CellLeft(7) + 3, CellTop(7) + 4));
}

// The about box's icon keeps its 32 logical pixels, drawn from the 2×
// icon: 64 device pixels at 2, smoothly 48 at 1.5.
TEST_F(HighDensity, TheAboutBoxIconIsDrawnForTheScreen) {
  AboutDialog about;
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

// The options dialogs below show board style 4; its square's place in each.
constexpr int kShownStyle = 4;
constexpr QPoint kOnePlayerSquare(255, 135);
constexpr QPoint kTwoPlayerSquare(265, 156);

// The style's 2x tile, its top `rows` logical rows, pixel for pixel.
QImage Tile2x(int rows) {
  const Surface tiles = LoadBitmapResourceAt(kTileSheetId, 2);
  QImage tile = ImageOf(tiles, QRect(2 * kTileWidth * kShownStyle, 0, 2 * kTileWidth, 2 * rows))
                    .convertToFormat(QImage::Format_RGB32);
  tile.setDevicePixelRatio(1);
  return tile;
}

// The dialog as the screen shows it, in device pixels.
QImage Shown(QtDialog& dialog) {
  dialog.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  return dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// How many pixels of `picture` at `at` differ from `part`.
int PixelsDiffering(const QImage& picture, QPoint at, const QImage& part) {
  int differ = 0;
  for (int y = 0; y < part.height(); ++y)
    for (int x = 0; x < part.width(); ++x)
      differ += picture.pixel(at.x() + x, at.y() + y) != part.pixel(x, y);
  return differ;
}

// The options dialog draws its live pictures at 2× too: at ratio 2 the
// board-square picture is the 2× tile itself, down to the frame's inner
// line, which crosses the picture's last rows at every scale.
TEST_F(HighDensity, TheOptionsDialogsPicturesAreDrawnAt2x) {
  OnePlayerOptionsDialog model;
  model.SetStyle(0, kShownStyle);
  QtDialog dialog(model);
  const QImage picture = Shown(dialog);
  EXPECT_EQ(picture.size(), (QSizeF(dialog.size()) * ratio).toSize());
  if (ratio != 2.0) return;
  EXPECT_EQ(PixelsDiffering(picture, 2 * kOnePlayerSquare, Tile2x(kTileHeight - 4)), 0);
}

// The options dialogs' pictures as the screen shows them: the board square
// whole, down to its last row, in both dialogs; the frame around them the
// 1× frame enlarged, each line its whole width with nothing light between
// the lines, and no pixel of it over the pictures.
TEST_F(HighDensity, TheOptionsDialogsPicturesAreWholeInTheirFrame) {
  OnePlayerOptionsDialog one;
  TwoPlayerOptionsDialog two;
  for (StyleDialog* model : {static_cast<StyleDialog*>(&one), static_cast<StyleDialog*>(&two)}) {
    const char* name = model == &one ? "one-player" : "two-player";
    model->SetStyle(0, kShownStyle);
    QtDialog dialog(*model);
    const QImage grabbed = Shown(dialog);
    QWidget* frame = dialog.PictureFrame();
    ASSERT_NE(frame, nullptr);

    // The frame drawn on an ordinary screen, over the dialog's background.
    QImage once(frame->size(), QImage::Format_RGB32);
    once.fill(dialog.palette().window().color());
    frame->render(&once, QPoint(), QRegion(), QWidget::DrawChildren);
    const QRect outer = frame->geometry();
    const QRect panel = outer.adjusted(4, 4, -4, -4);
    int stray = 0;
    for (int dy = qFloor(outer.top() * ratio); dy < qCeil((outer.bottom() + 1) * ratio); ++dy)
      for (int dx = qFloor(outer.left() * ratio); dx < qCeil((outer.right() + 1) * ratio); ++dx) {
        // The logical pixels that this device pixel may stand for.
        const int x0 = qFloor(dx / ratio), x1 = qFloor((dx + 0.999) / ratio);
        const int y0 = qFloor(dy / ratio), y1 = qFloor((dy + 0.999) / ratio);
        bool inFrame = true, matches = false;
        for (int lx : {x0, x1})
          for (int ly : {y0, y1}) {
            if (panel.contains(lx, ly) || !outer.contains(lx, ly)) inFrame = false;
            matches =
                matches || grabbed.pixel(dx, dy) == once.pixel(lx - outer.left(), ly - outer.top());
          }
        stray += inFrame && !matches;
      }
    EXPECT_EQ(stray, 0) << name << ": frame pixels that the 1x frame has not";

    if (ratio != 2.0) continue;
    const QPoint at = model == &one ? kOnePlayerSquare : kTwoPlayerSquare;
    EXPECT_EQ(PixelsDiffering(grabbed, 2 * at, Tile2x(kTileHeight)), 0)
        << name << ": board-square picture";
  }
}

// The area-weighted mean of the 2x picture under the device pixel (x, y) of
// a screen at `ratio`: what a box filter makes of it.
QRgb BoxFiltered(const QImage& at2x, int x, int y, qreal ratio) {
  const double step = 2.0 / ratio;
  const double x0 = x * step, x1 = (x + 1) * step, y0 = y * step, y1 = (y + 1) * step;
  double sum[3] = {0, 0, 0};
  for (int sy = qFloor(y0); sy < qCeil(y1); ++sy)
    for (int sx = qFloor(x0); sx < qCeil(x1); ++sx) {
      const double w = (std::min<double>(sx + 1, x1) - std::max<double>(sx, x0)) *
                       (std::min<double>(sy + 1, y1) - std::max<double>(sy, y0));
      const QRgb c = at2x.pixel(sx, sy);
      sum[0] += w * qRed(c);
      sum[1] += w * qGreen(c);
      sum[2] += w * qBlue(c);
    }
  const double area = step * step;
  return qRgb(qRound(sum[0] / area), qRound(sum[1] / area), qRound(sum[2] / area));
}

// Between densities the options dialog's pictures are the 2x pictures
// scaled by area averaging, like the board: inside the board-square
// picture every device pixel is the box-filtered 2x tile (a bilinear
// scaling samples instead, and its lines change weight).
TEST_F(HighDensity, BetweenDensitiesTheDialogsPicturesAreAreaAveraged) {
  if (ratio >= 2.0) GTEST_SKIP() << "ratio " << ratio;
  OnePlayerOptionsDialog model;
  model.SetStyle(0, kShownStyle);
  QtDialog dialog(model);
  const QImage grabbed = Shown(dialog);
  // The 2x tile where the dialog draws it, on a canvas of the 2x dialog.
  const QImage tile = Tile2x(kTileHeight - 4);
  QImage at2x(dialog.size() * 2, QImage::Format_RGB32);
  at2x.fill(Qt::black);
  QPainter(&at2x).drawImage(2 * kOnePlayerSquare, tile);
  const QRect inside(2 * kOnePlayerSquare, tile.size());
  int compared = 0, differ = 0;
  for (int y = 0; y < grabbed.height(); ++y)
    for (int x = 0; x < grabbed.width(); ++x) {
      // Only device pixels that lie wholly on the tile.
      const QRectF under(x * 2 / ratio, y * 2 / ratio, 2 / ratio, 2 / ratio);
      if (!QRectF(inside).contains(under)) continue;
      ++compared;
      const QRgb want = BoxFiltered(at2x, x, y, ratio), got = grabbed.pixel(x, y);
      differ += std::abs(qRed(want) - qRed(got)) > 1 || std::abs(qGreen(want) - qGreen(got)) > 1 ||
                std::abs(qBlue(want) - qBlue(got)) > 1;
    }
  EXPECT_GT(compared, 1000);
  EXPECT_EQ(differ, 0) << "of " << compared << " pixels";
}

// What the screen shows of the board widget, as the last paints left it:
// the window's own pixels, not a fresh paint.
QImage OnScreen(QWidget* board) {
  return board->screen()
      ->grabWindow(board->winId())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// The pixels in which two pictures of one size differ.
int Differing(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int differ = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) differ += a.pixel(x, y) != b.pixel(x, y);
  return differ;
}

// Each computer reply reaches the screen in single drawings: the disc, the
// frames of the flips, the turn indicator, the side panel, the progress
// strip. Together they leave the screen as a full repaint of the same
// state shows it.
TEST(HighDensityPlay, AfterEachReplyTheScreenIsAFullRepaint) {
  testing::TempDir folder;
  ASSERT_FALSE(folder.path().empty());
  // Level 1, progress and animation on, hints off.
  const SettingValues values = {1, 1, 1, 0, 3, 2, 2, 1, 1};
  {
    const std::vector<std::uint8_t> bytes = EncodeSettings(values);
    std::ofstream(folder.path() / kSettingsFile, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
  }
  QtPlatform platform;
  platform.SetFileFolder(folder.path().string());
  soribe::Game view(platform);
  BoardWidget* board = platform.Board();
  board->SetPaintHandler([&] { view.Paint(); });
  board->SetClickHandler([&](int x, int y) { view.Click({x, y}); });
  board->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(board));
  if (board->devicePixelRatioF() <= 1.0) GTEST_SKIP() << "the screen is not denser than 1";

  const TurnFlow& flow = view.flow();
  view.PlayFrom(Position::Start(kPlayer1));
  view.Paint();
  board->repaint();
  if (OnScreen(board).isNull())
    GTEST_SKIP() << "the display server does not give the window's pixels";
  for (int move = 0; move < 6; ++move) {
    const std::vector<Cell> legal = flow.position().LegalCells();
    ASSERT_FALSE(legal.empty());
    const Cell cell = legal[legal.size() / 2];
    QTest::mouseClick(board, Qt::LeftButton, {},
                      QPoint(CellLeft(cell.x) + kCellWidth / 2, CellTop(cell.y) + kCellHeight / 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !flow.Busy(); }, 10000));
    ASSERT_EQ(flow.position().SideToMove(), kPlayer1) << "the computer has replied";
    QApplication::processEvents();
    const QImage drawn = OnScreen(board);
    view.Paint();
    board->repaint();
    const QImage repainted = OnScreen(board);
    EXPECT_EQ(Differing(drawn, repainted), 0) << "after move " << move;
  }
}

}  // namespace
}  // namespace soribe
