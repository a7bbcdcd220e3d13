#!/usr/bin/env python3
"""What a blind player hears from Orca, in the game's language: after the
player's move, the computer's reply with its cell and the new counts
without another key; Return on a cell where no disc can go; in a
two-player game played to its end, a pass and the result with the final
score; in the options, a level button with its group and a stepper's new
value; Ctrl+Z, Ctrl+Shift+Z and Ctrl+S say what they did, or that there
was nothing to do.

Usage: orca_speech_test.py <soribe program> <Orca's debug file> <ja|en>;
needs an X display, the AT-SPI bus and Orca writing that file (see
orca_speech_test.sh).
"""
import os
import re
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

import atspi_board_test as atspi  # noqa: E402
from atspi import check, failures, wait_for, wait_until  # noqa: E402

# The texts as a player reads them, written out here rather than taken
# from the program.
TEXTS = {
    "ja": {
        "env": {"LANGUAGE": "", "LC_ALL": "", "LC_MESSAGES": "", "LANG": "ja_JP.UTF-8"},
        "one": "一人プレイ", "two": "二人プレイ", "start": "スタート",
        "yes": "はい(Y)", "no": "いいえ(N)", "empty": "空き",
        "you": "あなた", "computer": "コンピューター",
        "player1": "プレイヤー１", "player2": "プレイヤー２",
        "moved": "{} {}、{}枚返しました。", "to_move": "{}の番です。",
        "counts": "{}：{}、{}：{}。", "passed": "{}はパスです。", "wins": "{}の勝ち！",
        "cannot": "ここには置けません", "join": "", "result": r"の勝ち！|ドロー",
        "options": "一人プレイのオプション", "weakest": "強さ 弱", "stepped": "ユーザーの駒：青",
        "start_over": "最初からやりますか", "game": "ゲーム",
        "keys": {"l": "置ける所：", "s": "あなた：2、コンピューター：2。", "m": "まだ手がありません",
                 "r": "行目："}, "hint": "ヒント", "about": "ソリベ のﾊﾞｰｼﾞｮﾝ情報", "board": "盤",
        "no_undo": "元に戻す手がありません", "no_redo": "やり直す手がありません",
        "saved": "保存しました：", "menu_key": None,
    },
    "en": {
        "env": {"LANGUAGE": "", "LC_ALL": "", "LC_MESSAGES": "", "LANG": "en_US.UTF-8"},
        "one": "One Player", "two": "Two Players", "start": "Start",
        "yes": "Yes", "no": "No", "empty": "empty",
        "you": "You", "computer": "Computer",
        "player1": "Player 1", "player2": "Player 2",
        "moved": "{} {}, {} turned.", "to_move": "{} to move.",
        "counts": "{}: {}, {}: {}.", "passed": "{} passes.", "wins": "{} wins!",
        "cannot": "You can't move there", "join": " ", "result": r"You win!|wins!|\bDraw\b",
        "options": "One-Player Options", "weakest": "Strength 1", "stepped": "Discs for You: Blue",
        "start_over": "Start over?", "game": "Game",
        "keys": {"l": "Legal moves: ", "s": "You: 2, Computer: 2.", "m": "No moves yet",
                 "r": "Row "}, "hint": "Hint", "about": "About Soribe", "board": "Board",
        "no_undo": "Nothing to undo", "no_redo": "Nothing to redo",
        "saved": "Saved: ", "menu_key": ("g", "One Player"),
    },
}

# Level 1, progress, animation and hints off, the disc types and board style
# of the defaults, both copies ("Set.ini").
SETTINGS = atspi.SETTINGS

# A two-player game in which player 1 passes twice before its end, 9 to 53.
PASSING_GAME = (
    "C5 C4 D3 E6 C3 B3 A3 C2 D1 C6 B4 A2 D2 A4 B6 E3 A5 C1 F2 A6 F5 E1 E7 G1 F3 D6 B1 G5 "
    "D7 D8 C7 C8 B7 E8 E2 G3 F6 F1 F8 F4 H2 G8 B2 B8 G4 H4 A7 B5 H3 G7 H6 G2 F7 H1 H7 A8 "
    "A1 G6").split()
