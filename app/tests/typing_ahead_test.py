#!/usr/bin/python3
"""Keys and mouse presses as a user types them on a desktop, faster than the windows open, on a
private desktop with a window manager (desktop_session.py), read back as a screen reader would
(AT-SPI). The input typed ahead is sent while the program is stopped, so that every event of a
burst is waiting before the first dialog opens, however quick or loaded the machine.

Typing straight after start-up replaces the value, which the window opens with selected. Then
each burst of the table below is typed ahead into a program of its own, on the keyboard layout
it names. Whatever the burst opens and closes, each event must reach the window that has the
keyboard when the program gets to it, keys through the keyboard layout and the input method as
typed keys do, and the main window gets only what is typed after the last dialog has closed.
A key or two typed after the burst, in the same stop, follow it and show that it is over: each
row's value is read after them. Once the main window has the keyboard again, some rows open the
dialog again, which must be centred on the screen: a dialog that a key typed ahead closed before
the window manager had placed it has no place of its own to come back to.

Usage: typing_ahead_test.py BANDIVO
"""

import os
import signal
import subprocess
import sys
from collections import namedtuple

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from desktop_session import (  # noqa: E402
    START_TIMEOUT, DesktopSession, SessionError, succeeds, wait_for_exit, wait_until, xdotool)

# A burst is a list of steps: a key as xdotool names it, or a click on the control named so.
Click = namedtuple("Click", "control")
# layout: setxkbmap's arguments. burst: typed while the program is stopped. then: keys typed right
# after it, in the same stop. value: the value at the end. reopen: a step that opens the dialog
# named with it again, which must then be centred.
Row = namedtuple("Row", "name layout burst then value reopen", defaults=(None,))

US = ["-layout", "us"]
ROWS = [
    Row("a second Setup dialog takes the keys after its Alt+S and switches to 5 bands",
        US, ["alt+s", "Escape", "alt+s", "Tab", "Tab", "Down", "Return"], ["BackSpace"], "2220"),
    Row("two Setup dialogs are each closed by their own Escape",
        US, ["alt+s", "Escape", "alt+s", "Escape"], ["BackSpace"], "220"),
    Row("the About box opened after the switch to 5 bands takes the Enter that closes it",
        US, ["alt+s", "Tab", "Tab", "Down", "Return", "alt+a", "Return"], ["BackSpace"], "2220"),
    Row("Escape does nothing in the About box, Enter closes it, and a Setup dialog follows",
        US, ["alt+a", "Escape", "Return", "alt+s", "Escape"], ["BackSpace"], "220"),
    Row("a press on Band 1 after a Setup dialog opens the Colour Selector, which takes the keys",
        US, ["alt+s", "Escape", Click("Band 1"), "Tab", "Tab", "Down", "Return"], ["BackSpace"],
        "320"),
    Row("a Setup dialog closed by Escape typed ahead is centred when opened again",
        US, ["alt+s", "Escape"], ["BackSpace"], "220", ("alt+s", "Setup Resistor Type")),
    Row("a Colour Selector closed by Escape typed ahead is centred when opened again",
        US, [Click("Band 1"), "Escape"], ["End", "BackSpace"], "220",
        (Click("Band 1"), "Colour Selector")),
    Row("a dead key typed ahead composes in the field (US international)",
        ["-layout", "us", "-variant", "intl"], ["alt+s", "Escape", "ctrl+a", "dead_acute", "e"],
        ["4"], "\u00c94"),
    Row("a dead circumflex and an umlaut typed ahead (German)",
        ["-layout", "de"], ["alt+s", "Escape", "ctrl+a", "dead_circumflex", "e", "odiaeresis"],
        ["4"], "\u00ca\u00d64"),
    Row("Greek letters typed ahead, one with a dead accent (Greek, with US for the accelerators)",
        ["-layout", "gr,us"],
        ["alt+Greek_sigma", "Escape", "ctrl+Greek_alpha", "dead_acute", "Greek_alpha",
         "Greek_beta"], ["4"], "\u0386\u03924"),
    Row("a second Setup dialog switches to 5 bands and a Cyrillic letter follows (Russian, with "
        "US for the accelerators)",
        ["-layout", "ru,us"],
        ["alt+Cyrillic_yeru", "Escape", "alt+Cyrillic_yeru", "Tab", "Tab", "Down", "Return"],
        ["BackSpace", "Cyrillic_ve"], "2220\u0412"),
]

# How long a row may take to settle once typed; ample for a loaded machine and a sanitizer build.
SETTLE_TIMEOUT = 20

failures = []


def check(condition, message):
    print(("PASS: " if condition else "FAIL: ") + message)
    if not condition:
        failures.append(message)


def window_named(session, title):
    """The id of the mapped client window with this title, or None."""
    result = succeeds(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
                      session.env)
    if result is None or result.returncode != 0:
        return None
    ids = result.stdout.split()
    return ids[0] if ids else None


def frame_of(session, window):
    """X, Y, width and height of the window with the frame the window manager puts round it."""
    info = succeeds(["xwininfo", "-id", window], session.env).stdout
    fields = {}
    for line in info.splitlines():
        key, _, value = line.strip().partition(":")
        fields[key] = value.strip()
    x, y = int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"])
    width, height = int(fields["Width"]), int(fields["Height"])
    extents = succeeds(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], session.env).stdout
    left, right, top, bottom = [int(side) for side in extents.split("=")[1].split(",")]
    return x - left, y - top, width + left + right, height + top + bottom


def screen_size(session):
    info = succeeds(["xwininfo", "-root"], session.env).stdout
    fields = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
    return int(fields["Width"]), int(fields["Height"])


