/*
 * Finds the pictures built into the program as BMP bytes and decodes them anew on each call,
 * keeping no cache. Sheets and application icons share one table search by key and scale, while
 * the message boxes' icons are cut from a sheet of their own. An unknown key or scale yields empty
 * surfaces, not an error.
 */
#include "res/resources.h"

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/bmp.h"
#include "res/sprite_sheets.h"

// The files of res/, turned into byte arrays at build time.
namespace soribe::embedded {
// The arrays are declared without a bound, so sizeof cannot measure them and each needs its own
// _size constant.
#define SORIBE_EMBEDDED(name)       \
  extern const std::uint8_t name[]; \
  extern const std::size_t name##_size;
SORIBE_EMBEDDED(flip_bmp)
SORIBE_EMBEDDED(hint_bmp)
SORIBE_EMBEDDED(discs_bmp)
SORIBE_EMBEDDED(tiles_bmp)
SORIBE_EMBEDDED(icon32_bmp)
SORIBE_EMBEDDED(icon16_bmp)
SORIBE_EMBEDDED(message_icons_bmp)
SORIBE_EMBEDDED(flip_2x_bmp)
SORIBE_EMBEDDED(hint_2x_bmp)
SORIBE_EMBEDDED(discs_2x_bmp)
SORIBE_EMBEDDED(tiles_2x_bmp)
SORIBE_EMBEDDED(icon32_2x_bmp)
SORIBE_EMBEDDED(icon16_2x_bmp)
SORIBE_EMBEDDED(message_icons_2x_bmp)
#undef SORIBE_EMBEDDED
}  // namespace soribe::embedded

namespace soribe {
namespace {

// Bytes that do not decode become an empty surface.
Surface Decode(const std::uint8_t* bytes, std::size_t size) {
  return DecodeBmp(std::span(bytes, size)).value_or(Surface());
}

// The decoded picture as a surface of the given scale.
Surface Decode(const std::uint8_t* bytes, std::size_t size, int scale) {
  const Surface picture = Decode(bytes, size);
  if (scale == 1) return picture;
  // Width and height are the picture's own pixels, already doubled in a 2x file: the flip sheet is
  // 1100 wide here, not 550. The copy enlarges nothing; it only gives the surface its scale.
  Surface scaled(picture.Width(), picture.Height(), 0, scale);
  scaled.BitBlt(0, 0, picture.Width(), picture.Height(), picture, 0, 0, Rop::kSrcCopy);
  return scaled;
}

struct Embedded {
  const std::uint8_t* bytes;
  std::size_t size;
};

// A picture by its key (resource number or icon size), at scales 1 and 2.
struct Picture {
  int key;
  Embedded scale1;
  Embedded scale2;
};

// Pastes both array names from one stem: flip gives flip_bmp and flip_2x_bmp, which must be
// declared above.
#define SORIBE_PICTURE(key, name)                             \
  {                                                           \
    key, {embedded::name##_bmp, embedded::name##_bmp_size}, { \
      embedded::name##_2x_bmp, embedded::name##_2x_bmp_size   \
    }                                                         \
  }
const Picture kSheets[] = {
    SORIBE_PICTURE(kFlipSheetId, flip),
    SORIBE_PICTURE(kHintSheetId, hint),
    SORIBE_PICTURE(kDiscSheetId, discs),
    SORIBE_PICTURE(kTileSheetId, tiles),
};
const Picture kIcons[] = {
    SORIBE_PICTURE(kAppIconLarge, icon32),
    SORIBE_PICTURE(kAppIconSmall, icon16),
};
#undef SORIBE_PICTURE

template <std::size_t N>
Surface Find(const Picture (&pictures)[N], int key, int scale) {
  // Checked first, since the choice below would take any scale other than 1 for 2.
  if (scale != 1 && scale != 2) return Surface();
  for (const Picture& p : pictures) {
    if (p.key != key) continue;
    const Embedded& file = scale == 1 ? p.scale1 : p.scale2;
    return Decode(file.bytes, file.size, scale);
  }
  return Surface();
}

}  // namespace

Surface LoadBitmapResource(int id) { return LoadBitmapResourceAt(id, 1); }

Surface LoadBitmapResourceAt(int id, int scale) { return Find(kSheets, id, scale); }

Surface LoadAppIcon(int size, int scale) { return Find(kIcons, size, scale); }

// The sheet holds the icons side by side, each as its colour and then its
// coverage.
MessageIconPicture LoadMessageIcon(MessageIcon icon, int scale) {
  if (scale != 1 && scale != 2) return {};
  const Surface sheet =
      scale == 1 ? Decode(embedded::message_icons_bmp, embedded::message_icons_bmp_size)
                 : Decode(embedded::message_icons_2x_bmp, embedded::message_icons_2x_bmp_size);
  const int size = kMessageIconSize * scale;
  // Each icon takes two cells, in the order of the MessageIcon values: kQuestion at scale 2 has
  // its colour at x = 2 * 1 * 64 = 128 and its coverage at 192.
  const int left = 2 * static_cast<int>(icon) * size;
  MessageIconPicture picture{Surface(size, size, 0, scale), Surface(size, size, 0, scale)};
  picture.colour.BitBlt(0, 0, size, size, sheet, left, 0, Rop::kSrcCopy);
  picture.coverage.BitBlt(0, 0, size, size, sheet, left + size, 0, Rop::kSrcCopy);
  return picture;
}

}  // namespace soribe
