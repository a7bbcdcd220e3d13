/*
 * Registers with the flow for its own lifetime, turns each question into text and buttons, and
 * passes the answer back from a callback that may run after this object is gone.
 */
#include "play/question_boxes.h"

#include "res/messages.h"

namespace soribe {

QuestionBoxes::QuestionBoxes(Platform& platform, TurnFlow& flow)
    : platform_(platform), flow_(flow) {
  flow_.AddListener(this);
}

// The flow must outlive this object, which still calls it here.
QuestionBoxes::~QuestionBoxes() { flow_.RemoveListener(this); }

void QuestionBoxes::QuestionAsked(const Question& question) {
  platform_.Ask(QuestionText(question, flow_.TwoPlayer()),
                question.YesNo() ? MessageButtons::kYesNo : MessageButtons::kOk,
                [this, alive = std::weak_ptr<bool>(alive_)](StandardButton answer) {
                  // The weak pointer expires with this object, so a late answer touches neither.
                  if (!alive.expired()) flow_.Answer(answer);
                });
}

const char* QuestionText(const Question& question, bool twoPlayer) {
  switch (question.kind) {
    case Question::Kind::kStartOver:
      return kMsgStartOver;
    case Question::Kind::kFirstMove:
      return FirstMoveQuestion(twoPlayer);
    case Question::Kind::kNewGame:
      return WinAnnouncement(twoPlayer, question.player);
    case Question::Kind::kPass:
      return PassMessage(twoPlayer, question.player);
    case Question::Kind::kDraw:
      break;
  }
  return kMsgDraw;
}

}  // namespace soribe
