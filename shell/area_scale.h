// Scales a picture by a factor, by area averaging: each pixel of the result
// is the mean of the picture over the area the pixel covers. Every
// line of the picture then keeps its weight wherever it falls on the
// result's pixel grid, and each result pixel depends on the picture under
// it alone, so a part brought up to date by itself comes out exactly as it
// does in a scaling of the whole.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <vector>

namespace soribe {

class AreaScale {
 public:
  AreaScale() = default;
  // Result pixel (x, y) covers the picture from (x, y) / factor to
  // (x + 1, y + 1) / factor; where that reaches past the picture's edge (the
  // result rounds its size up), only the part on the picture counts.
  AreaScale(QSize from, QSize to, double factor);

  QSize To() const { return to_; }

  // The result's pixels whose areas meet the rectangle `changed` of the
  // picture.
  QRect Covering(const QRect& changed) const;
  // Brings the rectangle `part` of `result` (To() pixels) up to date with
  // `picture` (From() pixels); both are QImage::Format_RGB32.
  void Scale(const QImage& picture, QImage& result, const QRect& part) const;

 private:
  // The picture's pixels under one result pixel along an axis, from
  // `first`, with their shares of it; the shares add up to kOne.
  struct Span {
    int first = 0;
    std::vector<std::uint32_t> shares;
  };
  // Along an axis: the result pixels' spans, and for each picture pixel
  // the first and the last result pixel whose span takes it.
  struct Axis {
    std::vector<Span> spans;
    std::vector<int> firstUser;
    std::vector<int> lastUser;
  };
  static constexpr std::uint32_t kOne = 1u << 12;
  static Axis AxisOf(int from, int to, double factor);

  QSize from_;
  QSize to_;
  Axis columns_;
  Axis rows_;
};

}  // namespace soribe
