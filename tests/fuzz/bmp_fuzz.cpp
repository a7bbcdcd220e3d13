// The BMP decoder on any bytes: it either refuses them or gives a picture
// that survives encoding and decoding again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/bmp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace soribe;
  const auto picture = DecodeBmp(std::span<const std::uint8_t>(data, size));
  if (!picture) return 0;
  if (picture->Width() <= 0 || picture->Height() <= 0) std::abort();
  if (static_cast<std::size_t>(picture->Width()) * picture->Height() * 3 > size) std::abort();
  const auto again = DecodeBmp(EncodeBmp(*picture));
  if (!again || !(*again == *picture)) std::abort();
  return 0;
}
