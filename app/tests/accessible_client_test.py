#!/usr/bin/python3
"""The program as a real AT-SPI client (pyatspi) sees it, on a private desktop.

- The main window is a frame and the panel a pane (AT-SPI's "panel"), not a second frame.
- A band's press action returns at once, well under a second, and the colour dialog then opens.
- A press on another band while that dialog is open neither opens a second dialog nor changes
  the dialog's preselection.
- The value field's text has one attribute run that covers it whole.
- Edits through the field's editable text are the user's: capitals, the typing limit, the tabs,
  line breaks and invisible characters dropped, and the bands follow.
- The value field is named by itself and labelled by none of the labels beside it; the tolerance
  figure is named by the figure alone, since the percent sign beside it is read too.
- The colour dialog's OK button, which has the focus as it opens, says which band the dialog is
  for and the band's present colour.
- The fourth band, shown by a switch to five bands, is a new object on the bus, so that a
  screen reader that read it while hidden reads it afresh.
- Every dialog opened a second time is whole, to a client that keeps what it reads as a screen
  reader does: the dialog and every control in it showing and visible, none left out, also where
  the client read them while the dialog was hidden.

Usage: accessible_client_test.py BANDIVO
"""

import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from desktop_session import START_TIMEOUT, DesktopSession, wait_for_exit, wait_until  # noqa: E402

failures = []


def check(condition, message):
    print(("PASS: " if condition else "FAIL: ") + message)
    if not condition:
        failures.append(message)


def press(accessible):
    import accessible_client as client  # noqa: E402 -- imported by main once the bus is known

    action, index = client.action_index(accessible, "press")
    action.doAction(index)


# What each dialog holds, in the order a client walks it.
DIALOG_TREES = {
    "Colour Selector": ["Colour Selector", "OK", "Cancel", "Colour", "0 Black", "1 Brown",
                        "2 Red", "3 Orange", "4 Yellow", "5 Green", "6 Blue", "7 Violet",
                        "8 Grey", "9 White"],
    "Setup Resistor Type": ["Setup Resistor Type", "OK", "Cancel", "Type", "4 Band", "5 Band"],
    "Tolerance Selector": ["Tolerance Selector", "OK", "Cancel", "Tolerance", "1% Brown",
                           "2% Red", "5% Gold", "10% Silver"],
    "About": ["About", "", "OK", "", "Bandivo version 0.1.0", "by Bandivo developers",
              "Mail on the Internet: bandivo@example.org", "Free software under the MIT licence"],
}


def open_and_read(app, opener, title):
    """Opens a dialog with a press on opener, reads its tree as a screen reader does, and
    closes it with its OK button's press."""
    import pyatspi  # noqa: E402 -- imported by main once the bus is known
    import accessible_client as client  # noqa: E402

    press(client.find(app, opener, "push button"))
    dialog = client.find(app, title, "dialog")
    read = client.as_screen_reader(lambda: client.tree(dialog))
    ok = next(child for child in client.descendants(dialog) if child.name == "OK")
    if title != "About":
        # Cancel leaves the resistor as it is.
        ok = next(child for child in client.descendants(dialog) if child.name == "Cancel")
    press(ok)
    wait_until(lambda: not client.as_screen_reader(
        lambda: dialog.getState().contains(pyatspi.STATE_SHOWING)),
        START_TIMEOUT, "%s to close" % title)
    return read


def check_second_openings(app):
    """Each dialog, opened once already, opened again: whole, to a client that read it while
    it was hidden."""
    import pyatspi  # noqa: E402
    import accessible_client as client  # noqa: E402

    client.listen_as_screen_reader()
    # The tolerance dialog and the About box open and close once unread: a screen reader first
    # reads them hidden.
    for opener, title, closer in (("Tolerance Band", "Tolerance Selector", "Cancel"),
                                  ("About", "About", "OK")):
        press(client.find(app, opener, "push button"))
        press(client.find(app, closer, "push button"))
        wait_until(lambda title=title: not [
            child for child in client.descendants(app)
            if child.name == title and child.getRoleName() == "dialog" and
            child.getState().contains(pyatspi.STATE_SHOWING)],
            START_TIMEOUT, "the %s to close" % title)
    for child in client.descendants(app):
        if child.getRoleName() == "dialog":
            client.as_screen_reader(lambda dialog=child: client.tree(dialog))

    for opener, title in (("Band 1", "Colour Selector"), ("Setup", "Setup Resistor Type"),
                          ("Tolerance Band", "Tolerance Selector"), ("About", "About")):
        read = open_and_read(app, opener, title)
        names = [name for name, _, _ in read]
        check(names == DIALOG_TREES[title],
              "opened again, the %s holds %r" % (title, names))
        hidden = ["%s (%s)" % (name, role) for name, role, shown in read if not shown]
        check(hidden == [], "opened again, the %s has nothing hidden: %r" % (title, hidden))


