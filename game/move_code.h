// The move code 10·y + x: how the search answers with a cell, and how the
// engine prints one.
#pragma once

namespace soribe {

constexpr int MoveCode(int x, int y) { return 10 * y + x; }
constexpr int CodeX(int code) { return code % 10; }
constexpr int CodeY(int code) { return code / 10; }

}  // namespace soribe
