// The options dialogs' live pictures on a high-density screen: drawn from
// the 2× sheets at the doubled places, and the same pictures as at 1× when
// both are halved to the layout's pixels.
#include <gtest/gtest.h>

#include "options/one_player_options_dialog.h"
#include "options/two_player_options_dialog.h"
#include "res/resources.h"
#include "res/sprite_sheets.h"
#include "tests/support/pictures.h"

namespace soribe {
namespace {

using testing::Crop;

// Paints the dialog's pictures onto a client area of the given scale.
template <class Dialog>
Surface Painted(int scale, int board, int disc1, int disc2) {
  Dialog dlg;
  dlg.SetStyle(0, board);
  dlg.SetStyle(1, disc1);
  dlg.SetStyle(2, disc2);
  Surface client(400 * scale, 300 * scale, MakeRgb(200, 200, 200), scale);
  dlg.AttachWindow(&client);
  dlg.OnPaint();
  dlg.AttachWindow(nullptr);
  return client;
}

TEST(StylePicturesAtScale2, TileAndPanelAtTheDoubledPlaces) {
  const Surface client = Painted<OnePlayerOptionsDialog>(2, 7, kDiscRed, kDiscGreen);
  const Surface tiles = LoadBitmapResourceAt(kTileSheetId, 2);
  EXPECT_EQ(Crop(client, 2 * 255, 2 * 135, 2 * kTileWidth, 2 * kTileHeight),
            Crop(tiles, 2 * kTileWidth * 7, 0, 2 * kTileWidth, 2 * kTileHeight));
  // The black panel's corners, and the dialog's face just outside it.
  EXPECT_EQ(client.GetPixel(2 * 37, 2 * 135), 0u);
  EXPECT_EQ(client.GetPixel(2 * 330 - 1, 2 * 186 - 1), 0u);
  EXPECT_EQ(client.GetPixel(2 * 330, 2 * 186 - 1), MakeRgb(200, 200, 200));
  EXPECT_EQ(client.GetPixel(2 * 37 - 1, 2 * 135), MakeRgb(200, 200, 200));
}

// Each 2 × 2 block of the 2× client, averaged, against the 1× client: the
// discs and the tile differ only by the artwork's finer sampling.
TEST(StylePicturesAtScale2, HalvedTheyShowThe1xPictures) {
  const Surface once = Painted<TwoPlayerOptionsDialog>(1, 4, kDiscBlue, kDiscYellow);
  const Surface twice = Painted<TwoPlayerOptionsDialog>(2, 4, kDiscBlue, kDiscYellow);
  long total = 0;
  int pixels = 0;
  for (int y = 150; y < 210; ++y)
    for (int x = 30; x < 340; ++x) {
      int sum[3] = {0, 0, 0};
      for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
          const Rgb c = twice.GetPixel(2 * x + i, 2 * y + j);
          sum[0] += RedOf(c), sum[1] += GreenOf(c), sum[2] += BlueOf(c);
        }
      const Rgb c = once.GetPixel(x, y);
      total += std::abs(sum[0] / 4 - RedOf(c)) + std::abs(sum[1] / 4 - GreenOf(c)) +
               std::abs(sum[2] / 4 - BlueOf(c));
      ++pixels;
    }
  EXPECT_LT(static_cast<double>(total) / (3.0 * pixels), 6.0);
}

}  // namespace
}  // namespace soribe
