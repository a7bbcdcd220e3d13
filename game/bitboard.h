// Bitboards: one bit per cell, bit 8·x + y, so that ascending bit order is
// the x-outer, y-inner order in which the program visits cells. BitIndex
// and CellOfBit are the one way between a cell and its bit.
#pragma once

#include <bit>
#include <cstdint>

#include "game/cell.h"

namespace soribe {

using Bitboard = std::uint64_t;

constexpr int BitIndex(Cell c) { return c.x * kBoardSize + c.y; }
constexpr Cell CellOfBit(int index) { return {index / kBoardSize, index % kBoardSize}; }
constexpr Bitboard CellBit(int index) { return Bitboard{1} << index; }
constexpr Bitboard CellBit(Cell c) { return CellBit(BitIndex(c)); }

inline int PopCount(Bitboard b) { return std::popcount(b); }
inline int LowestIndex(Bitboard b) { return std::countr_zero(b); }

// Cells with x = 0 or 7 (the first and last byte) or y = 0 or 7 (the low
// and high bit of every byte).
inline constexpr Bitboard kEdgeCells = 0xFF818181818181FFull;
// (0, 0), (0, 7), (7, 0) and (7, 7).
inline constexpr Bitboard kCornerCells = 0x8100000000000081ull;
// Every cell except y = 0 and y = 7: shifts by ±1 in y must not wrap into
// the neighbouring column.
inline constexpr Bitboard kInnerRows = 0x7E7E7E7E7E7E7E7Eull;

}  // namespace soribe
