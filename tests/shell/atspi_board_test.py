#!/usr/bin/env python3
"""The board as a screen reader sees it, over AT-SPI: a menu item's
action returns while the options dialog it opens waits for the player;
the game is started through the menu and its question answered through
the message box's buttons; then the board shows 64 named cells, four of
them filled, the legal ones described, and a cell's action plays it, the
changed cells telling so by name-change events.

Usage: atspi_board_test.py <soribe program>; runs the program in a fresh
folder and needs an X display and the AT-SPI bus (see atspi_board_test.sh).
"""
import os
import subprocess
import sys
import tempfile

import pyatspi
from gi.repository import Atspi, GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi import application, check, failures, find, press, pump, wait_for  # noqa: E402

# Level 1, progress, animation and hints off, the disc types and board style
# of the defaults, both copies ("Set.ini").
SETTINGS = bytes([1, 0, 0, 0, 3, 2, 2, 1, 1, 1, 0, 0, 0, 2, 1, 1, 3, 2])



def choose(item, what):
    """Presses a menu item as a screen reader does, whose call must return
    while the command goes on; a reader waits this long at most."""
    Atspi.set_timeout(10000, -1)
    try:
        press(item)
    except GLib.GError as error:
        check(False, "%s's action returned: %s" % (what, error))


def answer_box(app, button):
    found = wait_for("a button " + button, lambda: find(app, "push button", button))
    if found:
        press(found)


def cells(table):
    return [table.getChildAtIndex(i) for i in range(table.childCount)]


def main():
    program = os.path.abspath(sys.argv[1])
    renamed = []

    def on_name(event):
        if event.source.getRoleName() == "table cell":
            renamed.append(event.source.name)

    described = []

    def on_description(event):
        described.append(event.source.getRoleName())

    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
    pyatspi.Registry.registerEventListener(on_description,
                                           "object:property-change:accessible-description")
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "Set.ini"), "wb") as f:
            f.write(SETTINGS)
        game = subprocess.Popen([program], cwd=folder)
        try:
            app = wait_for("the program on the AT-SPI bus", lambda: application(game.pid))
            if not app:
                return
            table = wait_for("the board", lambda: find(app, "canvas"))
            if not table:
                return
            check(table.name == "盤", "the board is named 盤: " + table.name)
            check(table.childCount == 64, "64 cells: %d" % table.childCount)
            check(table.queryTable().nRows == 8 and table.queryTable().nColumns == 8,
                  "8 rows and 8 columns")

            one_player = wait_for("the one-player menu", lambda: find(app, "menu item", "一人プレイ"))
            options = find(one_player, "menu item", "一人プレイのオプション") if one_player else None
            start = find(one_player, "menu item", "スタート") if one_player else None
            check(options is not None and start is not None, "the one-player menu's items")
            if not options or not start:
                return

            # A menu item's action returns while the dialog it opens waits
            # for the player; its Cancel button closes it.
            choose(options, "the options item")
            dialog = wait_for("the options dialog", lambda: find(app, "dialog", "ﾀﾞｲｱﾛｸﾞ"))
            if not dialog:
                return
            answer_box(dialog, "ｷｬﾝｾﾙ")
            wait_for("the options dialog to close", lambda: find(app, "dialog") is None)

            choose(start, "the start item")
            answer_box(app, "はい(Y)")  # the player begins
            # The board takes no move while the question is open.
            wait_for("the question to close", lambda: find(app, "push button", "はい(Y)") is None)
            wait_for("the start position",
                     lambda: sum(not c.name.endswith("空き") for c in cells(table)) == 4)
            names = [c.name for c in cells(table)]
            filled = sorted(n for n in names if not n.endswith(" 空き"))
            check(filled == ["D4 あなた", "D5 コンピューター", "E4 コンピューター", "E5 あなた"],
                  "the start position: %s" % filled)
            check(len(set(names)) == 64, "every cell has a name of its own")
            legal = [c for c in cells(table) if c.description == "置けます"]
            check(len(legal) == 4, "four legal moves: %d" % len(legal))
            check(table.description.endswith("あなたの番です"),
                  "the board says whose turn it is: " + table.description)

            # The first legal cell, played through its action.
            cell = legal[0]
            place = cell.name.split(" ")[0]
            renamed.clear()
            described.clear()
            press(cell)
            wait_for("the computer's reply",
                     lambda: sum(not c.name.endswith("空き") for c in cells(table)) == 6)
            check(cell.name == place + " あなた", "the played cell: " + cell.name)
            check(any(n == place + " あなた" for n in renamed),
                  "the played cell's name change was announced: %s" % renamed)
            check(len(renamed) >= 4, "placed and flipped cells announced: %s" % renamed)
            check(table.description.endswith("あなたの番です"),
                  "the player is to move again: " + table.description)
            # The counts went out as changes of the board's description;
            # of the cells' descriptions only the focused cell's, not one
            # per cell that changed.
            pump()
            check(described.count("canvas") >= 1,
                  "the board's new description was announced: %s" % described)
            check(described.count("table cell") <= 2,
                  "no storm of cell description changes: %s" % described)
        finally:
            game.terminate()
            game.wait(10)


if __name__ == "__main__":
    main()
    if failures:
        sys.exit(1)
    print("passed")
