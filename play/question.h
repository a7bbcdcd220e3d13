// A question the game waits on: it stays in the state of asking until the
// answer comes in, as a click does.
#pragma once

namespace soribe {

struct Question {
  enum class Kind {
    kStartOver,  // a start command during a game: abandon it? (yes/no)
    kFirstMove,  // does player 1 begin? (yes/no)
    kNewGame,    // `player` has won: a new game? (yes/no)
    kPass,       // `player` cannot move and passes (OK)
    kDraw,       // the game is drawn (OK)
  };
  Kind kind = Kind::kFirstMove;
  int player = 0;

  bool YesNo() const { return kind != Kind::kPass && kind != Kind::kDraw; }
  friend bool operator==(const Question&, const Question&) = default;
};

}  // namespace soribe