def main():
    with DesktopSession() as session:
        program_env = dict(session.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        program = session.start([sys.argv[1]], env=program_env, log_name="bandivo.log")
        os.environ.update(session.env)
        import pyatspi  # noqa: E402 -- connects to the session's accessibility bus
        import accessible_client as client  # noqa: E402

        app = client.application("Bandivo")
        window = client.find(app, "Bandivo")
        check(window.getRoleName() == "frame", "the main window is a %s" % window.getRoleName())
        panel = client.find(app, "Resistor")
        check(panel.getRoleName() == "panel", "the resistor panel is a %s" % panel.getRoleName())

        value = client.find(app, "Resistor Value", "text")
        labels = [target.name for relation in value.getRelationSet()
                  if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                  for target in (relation.getTarget(i) for i in range(relation.getNTargets()))]
        check(labels == [], "the value field is labelled by %r" % labels)
        figure = client.find(app, "5", "label")
        check(figure.description == "Resistor Tolerance",
              "the tolerance figure is named %r, described %r" % (figure.name, figure.description))
        text = value.queryText()
        _, start, end = text.getAttributeRun(0, False)
        check((start, end) == (0, text.characterCount),
              "the value's attribute run is (%d, %d) for %r" % (start, end,
                                                                text.getText(0, -1)))

        editable = value.queryEditableText()
        editable.insertText(4, "k9", 2)
        check(text.getText(0, -1) == "2200",
              "inserting k9 past the typing limit leaves %r" % text.getText(0, -1))
        editable.setTextContents("1\t0\u200bm\n")
        wait_until(lambda: text.getText(0, -1) == "10M", START_TIMEOUT, "the value to read 10M")
        colours = [client.find(app, "Band %d" % band, "push button").description
                   for band in (1, 2, 3)]
        check(colours == ["Brown", "Black", "Blue"],
              "setting 1, a tab, 0, a zero-width space, m and a line feed reads 10M, bands %s" %
              colours)
        editable.setTextContents("47k")
        wait_until(lambda: text.getText(0, -1) == "47K", START_TIMEOUT, "the value to read 47K")
        colours = [client.find(app, "Band %d" % band, "push button").description
                   for band in (1, 2, 3)]
        check(colours == ["Yellow", "Violet", "Orange"],
              "after setting 47k the field reads 47K and the bands are %s" % colours)

        band3 = client.find(app, "Band 3", "push button")
        action, index = client.action_index(band3, "press")
        started = time.monotonic()
        action.doAction(index)
        took = time.monotonic() - started
        check(took < 1, "the press action on Band 3 returned in %.3f s" % took)
        dialog = client.find(app, "Colour Selector")
        opened = time.monotonic() - started
        check(dialog.getRoleName() == "dialog",
              "then the %s Colour Selector opened, %.3f s after the press" %
              (dialog.getRoleName(), opened))

        ok = client.find(dialog, "OK", "push button")
        check(ok.description == "Band 3, now Orange. Accept colour change",
              "the colour dialog's OK button is described %r" % ok.description)

        band1_action, band1_index = client.action_index(
            client.find(app, "Band 1", "push button"), "press")
        band1_action.doAction(band1_index)
        time.sleep(0.5)
        orange = client.find(dialog, "3 Orange", "radio button")
        yellow = client.find(dialog, "4 Yellow", "radio button")
        check(orange.getState().contains(pyatspi.STATE_CHECKED) and
              not yellow.getState().contains(pyatspi.STATE_CHECKED),
              "a press on Band 1 while the dialog is open keeps its preselection 3 Orange")
        dialogs = [child for child in client.descendants(app)
                   if child.getRoleName() == "dialog" and
                   child.getState().contains(pyatspi.STATE_SHOWING)]
        check(len(dialogs) == 1, "%d dialog showing" % len(dialogs))

        cancel_action, cancel_index = client.action_index(
            client.find(dialog, "Cancel", "push button"), "press")
        cancel_action.doAction(cancel_index)
        wait_until(lambda: not dialog.getState().contains(pyatspi.STATE_SHOWING), START_TIMEOUT,
                   "the dialog to close")
        check(text.getText(0, -1) == "47K", "Cancel leaves %r" % text.getText(0, -1))

        hidden_band4 = client.descendants(client.find(app, "Resistor"))
        hidden_band4 = next(child for child in hidden_band4 if child.name == "Band 4")
        press(client.find(app, "Setup", "push button"))
        setup = client.find(app, "Setup Resistor Type")
        five = client.find(setup, "5 Band", "radio button")
        toggle, toggle_index = client.action_index(five, "toggle")
        toggle.doAction(toggle_index)
        wait_until(lambda: five.getState().contains(pyatspi.STATE_CHECKED), START_TIMEOUT,
                   "5 Band to be selected")
        press(client.find(setup, "OK", "push button"))
        band4 = client.find(app, "Band 4", "push button")
        check(band4.path != hidden_band4.path and band4.description == "Red",
              "after the switch to five bands Band 4 is %s, described %r, where it was %s" %
              (band4.path, band4.description, hidden_band4.path))

        check_second_openings(app)

        exit_action, exit_index = client.action_index(client.find(app, "Exit", "push button"),
                                                      "press")
        exit_action.doAction(exit_index)
        status = wait_for_exit(program)
        check(status == 0, "pressing Exit ended the program with %s" % status)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
