#!/usr/bin/python3
"""Keys as a user types them on a desktop, faster than the windows open, on a private desktop
with a window manager (desktop_session.py), read back as a screen reader would (AT-SPI). The
keys typed ahead are sent while the program is stopped, so that every one of them is waiting
before the dialog opens, however quick or loaded the machine.

- Typing straight after start-up replaces the value, which the window opens with selected.
- Keys typed right after Alt+S reach the Setup dialog that Alt+S opens: Tab, Tab, Down and
  Enter choose 5 bands there.
- Enter typed right after Alt+A closes the About box that Alt+A opens, and a Backspace after it
  reaches the value field again.

Usage: typing_ahead_test.py BANDIVO
"""

import os
import signal
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from desktop_session import (  # noqa: E402
    START_TIMEOUT, DesktopSession, succeeds, wait_for_exit, wait_until, xdotool)

failures = []


def check(condition, message):
    print(("PASS: " if condition else "FAIL: ") + message)
    if not condition:
        failures.append(message)


def main():
    with DesktopSession() as session:
        session.start_window_manager()
        program_env = dict(session.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        program = session.start([sys.argv[1]], env=program_env, log_name="bandivo.log")
        os.environ.update(session.env)
        import pyatspi  # noqa: E402 -- connects to the session's accessibility bus
        import accessible_client as client  # noqa: E402

        app = client.application("Bandivo")
        text = client.find(app, "Resistor Value", "text").queryText()

        def active_window():
            result = succeeds(["xdotool", "getactivewindow", "getwindowname"], session.env)
            return result.stdout.strip() if result is not None and result.returncode == 0 else ""

        def value_reads(wanted):
            return lambda: text.getText(0, -1) == wanted

        def showing_dialogs():
            return [child.name for child in client.descendants(app)
                    if child.getRoleName() == "dialog" and
                    child.getState().contains(pyatspi.STATE_SHOWING)]

        wait_until(lambda: active_window() == "Bandivo", START_TIMEOUT, "the window's activation")
        xdotool(session, "type", "47k")
        wait_until(value_reads("47K"), START_TIMEOUT, "the typed value", starting=program)
        colours = [client.find(app, "Band %d" % band, "push button").description
                   for band in (1, 2, 3)]
        check(colours == ["Yellow", "Violet", "Orange"],
              "47k typed at start-up reads 47K, bands %s" % colours)

        def typed_ahead(*keys):
            """Types the keys while the program is held still, so that all of them wait for it,
            addressed to the main window, before the dialog that the first one opens exists."""
            os.kill(program.pid, signal.SIGSTOP)
            try:
                xdotool(session, "key", *keys)
            finally:
                os.kill(program.pid, signal.SIGCONT)

        typed_ahead("alt+s", "Tab", "Tab", "Down", "Return")
        wait_until(value_reads("47300"), START_TIMEOUT, "the value at five bands",
                   starting=program)
        check(showing_dialogs() == [], "after Alt+S, Tab, Tab, Down, Enter the value reads "
              "47300 at five bands and no dialog is left open")

        # Were the Enter lost, the About box would stay open and take the Backspace too.
        typed_ahead("alt+a", "Return", "BackSpace")
        wait_until(value_reads("4730"), START_TIMEOUT, "the Backspace after the About box",
                   starting=program)
        check(showing_dialogs() == [], "Enter typed right after Alt+A closed the About box, "
              "and the Backspace after it took the value's last character")

        xdotool(session, "key", "alt+e")
        status = wait_for_exit(program)
        check(status == 0, "Alt+E ended the program with %s" % status)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