PASSES_AFTER = (56, 57)  # player 1 is told to pass after this many moves

KEY_RETURN = 0xFF0D
KEY_TAB = 0xFF09
KEY_SPACE = 0x20
KEY_ESCAPE = 0xFF1B
KEY_F10 = 0xFFC7
KEY_RIGHT = 0xFF53
SHIFT, CONTROL, ALT = 1, 4, 8  # X's modifier masks


class Speech:
    """Orca's utterances as its debug file records them."""

    def __init__(self, path):
        self.path = path
        self.seen = 0

    def said(self):
        with open(self.path, encoding="utf-8", errors="replace") as f:
            # The text may hold quotes; the voice's settings end the line.
            return re.findall(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)? ?\{[^{}]*\}$", f.read(),
                              re.M)

    def mark(self):
        """Waits as a listener does for the speech to end, then starts the
        utterances anew."""
        self.settle()
        self.seen = len(self.said())

    def settle(self, quiet=0.2, seconds=20):
        """Orca writes every event it works through to its debug file: once
        the file stops growing, Orca has caught up. A key sent while Orca is
        far behind (a busy machine, a dialog's many events) makes it prune
        its queue as a flood, and what the key caused may go unsaid."""
        size, since = -1, time.monotonic()
        end = since + seconds
        while time.monotonic() < end:
            now, grown = time.monotonic(), os.path.getsize(self.path)
            if grown != size:
                size, since = grown, now
            elif now - since >= quiet:
                return
            time.sleep(0.05)

    def wait(self, what, predicate, seconds=20):
        """The first utterance since the last mark that the predicate takes."""
        def probe():
            for text in self.said()[self.seen:]:
                if predicate(text):
                    return text
            return None
        found = wait_for(what, probe, seconds)
        if not found:
            print("  Orca said since then:", self.said()[self.seen:], flush=True)
        return found


def news(t, *parts):
    """One utterance: its sentences joined as the language joins them."""
    return t["join"].join(parts)


def gone(node):
    try:
        return node.getState().contains(Atspi.StateType.DEFUNCT) or \
            not node.getState().contains(Atspi.StateType.SHOWING)
    except Exception:  # the box and its buttons are gone
        return True


def answer_box(app, button):
    """Presses the button of the message box that shows, and waits for the
    box to go, so that the next box is not taken for it."""
    found = wait_for("a button " + button, lambda: atspi.find(app, "push button", button))
    if found:
        atspi.press(found)
        wait_for("the box with " + button + " to close", lambda: gone(found))


def spoken_move(t, side, place):
    """A pattern for the words of a move, whatever it turned."""
    return re.escape(t["moved"].format(side, place, "TURNED")).replace("TURNED", r"\d+")


def cell_named(table, place):
    return next((c for c in atspi.cells(table) if c.name.split(" ")[0] == place), None)


def owners(table, t):
    return {c.name.split(" ")[0]: c.name.split(" ", 1)[1] for c in atspi.cells(table)
            if not c.name.endswith(" " + t["empty"])}


def counts_on(table, t, side1, side2):
    names = list(owners(table, t).values())
    return t["counts"].format(side1, names.count(side1), side2, names.count(side2))


