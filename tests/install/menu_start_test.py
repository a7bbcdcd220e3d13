#!/usr/bin/env python3
"""The installed game as the menu starts it: the desktop entry's command
line, run from / with a home and XDG folders of its own. Its windows carry
the entry's StartupWMClass, so that the desktop matches them to the entry;
the first start reports the settings file missing and, once answered,
writes the defaults to $XDG_CONFIG_HOME/soribe/Set.ini and nothing else
anywhere; 終了 in the menu ends it.

Usage: menu_start_test.py <prefix> <commands folder under it> <work folder>;
needs an X display and the AT-SPI bus (see menu_start_test.sh).
"""
import os
import re
import shlex
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi import (application, check, failures, find, press, quit_from_menu,  # noqa: E402
                   wait_for)

# The defaults, both copies ("Set.ini").
DEFAULTS = bytes([4, 1, 1, 1, 3, 2, 2, 1, 1, 4, 1, 1, 1, 2, 1, 1, 3, 2])



def desktop_entry(prefix):
    folder = os.path.join(prefix, "share/applications")
    entries = os.listdir(folder)
    check(len(entries) == 1, "one desktop entry: %s" % entries)
    with open(os.path.join(folder, entries[0]), encoding="utf-8") as f:
        return dict(line.rstrip("\n").split("=", 1) for line in f if "=" in line)


def window_classes(pid):
    """The WM_CLASS class of each mapped top-level window of the process."""
    tree = subprocess.run(["xwininfo", "-root", "-children"], capture_output=True, text=True,
                          check=True).stdout
    classes = []
    for window in re.findall(r"^\s+(0x[0-9a-f]+)", tree, re.MULTILINE):
        props = subprocess.run(["xprop", "-id", window, "_NET_WM_PID", "WM_CLASS"],
                               capture_output=True, text=True).stdout
        info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True).stdout
        owner = re.search(r"_NET_WM_PID\(CARDINAL\) = (\d+)", props)
        wm_class = re.search(r'WM_CLASS\(STRING\) = "[^"]*", "([^"]*)"', props)
        if owner and int(owner.group(1)) == pid and "IsViewable" in info:
            classes.append(wm_class.group(1) if wm_class else None)
    return classes


def files_under(folder):
    return sorted(os.path.relpath(os.path.join(root, name), folder)
                  for root, dirs, names in os.walk(folder) for name in dirs + names)


FOLDERS = ("home", "config", "data", "cache", "state", "runtime")


def fresh_environment(prefix, games, work):
    """A home and XDG folders of their own, the installed commands first on
    the PATH and the game's own language."""
    folders = {name: os.path.join(work, name) for name in FOLDERS}
    for folder in folders.values():
        os.makedirs(folder, mode=0o700)
    env = dict(os.environ, HOME=folders["home"], XDG_CONFIG_HOME=folders["config"],
               XDG_DATA_HOME=folders["data"], XDG_CACHE_HOME=folders["cache"],
               XDG_STATE_HOME=folders["state"], XDG_RUNTIME_DIR=folders["runtime"],
               PATH=os.path.join(prefix, games) + ":" + os.environ["PATH"], LC_ALL="C.UTF-8")
    env.pop("LANGUAGE", None)
    return env


def first_start(entry, env, settings):
    """Starts the entry's command from /, reads its window's class at the
    first question, answers it and ends the game from its menu."""
    # The field codes stand for files the menu would pass; it passes none.
    command = [word for word in shlex.split(entry.get("Exec", "")) if not word.startswith("%")]
    game = subprocess.Popen(command, cwd="/", env=env)
    try:
        app = wait_for("the game on the AT-SPI bus", lambda: application(game.pid))
        ok = app and wait_for("the missing settings reported", lambda: find(app, "push button", "OK"))
        if ok:
            classes = window_classes(game.pid)
            check(classes == [entry.get("StartupWMClass")],
                  "the window's class is the entry's StartupWMClass %s: %s"
                  % (entry.get("StartupWMClass"), classes))
            press(ok)
        wait_for("Set.ini", lambda: os.path.exists(settings) and os.path.getsize(settings) == 18)
        if app:
            quit_from_menu(app)
        check(game.wait(20) == 0, "the game ended from its menu with status 0: %s" % game.returncode)
    except subprocess.TimeoutExpired:
        check(False, "the game did not end from its menu")
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()


def check_written(work, settings, root_before):
    """Set.ini with the defaults, and nothing else anywhere. A file left in /
    goes again, so that a failed run leaves / as it was."""
    written_in_root = sorted(set(os.listdir("/")) - set(root_before))
    check(not written_in_root, "nothing written in /, where the game was started: %s"
          % written_in_root)
    for name in written_in_root:
        if os.path.isfile(os.path.join("/", name)):
            os.remove(os.path.join("/", name))
    written = files_under(work)
    check(written == sorted(list(FOLDERS) + ["config/soribe", "config/soribe/Set.ini"]),
          "only Set.ini written: %s" % written)
    if os.path.exists(settings):
        with open(settings, "rb") as f:
            check(f.read() == DEFAULTS, "Set.ini holds the defaults")


def main():
    prefix, games, work = (os.path.abspath(sys.argv[1]), sys.argv[2], os.path.abspath(sys.argv[3]))
    subprocess.run(["cmake", "-E", "remove_directory", work], check=True)
    env = fresh_environment(prefix, games, work)
    settings = os.path.join(env["XDG_CONFIG_HOME"], "soribe", "Set.ini")
    root_before = os.listdir("/")
    first_start(desktop_entry(prefix), env, settings)
    check_written(work, settings, root_before)


if __name__ == "__main__":
    main()
    if failures:
        sys.exit(1)
    print("passed")
