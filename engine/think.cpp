/*
 * Prepares and runs one computer move: ReadThinkRequest parses the options, reads the position and
 * refuses what cannot be played, then ThinkMove adjusts the depth and gets a cell from ChooseMove.
 * ThinkMove relies on those checks and changes the request, so a second call on it can deepen the
 * search further.
 */
#include "engine/think.h"

#include "engine/commands.h"
#include "engine/move_code.h"
#include "engine/position_text.h"
#include "game/computer.h"
#include "platform/runtime_rand.h"

namespace soribe::engine {
namespace {

bool IsStartPosition(const Position& p) {
  const Position start = Position::Start();
  for (int x = 0; x < kBoardSize; ++x)
    for (int y = 0; y < kBoardSize; ++y)
      if (p.At(x, y) != start.At(x, y)) return false;
  return true;
}

}  // namespace

ThinkRequest ReadThinkRequest(const std::vector<std::string>& args, std::istream& in) {
  const Options options(args, {"level", "depth"}, {"stats"});
  ThinkRequest request;
  Position& p = request.position;
  request.stats = options.Flag("stats");
  request.level = options.Int("level", 1, 5, 4);
  // Without --depth the level serves as the depth: "--level 3" starts from 3.
  request.depth = options.Int("depth", 1, 60, request.level);
  if (std::string error = ReadPosition(in, p); !error.empty()) throw UsageError{error};
  if (!p.CanMove(p.SideToMove()))
    throw UsageError{"player " + std::to_string(p.SideToMove()) +
                     " has no legal move in this position"};
  // ChooseMove picks an opening cell by the disc total alone, without looking at the board, so a
  // total of 4 on another board could yield an illegal move.
  if (p.Discs() == kOpeningDiscs && !(IsStartPosition(p) && p.SideToMove() == kPlayer2))
    throw UsageError{
        "discs 4 means the computer's opening: the board must be the start "
        "position with player 2 to move"};
  return request;
}

// The opening comes from the runtime's generator, fresh in every run.
int ThinkMove(ThinkRequest& request, std::int64_t* nodes) {
  // At 50 discs depth 4 becomes 5; at 60, depth 10 is capped at 67 − 60 = 7.
  request.depth = ScheduleDepth(request.depth, request.position.Discs());
  const int random = request.position.Discs() == kOpeningDiscs ? RuntimeRand()() : 0;
  SearchControl control;
  control.nodes = nodes;
  const Cell choice = ChooseMove(request.position, request.depth, random, control);
  return MoveCode(choice);
}

}  // namespace soribe::engine
