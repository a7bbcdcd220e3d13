// Clicks and keys made while the computer replied wait in the queue until
// the handler that ran the reply returns; played then, they would act on a
// board the player had not yet seen. They are dropped instead.
#pragma once

namespace soribe {

// Handles every event waiting now, dropping the user's input among them:
// mouse buttons, wheel, keys and the shortcuts they make.
void DropWaitingInput();

}  // namespace soribe