def one_player_game(app, table, speech, t):
    start = atspi.find(atspi.find(app, "menu item", t["one"]), "menu item", t["start"])
    atspi.choose(start, "the one-player start item")
    answer_box(app, t["yes"])  # the player begins
    wait_for("the start position", lambda: len(owners(table, t)) == 4)

    cell = next(c for c in atspi.cells(table) if c.description)
    place = cell.name.split(" ")[0]
    speech.mark()
    atspi.press(cell)
    # Briefly: the counts come on S, not after every move.
    mine = news(t, t["moved"].format(t["you"], place, 1), t["to_move"].format(t["computer"]))
    check(speech.wait("the player's move", lambda s: s.endswith(mine)) is not None,
          "the player's move is spoken: " + mine)

    reply = spoken_move(t, t["computer"], "CELL").replace("CELL", "([A-H][1-8])")
    spoken = speech.wait("the computer's reply", lambda s: re.search(reply, s))
    wait_for("the reply on the board", lambda: len(owners(table, t)) == 6)
    if spoken:
        their = re.search(reply, spoken).group(1)
        check(owners(table, t).get(their) == t["computer"],
              "the spoken reply %s is the computer's cell: %s" % (their, spoken))
        rest = t["to_move"].format(t["you"])
        check(spoken.endswith(rest), "then whose turn (%s): %s" % (rest, spoken))

    # After the reply the cursor waits on a cell the player may play, and
    # Orca reads it as it takes the focus.
    check(speech.wait("the cursor on a cell to play", lambda s: re.search(
        r"\b[A-H][1-8] %s\.$" % t["empty"], s)) is not None,
        "after the reply the cursor's cell, one the player may play, is spoken")

    # Return on the occupied cell the player just played, by keys: its name
    # typed puts the cursor there.
    focus_board(app, table)
    before = owners(table, t)
    speech.mark()
    for key in place.lower():
        Atspi.generate_keyboard_event(ord(key), None, Atspi.KeySynthType.SYM)
    # The cursor's cell takes the focus, and Orca reads it.
    check(speech.wait("the typed cell", lambda s: re.search(
        r"\b%s %s" % (place, t["you"]), s)) is not None,
        "the typed cell %s is spoken as it takes the focus" % place)
    Atspi.generate_keyboard_event(KEY_RETURN, None, Atspi.KeySynthType.SYM)
    check(speech.wait("Return on an occupied cell", lambda s: t["cannot"] in s) is not None,
          "Return on %s says: %s" % (place, t["cannot"]))
    check(owners(table, t) == before, "Return on an occupied cell changes nothing")


CELL_SAID = r"^[A-H][1-8] \S+( %s| %s)?\.?$" % ("置けます", "legal move")


