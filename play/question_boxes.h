// The turn flow's questions as the game's message boxes: each one shown
// window-modal while the flow waits, its answer handed back to the flow.
#pragma once

#include "platform/platform.h"
#include "play/game_listener.h"
#include "play/turn_flow.h"

namespace soribe {

class QuestionBoxes : private GameListener {
 public:
  QuestionBoxes(Platform& platform, TurnFlow& flow);
  ~QuestionBoxes() override;
  QuestionBoxes(const QuestionBoxes&) = delete;
  QuestionBoxes& operator=(const QuestionBoxes&) = delete;

 private:
  void QuestionAsked(const Question& question) override;

  Platform& platform_;
  TurnFlow& flow_;
  // Answers come through the event loop: none reaches a flow that went.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The text of the box that asks `question`, in the game's mode.
const char* QuestionText(const Question& question, bool twoPlayer);

}  // namespace soribe
