// The texts a player reads are the program's own Japanese, marked for the
// translation catalogues with SORIBE_TR_NOOP(context, text), which leaves
// the text as it is. lupdate collects the marked texts (it reads the macro
// as QT_TRANSLATE_NOOP); the shell looks each one up in its context when it
// shows it.
#pragma once

#define SORIBE_TR_NOOP(context, text) text

// The contexts, as the marks spell them.
namespace soribe::tr_context {

inline constexpr char kMessages[] = "Messages";  // res/messages.h
inline constexpr char kShell[] = "Shell";        // res/shell_strings.h
inline constexpr char kDialogs[] = "Dialogs";    // res/dialog_templates.h
inline constexpr char kAccess[] = "Access";      // res/access_strings.h

}  // namespace soribe::tr_context
