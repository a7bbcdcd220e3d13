// The engine's help texts: one per command and the overview.
#pragma once

namespace soribe::engine {

// Holds the help texts as constant character arrays: a general one, one for the position format
// and one for each command. Adjacent literals join into one string, so an output line ends where
// "\n" stands, not where a literal does. Ranges and defaults are plain words, not derived from the
// parsing code, so a change to an option or to the position format has to be made here as well.
inline constexpr char kUsage[] =
    "usage: soribe-engine <command> [options]\n"
    "       soribe-engine <command> --help\n"
    "       soribe-engine --version\n"
    "commands:\n"
    "  think [--level L] [--depth D] [--stats] < position\n"
    "      the computer's move for the position: prints '<code> <depth>'\n"
    "  perft N\n"
    "      leaf count N plies deep from the start position\n"
    "  play --level L [--first human|computer] [--human first|random:SEED] [--record]\n"
    "      one one-player game; prints '<player> <code>' or '<player> pass'\n"
    "      per turn, then 'end <count1> <count2>'; or the game as a record\n"
    "  replay < record\n"
    "      the position a saved game's moves lead to, as a position\n"
    "  render [--style S] [--discs P1,P2] [--progress on|off] [--scale 1|2] < position "
    "> board.png\n"
    "      the board view of the position as a PNG picture\n"
    "Options take their value as '--opt value' or '--opt=value'.\n"
    "position: 8 lines of 8 cells ('.', '1', '2'), top row first, then\n"
    "optional lines 'turn N', 'discs N', 'count1 N', 'count2 N'\n"
    "Exit status: 0 done, 2 bad usage or input (one line on standard error).\n";

// The defaults mirror PositionBuilder, which counts the discs and gives player 2 the turn after
// the eighth row, before setting lines override them.
inline constexpr char kPositionHelp[] =
    "The position: 8 lines of 8 cells ('.' empty, '1' and '2' the players'\n"
    "discs), top row first, then optional lines 'turn N' (the player to move,\n"
    "default 2), 'discs N' (discs on the board, default: counted),\n"
    "'count1 N' and 'count2 N' (the players' disc counts, default: counted).\n";

// Ranges and defaults repeat those in ReadThinkRequest. Code 23 means column 3, row 2. The printed
// depth can differ from --depth: 4 becomes 5 at 50 discs.
inline constexpr char kThinkHelp[] =
    "usage: soribe-engine think [--level L] [--depth D] [--stats] < position\n"
    "The computer's move for the position on standard input. Prints\n"
    "'<code> <depth>': the move code 10*y + x (x the column, y the row, 0-7)\n"
    "and the search depth after the endgame deepening.\n"
    "  --level L   the computer's level, 1 to 5 (default 4)\n"
    "  --depth D   the search depth to start from, 1 to 60 (default: the level)\n"
    "  --stats     nodes searched and microseconds taken, on standard error\n";

// Player 1 moves first here, unlike in the position text, whose default turn is player 2.
inline constexpr char kPerftHelp[] =
    "usage: soribe-engine perft N\n"
    "The number of leaves of the game tree N plies deep (0 to 60) from the\n"
    "start position, player 1 to move; a pass counts as a ply.\n";

// Here --level must be given, while think falls back to 4. "Column by column" is ascending bit
// order in a Bitboard, x outer and y inner. The highest seed is 2^32 − 1.
inline constexpr char kPlayHelp[] =
    "usage: soribe-engine play --level L [--first human|computer] [--human first|random:SEED] "
    "[--record]\n"
    "One one-player game from the start position, run by the game's turn\n"
    "driver. Prints '<player> <code>' or '<player> pass' per turn, then\n"
    "'end <count1> <count2>'.\n"
    "  --level L       the computer's level, 1 to 5 (required)\n"
    "  --first WHO     who moves first: human (default) or computer\n"
    "  --human POLICY  player 1's move: first (its first legal cell, column\n"
    "                  by column) or random:SEED (SEED 0 to 4294967295)\n"
    "  --record        print the finished game as a saved game instead, as\n"
    "                  the window saves it and replay reads it\n";

// For a game player 1 began, ParseGameRecord mirrors the columns, so "f5" becomes x = 2 instead of
// 5, with y = 4. It accepts setting lines between moves too, but refuses a setting given twice.
inline constexpr char kReplayHelp[] =
    "usage: soribe-engine replay < record\n"
    "The moves of the saved game on standard input played again by the rules\n"
    "from the start position of the player who began; prints the position\n"
    "they lead to as think and render read it: 8 lines of 8 cells, then\n"
    "'turn N'. A record is the moves in the common notation ('f5d6c3...',\n"
    "columns a-h, rows 1-8, a pass unmarked), then optional lines\n"
    "'# soribe computer none|1|2', '# soribe level L', '# soribe first 1|2'\n"
    "(default 2: the notation's first mover starts where player 2 does).\n"
    "A text that is no record, or a move the rules do not allow, gets the\n"
    "game's own message.\n";

// The first two literals form one output line. "--discs 0,1" makes player 1 blue and player 2 red;
// the 2x size doubles both sides, 2 · 610 by 2 · 477.
inline constexpr char kRenderHelp[] =
    "usage: soribe-engine render [--style S] [--discs P1,P2] [--progress on|off] [--scale 1|2] "
    "< position > board.png\n"
    "The board view of the position on standard input, as the window paints\n"
    "it during a game, written as a PNG picture to standard output.\n"
    "  --style S          the board style, 0 to 9 (default 0)\n"
    "  --discs P1,P2      the players' disc types: 0 blue, 1 red, 2 yellow,\n"
    "                     3 green (default 0,1)\n"
    "  --progress on|off  the progress strip's colour (default off)\n"
    "  --scale 1|2        the picture at 1x (610 x 477) or, as a high-density\n"
    "                     screen shows it, at 2x (1220 x 954) (default 1)\n";

}  // namespace soribe::engine
