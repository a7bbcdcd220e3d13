#!/usr/bin/env python3
"""How long the game takes to end once asked to, with the accessibility
bridge on and a client listening: starts a one-player game at level 5,
chooses the quit item through AT-SPI, while idle and while the computer
replies to a move, and prints the time from the choice to the end of the
process, for each of a number of runs. With a move made, the game first
asks whether to save it; the time then runs from the answer "don't save".

Usage: exit_latency.py <soribe program> [runs]; needs an X display and the
AT-SPI bus (run it through exit_latency.sh).
"""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support"))
from atspi import application, find, press, wait_until  # noqa: E402

# Level 5, progress and animation on, hints off ("Set.ini").
SETTINGS = bytes([5, 1, 1, 0, 3, 2, 2, 1, 1, 5, 1, 0, 1, 2, 1, 1, 3, 2])


def wait_for(probe, what, seconds=30):
    return wait_until(probe, seconds, 0.02) or sys.exit("timed out waiting for " + what)


def time_exit(program, during_reply):
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "Set.ini"), "wb") as f:
            f.write(SETTINGS)
        game = subprocess.Popen([program], cwd=folder)
        try:
            app = wait_for(lambda: application(game.pid), "the program")
            table = wait_for(lambda: find(app, "canvas"), "the board")
            one_player = wait_for(lambda: find(app, "menu item", "一人プレイ"), "the menu")
            press(find(one_player, "menu item", "スタート"))
            press(wait_for(lambda: find(app, "push button", "はい(Y)"), "the question"))
            # A cell pressed while the question is open does nothing.
            wait_for(lambda: not find(app, "push button", "はい(Y)"), "the question to close")
            legal = wait_for(lambda: [table.getChildAtIndex(i) for i in range(64)
                                      if table.getChildAtIndex(i).description == "置けます"],
                             "the start position")
            quit_item = find(app, "menu item", "終了")
            if during_reply:
                press(legal[0])
            start = time.monotonic()
            press(quit_item)
            if during_reply:
                discard = wait_for(lambda: find(app, "push button", "保存しない(D)"),
                                   "the question whether to save")
                start = time.monotonic()
                press(discard)
            game.wait(30)
            return time.monotonic() - start
        finally:
            if game.poll() is None:
                game.kill()


def main():
    program = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    # The bus hands out the tree once a client listens for its events.
    pyatspi.Registry.registerEventListener(lambda event: None, "object:property-change:accessible-name")
    for during_reply, what in ((False, "idle"), (True, "while the computer replies")):
        times = [time_exit(program, during_reply) for _ in range(runs)]
        print("%-27s slowest %.3f s, fastest %.3f s" % (what, max(times), min(times)))


main()
