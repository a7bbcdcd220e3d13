/*
 * Loads the bitmap sheets and application icons and checks their sizes, scales and a few pixels.
 * One table of sheet sizes drives two parameterised tests, so each sheet in it is loaded both
 * plain and at scale 2. Ids, icon sizes and scales for which there is no picture must give an
 * empty surface.
 */
#include "res/resources.h"

#include <gtest/gtest.h>

#include "res/sprite_sheets.h"

namespace soribe {
namespace {

struct SheetSize {
  int id;
  int width;
  int height;
};

class BitmapResource : public ::testing::TestWithParam<SheetSize> {};

TEST_P(BitmapResource, HasTheSizeOfItsSheet) {
  const Surface sheet = LoadBitmapResource(GetParam().id);
  EXPECT_EQ(sheet.Width(), GetParam().width);
  EXPECT_EQ(sheet.Height(), GetParam().height);
}

// Test names are built from the ids, so the ids must differ from row to row: gtest refuses a suite
// with duplicate names.
INSTANTIATE_TEST_SUITE_P(Sheets, BitmapResource,
                         ::testing::Values(SheetSize{kFlipSheetId, 550, 246},
                                           SheetSize{kHintSheetId, 160, 24},
                                           SheetSize{kDiscSheetId, 250, 41},
                                           SheetSize{kTileSheetId, 708, 49}),
                         [](const auto& test) { return "sheet" + std::to_string(test.param.id); });

// The sheets for high-density screens: every size doubled, scale 2.
TEST_P(BitmapResource, ComesAtTwiceTheSizeForScaleTwo) {
  const Surface sheet = LoadBitmapResourceAt(GetParam().id, 2);
  EXPECT_EQ(sheet.Width(), 2 * GetParam().width);
  EXPECT_EQ(sheet.Height(), 2 * GetParam().height);
  EXPECT_EQ(sheet.Scale(), 2);
  // Surface equality takes in the scale as well as the pixels, so the loader for scale 1 must
  // match the plain one in both.
  EXPECT_EQ(LoadBitmapResourceAt(GetParam().id, 1), LoadBitmapResource(GetParam().id));
  EXPECT_TRUE(LoadBitmapResourceAt(GetParam().id, 3).Empty());
}

TEST(BitmapResourceTest, UnknownIdsGiveAnEmptySurface) {
  EXPECT_TRUE(LoadBitmapResource(130).Empty());
  EXPECT_TRUE(LoadBitmapResource(135).Empty());
}

TEST(BitmapResourceTest, DiscMaskIsBlackInsideAndWhiteOutside) {
  const Surface discs = LoadBitmapResource(kDiscSheetId);
  // The sheet is 41 rows high, so row 20 is its middle and this point lies well inside the disc;
  // the mask's corner lies outside.
  EXPECT_EQ(discs.GetPixel(kDiscMaskX + 25, 20), MakeRgb(0, 0, 0));
  EXPECT_EQ(discs.GetPixel(kDiscMaskX, 0), MakeRgb(255, 255, 255));
}

TEST(AppIcon, ComesInBothSizes) {
  for (int size : {kAppIconLarge, kAppIconSmall}) {
    const Surface icon = LoadAppIcon(size);
    EXPECT_EQ(icon.Width(), size);
    EXPECT_EQ(icon.Height(), size);
  }
  EXPECT_TRUE(LoadAppIcon(48).Empty());
}

TEST(AppIcon, ComesAtTwiceTheSizeForScaleTwo) {
  for (int size : {kAppIconLarge, kAppIconSmall}) {
    const Surface icon = LoadAppIcon(size, 2);
    EXPECT_EQ(icon.Width(), 2 * size);
    EXPECT_EQ(icon.Height(), 2 * size);
    EXPECT_EQ(icon.Scale(), 2);
  }
  EXPECT_TRUE(LoadAppIcon(kAppIconLarge, 3).Empty());
}

}  // namespace
}  // namespace soribe
