#include "res/resources.h"

#include <cstddef>
#include <cstdint>
#include <span>

#include "res/sprite_sheets.h"
#include "platform/bmp.h"

// The files of res/, turned into byte arrays at build time.
namespace soribe::embedded {
#define SORIBE_EMBEDDED(name)           \
  extern const std::uint8_t name[];     \
  extern const std::size_t name##_size;
SORIBE_EMBEDDED(flip_bmp)
SORIBE_EMBEDDED(hint_bmp)
SORIBE_EMBEDDED(discs_bmp)
SORIBE_EMBEDDED(tiles_bmp)
SORIBE_EMBEDDED(icon32_bmp)
SORIBE_EMBEDDED(icon16_bmp)
#undef SORIBE_EMBEDDED
}  // namespace soribe::embedded

namespace soribe {
namespace {

Surface Decode(const std::uint8_t* bytes, std::size_t size) {
  return DecodeBmp(std::span(bytes, size)).value_or(Surface());
}

}  // namespace

Surface LoadBitmapResource(int id) {
  using namespace embedded;
  switch (id) {
    case kFlipSheetId: return Decode(flip_bmp, flip_bmp_size);
    case kHintSheetId: return Decode(hint_bmp, hint_bmp_size);
    case kDiscSheetId: return Decode(discs_bmp, discs_bmp_size);
    case kTileSheetId: return Decode(tiles_bmp, tiles_bmp_size);
    default: return Surface();
  }
}

Surface LoadAppIcon(int size) {
  using namespace embedded;
  switch (size) {
    case kAppIconLarge: return Decode(icon32_bmp, icon32_bmp_size);
    case kAppIconSmall: return Decode(icon16_bmp, icon16_bmp_size);
    default: return Surface();
  }
}

}  // namespace soribe
