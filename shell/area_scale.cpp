/*
 * Works out once for each axis which picture pixels lie under a result pixel and with what weight,
 * then averages colours with the products of both axes' weights. AxisOf builds these tables in the
 * constructor. Scale reads the spans from result to picture, and Covering reads the user lists the
 * other way, so a changed picture area gives the part to hand to Scale.
 */
#include "shell/area_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace soribe {

AreaScale::Axis AreaScale::AxisOf(int from, int to, double factor) {
  Axis axis;
  axis.spans.resize(static_cast<std::size_t>(to));
  // Starting values beyond either end let the first user come from a minimum; j only rises, so the
  // latest write is the last user.
  axis.firstUser.assign(static_cast<std::size_t>(from), to);
  axis.lastUser.assign(static_cast<std::size_t>(from), -1);
  for (int j = 0; j < to; ++j) {
    // At a factor of 1.5, result pixel 1 covers 0.667 to 1.333, so picture pixels 0 and 1 get 2048
    // each of 4096.
    const double start = j / factor, end = std::min((j + 1) / factor, static_cast<double>(from));
    Span& span = axis.spans[static_cast<std::size_t>(j)];
    span.first = std::min(static_cast<int>(start), from - 1);
    const int last = std::max(span.first, std::min(static_cast<int>(std::ceil(end)), from) - 1);
    std::uint32_t given = 0;
    std::size_t largest = 0;
    for (int i = span.first; i <= last; ++i) {
      const double overlap = std::max(0.0, std::min(end, i + 1.0) - std::max(start, double(i)));
      const auto share =
          static_cast<std::uint32_t>(std::lround(overlap / std::max(end - start, 1e-9) * kOne));
      span.shares.push_back(share);
      // At a factor of 1/3, three shares of 1365 give 4095 and the first becomes 1366; when
      // rounding gives too much, the unsigned difference wraps and the addition still takes the
      // excess away.
      given += share;
      if (share > span.shares[largest]) largest = span.shares.size() - 1;
      axis.firstUser[static_cast<std::size_t>(i)] =
          std::min(axis.firstUser[static_cast<std::size_t>(i)], j);
      axis.lastUser[static_cast<std::size_t>(i)] = j;
    }
    // The rounding's remainder goes to the largest share.
    span.shares[largest] += kOne - given;
  }
  return axis;
}

AreaScale::AreaScale(QSize from, QSize to, double factor)
    : from_(from),
      to_(to),
      columns_(AxisOf(from.width(), to.width(), factor)),
      rows_(AxisOf(from.height(), to.height(), factor)) {}

QRect AreaScale::Covering(const QRect& changed) const {
  const QRect inside = changed & QRect(QPoint(0, 0), from_);
  if (inside.isEmpty()) return QRect();
  const auto at = [](const std::vector<int>& users, int i) {
    return users[static_cast<std::size_t>(i)];
  };
  return QRect(QPoint(at(columns_.firstUser, inside.left()), at(rows_.firstUser, inside.top())),
               QPoint(at(columns_.lastUser, inside.right()), at(rows_.lastUser, inside.bottom())));
}

void AreaScale::Scale(const QImage& picture, QImage& result, const QRect& part) const {
  const QRect inside = part & QRect(QPoint(0, 0), to_);
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    const Span& row = rows_.spans[static_cast<std::size_t>(y)];
    auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const Span& column = columns_.spans[static_cast<std::size_t>(x)];
      std::uint32_t red = 0, green = 0, blue = 0;
      for (std::size_t dy = 0; dy < row.shares.size(); ++dy) {
        const auto* in =
            reinterpret_cast<const QRgb*>(picture.constScanLine(row.first + static_cast<int>(dy))) +
            column.first;
        for (std::size_t dx = 0; dx < column.shares.size(); ++dx) {
          // The products under a pixel add up to 2^24, so a sum is at most 255 * 2^24 and, with
          // the half added for rounding, 4286578688, which still fits 32 bits.
          const std::uint32_t share = row.shares[dy] * column.shares[dx];
          red += share * static_cast<std::uint32_t>(qRed(in[dx]));
          green += share * static_cast<std::uint32_t>(qGreen(in[dx]));
          blue += share * static_cast<std::uint32_t>(qBlue(in[dx]));
        }
      }
      constexpr std::uint32_t kHalf = kOne * kOne / 2;
      constexpr int kShift = 24;  // kOne * kOne
      out[x] = qRgb(static_cast<int>((red + kHalf) >> kShift),
                    static_cast<int>((green + kHalf) >> kShift),
                    static_cast<int>((blue + kHalf) >> kShift));
    }
  }
}

}  // namespace soribe
