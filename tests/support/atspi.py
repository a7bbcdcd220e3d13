"""Reading the game over AT-SPI, as a screen reader does: the tree of a
program's accessible objects and their actions. Shared by the AT-SPI tests
and the benchmarks, with what the tests report."""
import time

import pyatspi
from gi.repository import GLib


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_until(probe, seconds, interval=0.1):
    """The probe's first true answer within the time, else None."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump()
        try:
            answer = probe()
        except Exception:  # the tree may change under the probe
            answer = None
        if answer:
            return answer
        time.sleep(interval)
    return None


# What a test found wrong, in the order found; a test exits 1 when any.
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED:", what, flush=True)


def wait_for(what, probe, seconds=20):
    """The probe's first true answer within the time, else None."""
    answer = wait_until(probe, seconds)
    if not answer:
        check(False, "timed out waiting for " + what)
    return answer


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def find(node, role, name=None):
    for child in descendants(node):
        if child.getRoleName() == role and (name is None or child.name == name):
            return child
    return None


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("press", "Press"):
            action.doAction(i)
            return
    action.doAction(0)


def quit_from_menu(app):
    """Chooses 終了 in the game's menu; the game may end before it answers."""
    item = wait_for("終了 in the menu", lambda: find(app, "menu item", "終了"))
    if item:
        try:
            press(item)
        except GLib.GError:
            pass
