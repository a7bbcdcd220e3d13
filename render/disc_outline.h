// The outline of the disc shape: every pixel of a 50 x 41 disc cell that lies
// inside the disc and has a direct neighbour (left, right, above, below)
// outside it or beyond the cell. Edge smoothing blends exactly these pixels
// with the board square underneath. The disc shape itself follows from the
// table: in each column it runs from the smallest to the largest listed row.
#pragma once

#include <array>

#include "res/sprite_sheets.h"

namespace soribe {

struct OutlinePoint {
  int x;
  int y;
};

inline constexpr int kOutlinePoints = 128;

// One line per column x = 0..49.
// clang-format off
inline constexpr std::array<OutlinePoint, kOutlinePoints> kDiscOutline = {{
    {0, 15}, {0, 16}, {0, 17}, {0, 18}, {0, 19}, {0, 20}, {0, 21}, {0, 22}, {0, 23}, {0, 24},
    {1, 12}, {1, 13}, {1, 14}, {1, 25}, {1, 26}, {1, 27},
    {2, 11}, {2, 28},
    {3, 9}, {3, 10}, {3, 29}, {3, 30},
    {4, 8}, {4, 31},
    {5, 7}, {5, 32}, {5, 33},
    {6, 6}, {6, 33},
    {7, 5}, {7, 34},
    {8, 5}, {8, 35},
    {9, 4}, {9, 35},
    {10, 4}, {10, 36},
    {11, 3}, {11, 37},
    {12, 3}, {12, 37},
    {13, 2}, {13, 38},
    {14, 1}, {14, 38},
    {15, 1}, {15, 38},
    {16, 1}, {16, 39},
    {17, 1}, {17, 39},
    {18, 0}, {18, 39},
    {19, 0}, {19, 39},
    {20, 0}, {20, 40},
    {21, 0}, {21, 40},
    {22, 0}, {22, 40},
    {23, 0}, {23, 40},
    {24, 0}, {24, 40},
    {25, 0}, {25, 40},
    {26, 0}, {26, 40},
    {27, 0}, {27, 40},
    {28, 0}, {28, 40},
    {29, 0}, {29, 39},
    {30, 0}, {30, 39},
    {31, 1}, {31, 39},
    {32, 1}, {32, 39},
    {33, 1}, {33, 39},
    {34, 1}, {34, 38},
    {35, 2}, {35, 38},
    {36, 3}, {36, 38},
    {37, 3}, {37, 37},
    {38, 3}, {38, 36},
    {39, 4}, {39, 36},
    {40, 5}, {40, 35},
    {41, 5}, {41, 35},
    {42, 6}, {42, 34},
    {43, 7}, {43, 33},
    {44, 8}, {44, 32},
    {45, 9}, {45, 31},
    {46, 10}, {46, 30},
    {47, 11}, {47, 12}, {47, 13}, {47, 27}, {47, 28}, {47, 29},
    {48, 14}, {48, 15}, {48, 25}, {48, 26},
    {49, 16}, {49, 17}, {49, 18}, {49, 19}, {49, 20}, {49, 21}, {49, 22}, {49, 23}, {49, 24},
}};
// clang-format on

// Rows first..last (inclusive) of the disc shape in one column.
struct DiscSpan {
  int first;
  int last;
};

constexpr std::array<DiscSpan, kDiscWidth> MakeDiscSpans() {
  std::array<DiscSpan, kDiscWidth> spans{};
  for (DiscSpan& span : spans) span = {kDiscHeight, -1};
  for (const OutlinePoint& p : kDiscOutline) {
    DiscSpan& span = spans[p.x];
    if (p.y < span.first) span.first = p.y;
    if (p.y > span.last) span.last = p.y;
  }
  return spans;
}

inline constexpr std::array<DiscSpan, kDiscWidth> kDiscSpans = MakeDiscSpans();

constexpr DiscSpan DiscColumnSpan(int x) { return kDiscSpans[x]; }

// Whether pixel (x, y) of a disc cell lies inside the disc; false beyond the
// cell.
constexpr bool InsideDisc(int x, int y) {
  if (x < 0 || x >= kDiscWidth || y < 0 || y >= kDiscHeight) return false;
  const DiscSpan span = kDiscSpans[x];
  return y >= span.first && y <= span.last;
}

}  // namespace soribe
