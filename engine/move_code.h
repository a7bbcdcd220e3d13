// The move code 10·y + x: how the engine prints a cell, and how whoever
// reads its output turns the code back into one.
#pragma once

#include "game/cell.h"

namespace soribe::engine {

constexpr int MoveCode(Cell c) { return 10 * c.y + c.x; }
constexpr Cell CodeCell(int code) { return {code % 10, code / 10}; }

}  // namespace soribe::engine
