#!/usr/bin/env python3
"""A saved game opened as a file manager opens it: xdg-open, on the test's
own desktop where the installed game is the only program, starts the
installed game with the file, and the game shows that game: its window is
titled with the file's name and its board holds the record's discs. 終了 in
the menu ends the game, and xdg-open, which waits for it, with status 0.

Usage: open_saved_game_test.py <prefix> <commands folder under it> <work folder> NAME=VALUE...
with the desktop's variables (see scratch_desktop.sh); needs an X display
and the AT-SPI bus (see open_saved_game_test.sh).
"""
import os
import signal
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi import (application, check, descendants, failures, find, press,  # noqa: E402
                   quit_from_menu, wait_for, wait_until)

# Five moves from the start, two players: the four first discs and one a
# move. A space and a folder name in Japanese, as players name them.
RECORD = "f5d6c3d3c4\n# soribe computer none\n"
DISCS = 4 + 5
FOLDER = "棋譜"
NAME = "first game.soribe"
# The main window's title: the program's name, then the file's.
TITLE = "ソリベ - " + NAME


def parent(pid):
    with open("/proc/%d/stat" % pid) as f:
        # The command's name, in parentheses, may hold spaces.
        return int(f.read().rsplit(")", 1)[1].split()[1])


def started_by(opener, pid):
    try:
        while pid > 1:
            if pid == opener:
                return True
            pid = parent(pid)
    except OSError:  # gone meanwhile
        pass
    return False


def started_game(opener, program):
    """The pid of a process that the opener started, itself or through
    another, running the program."""
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == opener:
            continue
        try:
            running = os.readlink("/proc/%s/exe" % entry)
        except OSError:
            continue
        if running == program and started_by(opener, int(entry)):
            return int(entry)
    return None


def arguments(pid):
    with open("/proc/%d/cmdline" % pid, "rb") as f:
        return [word.decode() for word in f.read().split(b"\0")[1:-1]]


def discs(table):
    cells = (table.getChildAtIndex(i) for i in range(table.childCount))
    return sum(not cell.name.endswith("空き") for cell in cells)


def open_saved_game(program, env, record):
    """Opens the record with xdg-open and reads the game that it starts."""
    opener = subprocess.Popen(["xdg-open", record], cwd=env["HOME"], env=env)
    game = None
    try:
        # xdg-open waits for the program that it starts: once it has ended,
        # it started none, or not the game.
        found = wait_for("the installed game started by xdg-open",
                         lambda: started_game(opener.pid, program) or opener.poll() is not None)
        if found is True:
            check(False, "xdg-open ended, with status %s, without the game" % opener.returncode)
        if found in (None, True):
            return
        game = found
        check(arguments(game) == [record], "the game was given the record: %s" % arguments(game))
        app = wait_for("the game on the AT-SPI bus", lambda: application(game))
        # A first start: the settings file is missing.
        ok = app and wait_for("the missing settings reported", lambda: find(app, "push button", "OK"))
        if ok:
            press(ok)
        frame = app and wait_until(lambda: find(app, "frame", TITLE), 20)
        if app and not frame:
            titles = [node.name for node in descendants(app) if node.getRoleName() == "frame"]
            check(False, "the window is titled %s: %s" % (TITLE, titles))
        table = frame and wait_for("the board", lambda: find(frame, "canvas"))
        if table:
            wait_until(lambda: discs(table) == DISCS, 20)
            check(discs(table) == DISCS, "the board holds the record's %d discs: %d"
                  % (DISCS, discs(table)))
        if app:
            quit_from_menu(app)
        check(opener.wait(20) == 0,
              "xdg-open ended with the game, with status 0: %s" % opener.returncode)
    except subprocess.TimeoutExpired:
        check(False, "xdg-open did not end with the game")
    finally:
        if opener.poll() is None:
            if game and started_by(opener.pid, game):
                os.kill(game, signal.SIGKILL)
            opener.kill()
            opener.wait()


def main():
    prefix, games, work = (os.path.abspath(sys.argv[1]), sys.argv[2], os.path.abspath(sys.argv[3]))
    env = dict(os.environ, **dict(word.split("=", 1) for word in sys.argv[4:]))
    env.pop("LANGUAGE", None)
    folder = os.path.join(env["HOME"], FOLDER)
    os.makedirs(folder)
    record = os.path.join(folder, NAME)
    with open(record, "w", encoding="utf-8") as f:
        f.write(RECORD)
    open_saved_game(os.path.join(prefix, games, "soribe"), env, record)


if __name__ == "__main__":
    main()
    if failures:
        sys.exit(1)
    print("passed")
