#!/usr/bin/env python3
"""How quickly the game answers a screen reader while the computer replies:
plays the first legal cell through its AT-SPI action, then asks the board
for its description over and over until the computer has replied, for a
number of moves at level 5 with the progress bar and the ripple on. Prints
how long the action took to return and the slowest and median answers.

Usage: atspi_latency.py <soribe program> [moves]; needs an X display and
the AT-SPI bus (run it through atspi_latency.sh).
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support"))
from atspi import application, find, press, wait_until  # noqa: E402

# Level 5, progress and animation on, hints off, the default disc types and
# board style, both copies ("Set.ini").
SETTINGS = bytes([5, 1, 1, 0, 3, 2, 2, 1, 1, 5, 1, 0, 1, 2, 1, 1, 3, 2])


def wait_for(probe, seconds=30, what=""):
    return wait_until(probe, seconds, 0.05) or sys.exit("timed out waiting for " + what)


def discs(table):
    return sum(not table.getChildAtIndex(i).name.endswith("空き") for i in range(64))


def main():
    program = os.path.abspath(sys.argv[1])
    moves = int(sys.argv[2]) if len(sys.argv) > 2 else 8
    presses, answers = [], []
    # The bus hands out the tree once a client listens for its events.
    pyatspi.Registry.registerEventListener(lambda event: None, "object:property-change:accessible-name")
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "Set.ini"), "wb") as f:
            f.write(SETTINGS)
        game = subprocess.Popen([program], cwd=folder)
        try:
            app = wait_for(lambda: application(game.pid), what="the program")
            table = wait_for(lambda: find(app, "canvas"), what="the board")
            one_player = wait_for(lambda: find(app, "menu item", "一人プレイ"), what="the menu")
            press(find(one_player, "menu item", "スタート"))
            press(wait_for(lambda: find(app, "push button", "はい(Y)"), what="the question"))
            wait_for(lambda: discs(table) == 4, what="the start position")
            for move in range(moves):
                before = discs(table)
                legal = [table.getChildAtIndex(i) for i in range(64)
                         if table.getChildAtIndex(i).description == "置けます"]
                if not legal:
                    print("no legal cell after %d moves: %s" % (move, table.description))
                    break
                start = time.monotonic()
                press(legal[0])
                presses.append(time.monotonic() - start)
                end = time.monotonic() + 30
                while time.monotonic() < end:
                    asked = time.monotonic()
                    description = table.description
                    answers.append(time.monotonic() - asked)
                    if description.endswith("あなたの番です") and discs(table) >= before + 2:
                        break
        finally:
            game.terminate()
            game.wait(10)
    ms = lambda s: "%.1f ms" % (s * 1000)
    print("action returned: slowest %s, median %s over %d moves"
          % (ms(max(presses)), ms(statistics.median(presses)), len(presses)))
    print("board answered: slowest %s, median %s over %d questions"
          % (ms(max(answers)), ms(statistics.median(answers)), len(answers)))


if __name__ == "__main__":
    main()