def answers_by_keys(app, table, speech, t):
    """Escape on a question says it again; each question answered by its
    key or the mouse gives the board the focus back, and Orca reads the
    cursor's cell; Up and Down read one cell, as Left and Right do."""
    start = atspi.find(atspi.find(app, "menu item", t["one"]), "menu item", t["start"])
    # Go on with the game, by N and by a click on No; start over, the
    # player first.
    for answers in (["n"], ["click"], ["y", "y"]):
        atspi.choose(start, "the one-player start item")
        if answers == ["n"]:
            wait_for("a question", lambda: atspi.find(app, "push button", t["yes"]))
            speech.mark()
            Atspi.generate_keyboard_event(KEY_ESCAPE, None, Atspi.KeySynthType.SYM)
            # The box reads its question as it opens; Escape's comes after
            # the key's own echo.
            def again():
                said = speech.said()[speech.seen:]
                after = said[said.index("escape ") + 1:] if "escape " in said else []
                return any(s.rstrip(".") == t["start_over"] for s in after)
            check(wait_until(again, 10), "Escape on the question says it again: " +
                  t["start_over"])
        for key in answers:
            button = wait_for("a question", lambda: atspi.find(app, "push button", t["yes"]))
            speech.mark()
            if key == "click":
                no = atspi.find(app, "push button", t["no"])
                box = no.queryComponent().getExtents(Atspi.CoordType.SCREEN)
                Atspi.generate_mouse_event(box.x + box.width // 2, box.y + box.height // 2, "b1c")
            else:
                Atspi.generate_keyboard_event(ord(key), None, Atspi.KeySynthType.SYM)
            wait_for("the question answered by " + key, lambda: gone(button))
        check(speech.wait("the cursor's cell after " + key, lambda s: re.match(CELL_SAID, s))
              is not None, "after %s the board has the focus and its cell is read" % answers)
    for arrow in (0xFF54, 0xFF52):  # Down, Up
        speech.mark()
        Atspi.generate_keyboard_event(arrow, None, Atspi.KeySynthType.SYM)
        cell = speech.wait("the cell above or below", lambda s: re.match(CELL_SAID, s))
        time.sleep(0.5)
        cells = [s for s in speech.said()[speech.seen:] if re.match(CELL_SAID, s)]
        check(cell is not None and len(cells) == 1, "one cell read, not its row: %s" % cells)


def chord(modifiers, key):
    """A key with modifiers held, as AT-SPI types it: the modifiers locked
    around the key."""
    Atspi.generate_keyboard_event(modifiers, None, Atspi.KeySynthType.LOCKMODIFIERS)
    Atspi.generate_keyboard_event(ord(key), None, Atspi.KeySynthType.SYM)
    Atspi.generate_keyboard_event(modifiers, None, Atspi.KeySynthType.UNLOCKMODIFIERS)


def document_keys(app, speech, t):
    """In a game without a move: Ctrl+Z and Ctrl+Shift+Z say there is
    nothing to take back or play again; the first Ctrl+S asks for a name,
    and once the dialog closes the board has the focus back; each Ctrl+S
    says the game was saved, the second without a dialog; in English,
    Alt+G opens the Game menu after the dialog."""
    for keys, heard in (((CONTROL, "z"), t["no_undo"]), ((CONTROL | SHIFT, "z"), t["no_redo"])):
        speech.mark()
        chord(*keys)
        check(speech.wait(heard, lambda s: heard in s) is not None, "said: " + heard)
    speech.mark()
    chord(CONTROL, "s")
    dialog = wait_for("the save dialog", lambda: atspi.find(app, "dialog"))
    if not dialog:
        return
    speech.settle()
    Atspi.generate_keyboard_event(KEY_RETURN, None, Atspi.KeySynthType.SYM)
    wait_for("the save dialog to close", lambda: gone(dialog))
    saved = speech.wait("the save", lambda s: s.startswith(t["saved"]))
    check(saved is not None and ".soribe" in saved, "the save is said with its name: %s" % saved)
    check(speech.wait("the cell after the save", lambda s: re.match(CELL_SAID, s)) is not None,
          "after the save dialog the board has the focus and its cell is read")
    speech.mark()
    chord(CONTROL, "s")
    again = speech.wait("the second save", lambda s: s.startswith(t["saved"]))
    check(again == saved and not atspi.find(app, "dialog"),
          "the second Ctrl+S saves at once and says so: %s" % again)
    if t["menu_key"]:
        letter, item = t["menu_key"]
        speech.mark()
        chord(ALT, letter)
        check(speech.wait(item, lambda s: s.startswith(item)) is not None,
              "Alt+%s opens its menu: %s" % (letter.upper(), item))
        # The first Escape closes the menu, back to its title on the bar;
        # the second leaves the bar.
        speech.mark()
        Atspi.generate_keyboard_event(KEY_ESCAPE, None, Atspi.KeySynthType.SYM)
        check(speech.wait("the menu's title", lambda s: s.startswith(t["game"])) is not None,
              "Escape closes the menu and its title is read: " + t["game"])
        Atspi.generate_keyboard_event(KEY_ESCAPE, None, Atspi.KeySynthType.SYM)
        check(speech.wait("the cell after the menu", lambda s: re.match(CELL_SAID, s))
              is not None, "Escape twice leaves the menu and the board's cell is read")


def reading_keys(speech, t):
    """At the start of a game: L, S, M and R read the board aloud; Tab
    goes to a cell the player may play and reads it."""
    for key, heard in t["keys"].items():
        speech.mark()
        Atspi.generate_keyboard_event(ord(key), None, Atspi.KeySynthType.SYM)
        check(speech.wait("the %s key" % key, lambda s: heard in s) is not None,
              "%s reads: %s" % (key.upper(), heard))
    speech.mark()
    Atspi.generate_keyboard_event(KEY_TAB, None, Atspi.KeySynthType.SYM)
    # Orca reads the cell's name, then its description.
    check(speech.wait("the cell Tab goes to", lambda s: re.match(CELL_SAID, s)) is not None and
          speech.wait("its description", lambda s: s in ("置けます.", "legal move.")) is not None,
          "Tab goes to a cell the player may play")


def menus_by_f10(speech, t):
    """F10 opens the first menu, Right goes on to the next menus, read on
    their first items, without the board read in between; Escape gives the
    board its focus back."""
    steps = ((KEY_F10, t["game"]), (KEY_RIGHT, t["hint"]), (KEY_RIGHT, t["about"]))
    first = len(speech.said())
    for key, item in steps:
        speech.mark()
        Atspi.generate_keyboard_event(key, None, Atspi.KeySynthType.SYM)
        check(speech.wait(item, lambda s: s.startswith(item)) is not None,
              "the menu item is read: " + item)
    board = [s for s in speech.said()[first:] if s.startswith(t["board"])]
    check(not board, "the board is not read between the menus: %s" % board)
    speech.mark()
    Atspi.generate_keyboard_event(KEY_ESCAPE, None, Atspi.KeySynthType.SYM)
    check(speech.wait("the cell after the menus", lambda s: re.match(CELL_SAID, s)) is not None,
          "Escape closes the menus and the board's cell is read")


def two_player_game(app, table, speech, t):
    start = atspi.find(atspi.find(app, "menu item", t["two"]), "menu item", t["start"])
    atspi.choose(start, "the two-player start item")
    answer_box(app, t["yes"])  # abandon the game in play
    answer_box(app, t["yes"])  # player 1 begins
    wait_for("the start position", lambda: len(owners(table, t)) == 4)
    p1, p2 = t["player1"], t["player2"]
    side = p1
    for done, place in enumerate(PASSING_GAME):
        if done in PASSES_AFTER:
            speech.mark()
            answer_box(app, "OK")  # the message that player 1 must pass
            passed = news(t, t["passed"].format(p1), t["to_move"].format(p2))
            check(speech.wait("the pass", lambda s: passed in s) is not None,
                  "the pass is spoken: " + passed)
            side = p2
        speech.mark()
        atspi.press(cell_named(table, place))
        # Each move is heard before the next is made, as a player would.
        moved = spoken_move(t, side, place)
        if not speech.wait("move %d at %s" % (done + 1, place), lambda s: re.search(moved, s)):
            return
        side = p2 if side == p1 else p1
    # The box tells the winner; the counts are said once, before it.
    final = t["counts"].format(p1, 9, p2, 53)
    check(speech.wait("the final counts", lambda s: s == final) is not None,
          "the final counts are spoken: " + final)
    winner = t["wins"].format(p2)
    check(speech.wait("the winner", lambda s: winner in s) is not None,
          "the box tells the winner: " + winner)
    answer_box(app, t["no"])  # no new game


def focus_board(app, table):
    """A click on the frame's corner gives the board the keyboard."""
    frame = atspi.find(app, "frame")
    box = frame.queryComponent().getExtents(Atspi.CoordType.SCREEN)
    Atspi.generate_mouse_event(box.x + box.width - 5, box.y + 5, "b1c")
    wait_for("the board focused", lambda: table.getState().contains(Atspi.StateType.FOCUSED)
             or any(c.getState().contains(Atspi.StateType.FOCUSED) for c in atspi.cells(table)),
             5)


def keys_only_game(app, table, speech, t):
    """A whole one-player game by Return alone, the cursor waiting on a cell
    the player may play: every move and reply is heard, the result ends it,
    and it takes at most three keys a move."""
    start = atspi.find(atspi.find(app, "menu item", t["one"]), "menu item", t["start"])
    atspi.choose(start, "the one-player start item")
    answer_box(app, t["yes"])  # abandon the game in play
    answer_box(app, t["yes"])  # the player begins
    wait_for("the start position", lambda: len(owners(table, t)) == 4)
    focus_board(app, table)
    mine = spoken_move(t, t["you"], "CELL").replace("CELL", "[A-H][1-8]")
    theirs = spoken_move(t, t["computer"], "CELL").replace("CELL", "[A-H][1-8]")
    keys = moves = replies = misses = 0
    whole = len(speech.said())

    def since(first):
        return speech.said()[first:]

    while keys < 200 and misses < 3:
        if any(re.search(t["result"], s) for s in since(whole)):
            break
        ok = atspi.find(app, "push button", "OK")
        speech.settle()
        first = len(speech.said())
        Atspi.generate_keyboard_event(KEY_RETURN, None, Atspi.KeySynthType.SYM)
        keys += 1
        if ok:  # a pass, answered by its key
            wait_for("the pass box to close", lambda: gone(ok))
            continue
        # The first Return may only show the cursor.
        if not wait_until(lambda: any(re.search(mine, s) for s in since(first)), 5):
            misses += 1
            continue
        moves += 1
        # The reply, the result or a box that asks for OK comes next.
        wait_until(lambda: any(
            re.search(theirs, s) or re.search(t["result"], s) for s in since(first))
            or atspi.find(app, "push button", "OK"), 10)
        if any(re.search(theirs, s) for s in since(first)):
            replies += 1
    check(any(re.search(t["result"], s) for s in speech.said()[whole:]),
          "the game by keys ends with its result spoken")
    check(replies > 0 and moves > 10, "%d moves and %d replies heard" % (moves, replies))
    check(keys <= 3 * moves, "%d keys for %d moves: at most three a move" % (keys, moves))
    answer_box(app, t["no"])  # no new game
    print("  %d keys, %d moves, %d replies" % (keys, moves, replies), flush=True)


def options_dialog(app, speech, t):
    """The level buttons read with their group; Space on a stepper's arrow
    tells what it now shows; Escape closes the dialog unchanged and gives
    the board the focus back."""
    speech.mark()
    item = atspi.find(atspi.find(app, "menu item", t["one"]), "menu item", t["options"])
    atspi.choose(item, "the one-player options item")
    check(speech.wait("the checked level", lambda s: t["weakest"] in s) is not None,
          "the dialog opens on the level, read with its group: " + t["weakest"])
    # Past the three check boxes to the first stepper's left arrow.
    for _ in range(4):
        Atspi.generate_keyboard_event(KEY_TAB, None, Atspi.KeySynthType.SYM)
        time.sleep(0.2)
    speech.mark()
    Atspi.generate_keyboard_event(KEY_SPACE, None, Atspi.KeySynthType.SYM)
    check(speech.wait("the stepped colour", lambda s: t["stepped"] in s) is not None,
          "Space on the arrow tells the new colour: " + t["stepped"])
    speech.mark()
    Atspi.generate_keyboard_event(KEY_ESCAPE, None, Atspi.KeySynthType.SYM)
    check(speech.wait("the cell after the dialog", lambda s: re.match(CELL_SAID, s)) is not None,
          "after the dialog the board has the focus and its cell is read")


def main():
    program, log, language = sys.argv[1], sys.argv[2], sys.argv[3]
    t = TEXTS[language]
    speech = Speech(log)
    begun = len(speech.said())
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "Set.ini"), "wb") as f:
            f.write(SETTINGS)
        # The file dialog keeps its state in the home folder: the test's own.
        game = subprocess.Popen([program], cwd=folder,
                                env={**os.environ, **t["env"], "HOME": folder,
                                     "XDG_CONFIG_HOME": os.path.join(folder, ".config")})
        try:
            app = wait_for("the program on the AT-SPI bus", lambda: atspi.application(game.pid))
            table = app and wait_for("the board", lambda: atspi.find(app, "canvas"))
            if not table:
                return
            one_player_game(app, table, speech, t)
            answers_by_keys(app, table, speech, t)
            document_keys(app, speech, t)
            reading_keys(speech, t)
            menus_by_f10(speech, t)
            two_player_game(app, table, speech, t)
            keys_only_game(app, table, speech, t)
            options_dialog(app, speech, t)
            # The news comes without the role word of a notification.
            roles = [s for s in speech.said()[begun:] if re.match(r"notification\b", s)]
            check(not roles, "no news begins with its role word: %s" % roles[:3])
        finally:
            game.terminate()
            game.wait(10)


if __name__ == "__main__":
    main()
    if failures:
        sys.exit(1)
    print("passed", sys.argv[3])