def active_window(session):
    result = succeeds(["xdotool", "getactivewindow", "getwindowname"], session.env)
    return result.stdout.strip() if result is not None and result.returncode == 0 else ""


def start_program(session, program_path, log_name):
    """Starts the program and waits until its window is active; returns the process and the
    program as a screen reader sees it. Each row's program is a new one, found by its process."""
    import pyatspi  # noqa: E402 -- connects to the session's accessibility bus
    import accessible_client as client  # noqa: E402
    from gi.repository import GLib  # noqa: E402

    program_env = dict(session.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = session.start([program_path], env=program_env, log_name=log_name)

    def find():
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            try:
                app = desktop.getChildAtIndex(index)
                if app is not None and app.get_process_id() == program.pid:
                    return app
            except GLib.GError:
                # An earlier row's program leaving the bus.
                continue
        return None

    app = wait_until(find, START_TIMEOUT, "the program on the accessibility bus",
                     starting=program)
    # Active as the program itself has it, which it learns once the keyboard is its own: the
    # window manager names the window active a moment before it gives it the keyboard.
    window = client.find(app, "Bandivo", "frame")
    wait_until(lambda: window.getState().contains(pyatspi.STATE_ACTIVE), START_TIMEOUT,
               "the window's activation", starting=program)
    return program, app


def run_row(session, program_path, row):
    subprocess.run(["setxkbmap", *row.layout], env=session.env, check=True,
                   timeout=START_TIMEOUT)
    import pyatspi  # noqa: E402 -- connects to the session's accessibility bus
    import accessible_client as client  # noqa: E402

    program, app = start_program(session, program_path, "row-%d.log" % ROWS.index(row))
    try:
        window = client.find(app, "Bandivo", "frame")
        text = client.find(app, "Resistor Value", "text").queryText()

        def value():
            return text.getText(0, -1)

        def showing_dialogs():
            return [child.name for child in client.descendants(app)
                    if child.getRoleName() == "dialog" and
                    child.getState().contains(pyatspi.STATE_SHOWING)]

        def centre_of(control):
            extents = client.find(app, control, "push button").queryComponent().getExtents(
                pyatspi.DESKTOP_COORDS)
            return extents.x + extents.width // 2, extents.y + extents.height // 2

        def perform(steps):
            """Types keys and clicks controls, each run of keys with one xdotool."""
            keys = []
            for step in steps + [None]:
                if isinstance(step, str):
                    keys.append(step)
                    continue
                if keys:
                    xdotool(session, "key", "--delay", "5", *keys)
                    keys = []
                if isinstance(step, Click):
                    x, y = centres[step.control]
                    xdotool(session, "mousemove", str(x), str(y), "click", "1")

        controls = {step.control for step in row.burst + [row.reopen and row.reopen[0]]
                    if isinstance(step, Click)}
        centres = {control: centre_of(control) for control in controls}

        def main_window_active():
            wait_until(lambda: window.getState().contains(pyatspi.STATE_ACTIVE), START_TIMEOUT,
                       "the main window's activation", starting=program)

        os.kill(program.pid, signal.SIGSTOP)
        try:
            perform(row.burst + row.then)
        finally:
            os.kill(program.pid, signal.SIGCONT)
        try:
            wait_until(lambda: value() == row.value and not showing_dialogs(), SETTLE_TIMEOUT,
                       "the value %r" % row.value, starting=program)
            settled = True
        except SessionError:
            settled = False
        check(settled, "%s: the value reads %r with no dialog open (%r, dialogs %s)" % (
            row.name, row.value, value(), showing_dialogs()))

        if settled and row.reopen is not None:
            opener, title = row.reopen
            main_window_active()
            perform([opener])
            dialog = wait_until(lambda: window_named(session, title), START_TIMEOUT,
                                "the dialog %r" % title, starting=program)
            # The window manager may still be framing it.
            wait_until(lambda: active_window(session) == title, START_TIMEOUT,
                       "the dialog %r to be active" % title, starting=program)
            x, y, width, height = frame_of(session, dialog)
            screen_width, screen_height = screen_size(session)
            # Twice the offset of the frame's centre from the screen's, in pixels.
            dx, dy = 2 * x + width - screen_width, 2 * y + height - screen_height
            check(abs(dx) <= 2 and abs(dy) <= 2,
                  "%s: frame %d x %d at %d,%d" % (row.name, width, height, x, y))
            xdotool(session, "key", "Escape")
            wait_until(lambda: not showing_dialogs(), START_TIMEOUT, "the dialog to close",
                       starting=program)

        if settled:
            main_window_active()
            xdotool(session, "key", "alt+e")
            status = wait_for_exit(program)
            check(status == 0, "%s: Alt+E ended the program with %s" % (row.name, status))
    finally:
        if program.poll() is None:
            program.terminate()
            program.wait(timeout=START_TIMEOUT)


def typing_at_start_up(session, program_path):
    import accessible_client as client  # noqa: E402

    program, app = start_program(session, program_path, "start-up.log")
    try:
        text = client.find(app, "Resistor Value", "text").queryText()
        xdotool(session, "type", "47k")
        wait_until(lambda: text.getText(0, -1) == "47K", START_TIMEOUT, "the typed value",
                   starting=program)
        colours = [client.find(app, "Band %d" % band, "push button").description
                   for band in (1, 2, 3)]
        check(colours == ["Yellow", "Violet", "Orange"],
              "47k typed at start-up reads 47K, bands %s" % colours)
    finally:
        program.terminate()
        program.wait(timeout=START_TIMEOUT)


def main():
    with DesktopSession() as session:
        session.start_window_manager()
        os.environ.update(session.env)
        typing_at_start_up(session, sys.argv[1])
        for row in ROWS:
            run_row(session, sys.argv[1], row)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
