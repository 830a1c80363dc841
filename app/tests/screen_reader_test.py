#!/usr/bin/python3
"""The program done and heard as a blind user would with Orca.

Starts Debian's Orca without speech on a private desktop (desktop_session.py) with a window
manager, starts the program with its accessibility on, drives it with real X key events and
checks what Orca says: the value field named and its value read whole and selected at start-up
and on Shift+Tab back to it, each control named on Tab and Shift+Tab, the colour dialog
announced with the band it is for when a band is pressed through its accessible press action
(as a screen reader presses it), the group entered on the selected "2 Red", Down selecting
"3 Orange", and after Enter the new value 22K, read once, and the new colours. Then the same
dialog is reached with Orca's own keys alone: flat review to "Band 3" and Orca's left click on
it.

Then what is said after each change, wherever the focus is: the colours once typing pauses, a
colour and a tolerance chosen with the focus on About, the switch to five bands through Setup;
flat review reaching the fourth band once it is shown, reading the tolerance with one percent
sign and the resistor whole on the body; the About box read whole as it opens, and flat review
whole in every dialog opened again; typing that ends where it started told nothing; Undo and
Redo telling the value once each; a key refused at the limit told in words with the value. Last,
the program is started again on a German desktop: the value field is named "Widerstandswert",
and the start-up, the About box, the dialogs' OK and Cancel and the refused key are heard in
German.

Usage: screen_reader_test.py BANDIVO
"""

import os
import re
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from desktop_session import (  # noqa: E402
    START_TIMEOUT, DesktopSession, SessionError, wait_for_exit, wait_until, xdotool)

# Orca logs the utterance in quotes, then the voice it would use, with or without brackets.
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)?\s*(?:\[?\{.*\}\]?)?$")
# How long Orca may take to speak after a key; it is quick, but a loaded machine makes it wait.
STEP_TIMEOUT = 30


class Speech:
    """What Orca has said, read from its debug log."""

    def __init__(self, path):
        self.path = path
        self.heard = 0

    def utterances(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                lines = log.read().splitlines()
        except FileNotFoundError:
            return []
        return [match.group(1) for match in map(UTTERANCE.search, lines) if match]

    def log_contains(self, text):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                return text in log.read()
        except FileNotFoundError:
            return False

    def expect(self, step, *patterns):
        """Waits until Orca has said something matching each pattern, in order, since the last
        step, and returns what it said for this step."""

        def heard_all():
            said = self.utterances()[self.heard:]
            position = 0
            for pattern in patterns:
                while position < len(said) and not re.search(pattern, said[position]):
                    position += 1
                if position == len(said):
                    return None
                position += 1
            return said

        try:
            said = wait_until(heard_all, STEP_TIMEOUT, "Orca to say %s" % " / ".join(patterns))
        except SessionError:
            said = self.utterances()[self.heard:]
            print("FAIL: %s: Orca said %r" % (step, said))
            raise
        # Orca may still be finishing this step's sentence: let it settle before the next key.
        time.sleep(0.3)
        said = self.utterances()[self.heard:]
        self.heard += len(said)
        print("PASS: %s: Orca said %r" % (step, said))
        return said

    def expect_exactly(self, step, *utterances):
        """Like expect, for utterances that Orca must say word for word."""
        return self.expect(step, *("^%s$" % re.escape(utterance) for utterance in utterances))


def expect_dialog(speech, step, purpose, hint):
    """A selection dialog opening: Orca names its OK button, which has the focus, and says which
    band the dialog is for and the button's hint. (Orca names the dialog too, unless its focus
    event overtakes the activation, as it may on a busy machine.)"""
    return speech.expect_exactly(step, "OK push button.", "%s. %s." % (purpose, hint))


def said_once(step, said, pattern):
    """Whether exactly one of a step's utterances matches the pattern; says which if not."""
    matching = [utterance for utterance in said if re.search(pattern, utterance)]
    if len(matching) != 1:
        print("FAIL: %s: %d utterances match %r: %r" % (step, len(matching), pattern, said))
        return False
    return True


def expect_silence(speech, step, pattern, seconds=2.5):
    """Waits a while, longer than the typing pause, and checks that Orca said nothing matching
    the pattern meanwhile."""
    time.sleep(seconds)
    said = speech.utterances()[speech.heard:]
    speech.heard += len(said)
    matching = [utterance for utterance in said if re.search(pattern, utterance)]
    if matching:
        print("FAIL: %s: Orca said %r" % (step, matching))
        return False
    print("PASS: %s: Orca said %r" % (step, said))
    return True


def version_of(bandivo):
    """The version the program gives on its command line ("Bandivo 0.1.0")."""
    return subprocess.run([bandivo, "--version"], capture_output=True, text=True, check=True,
                          timeout=START_TIMEOUT).stdout.split()[-1]


def press_as_screen_reader(session, name):
    """Presses a push button (a band, say) through its accessible press action, as a screen
    reader does, and returns how long the call took."""
    os.environ.update(session.env)
    import accessible_client  # noqa: E402 -- needs the session's accessibility bus

    app = accessible_client.application("Bandivo")
    action, index = accessible_client.action_index(accessible_client.find(app, name, "push button"),
                                                  "press")
    started = time.monotonic()
    action.doAction(index)
    return time.monotonic() - started


def dialog_showing(session, title):
    """Waits until the program shows the dialog with this title."""
    os.environ.update(session.env)
    import accessible_client  # noqa: E402 -- needs the session's accessibility bus

    return accessible_client.find(accessible_client.application("Bandivo"), title, "dialog")


def choose_and_hear(session, speech, step, items, button, announced):
    """In a dialog just opened: Tab twice into the group, entered on its selected item, Down to
    the next one and Enter. The focus comes back to the button and the change is announced,
    once."""
    entered, chosen, group = items
    xdotool(session, "key", "Tab", "Tab")
    speech.expect(step + ", Tab into the group", "^%s panel" % re.escape(group),
                  "^%s" % re.escape(entered))
    xdotool(session, "key", "Down")
    said = speech.expect(step + ", Down", "^%s" % re.escape(chosen))
    # Each item by its own text: the group was named once, on entering it.
    if any(utterance.startswith(group) for utterance in said):
        print("FAIL: %s, Down: the group's name again: %r" % (step, said))
        return False
    xdotool(session, "key", "Return")
    said = speech.expect_exactly(step + ", Enter", "%s push button." % button,
                                 "notification " + announced)
    return said_once(step + ", Enter", said, r"^notification")


def review_line(session, speech, step, starting, line):
    """Flat review from the top of the window, down to the line that starts so; checks that it
    reads word for word as given."""
    xdotool(session, "key", "Insert+KP_Home")
    said = speech.expect(step + ", top line", r".")
    for _ in range(8):
        if said[-1].startswith(starting):
            break
        xdotool(session, "key", "KP_Prior")
        said = speech.expect(step + ", next line", r".")
    if said[-1] != line:
        print("FAIL: %s: the line reads %r, not %r" % (step, said[-1], line))
        return False
    return True


def review_to_band(session, speech, number):
    """Flat review on from the top line, word by word, to the number of a band."""
    for _ in range(12):
        xdotool(session, "key", "KP_Right")
        if speech.expect("flat review, next word", r".")[-1].strip() == number:
            return True
    print("FAIL: flat review never reached Band %s" % number)
    return False


def hear_every_change(session, speech, version):
    """Each change is told once, in one utterance with the colours and the tolerance, wherever
    the focus is; flat review finds the fourth band; the About box names the program."""
    # Typing, the focus in the value field: the colours once typing pauses, not on every key.
    xdotool(session, "key", "ctrl+a", "4", "7", "k")
    said = speech.expect_exactly("typing 47K", "notification Yellow, Violet, Orange; tolerance "
                                 "Gold, 5 %")
    if not said_once("typing 47K", said, r"^notification"):
        return 1

    # A colour chosen with the focus on About: the value comes with the colours.
    xdotool(session, "key", "Tab", "Tab", "Tab")
    speech.expect("Tab to About", r"^About push button")
    press_as_screen_reader(session, "Band 2")
    expect_dialog(speech, "Band 2 pressed", "Band 2, now Violet", "Accept colour change")
    if not choose_and_hear(session, speech, "Band 2", ("7 Violet", "8 Grey", "Colour"), "About",
                           "48K ohms: Yellow, Grey, Orange; tolerance Gold, 5 %"):
        return 1

    # The tolerance, likewise.
    press_as_screen_reader(session, "Tolerance Band")
    expect_dialog(speech, "tolerance band pressed", "Tolerance Band, now Gold, 5 %",
                  "Accept tolerance change")
    if not choose_and_hear(session, speech, "tolerance band", ("5% Gold", "10% Silver",
                                                               "Tolerance"), "About",
                           "48K ohms: Yellow, Grey, Orange; tolerance Silver, 10 %"):
        return 1

    # Five bands through Setup: the fourth band's colour joins the others.
    xdotool(session, "key", "shift+Tab")
    speech.expect("Shift+Tab to Setup", r"^Setup push button")
    xdotool(session, "key", "space")
    expect_dialog(speech, "Setup pressed", "Type, now 4 Band", "Accept resistor type change")
    if not choose_and_hear(session, speech, "Setup", ("4 Band", "5 Band", "Type"), "Setup",
                           "48300 ohms: Yellow, Grey, Orange, Red; tolerance Silver, 10 %"):
        return 1

    # Flat review, which had seen the fourth band hidden, now finds it and reaches it, and reads
    # the tolerance with one percent sign; the body reads the resistor whole.
    if not review_line(session, speech, "flat review with five bands", "Yellow, Grey",
                       "Yellow, Grey, Orange, Red; tolerance Silver, 10 % Band 1 Band 2 Band 3 "
                       "Band 4 Tolerance Band"):
        return 1
    if not review_to_band(session, speech, "4"):
        return 1
    # Orca's click lands where the dialog then opens, and what Orca says of it varies: the focus
    # may start on the item under the pointer instead of OK, and the dialog's activation may
    # come before or after it. That the dialog opened is asked of the accessibility bus.
    xdotool(session, "key", "KP_Divide")
    dialog_showing(session, "Colour Selector")
    print("PASS: flat review click on Band 4 opened the Colour Selector")
    xdotool(session, "key", "Escape")
    speech.expect("Esc", r"^Setup push button")
    if not review_line(session, speech, "flat review of the tolerance", "Resistor Value",
                       "Resistor Value 48300 ohms Resistor Tolerance 10 % Exit"):
        return 1

    # The About box reads every line as it opens; Esc leaves it open and Enter closes it. Flat
    # review starts on the program's name, not on the bevel.
    xdotool(session, "key", "Tab")
    speech.expect("Tab to About", r"^About push button")
    xdotool(session, "key", "space")
    speech.expect_exactly("About pressed", "About dialog Bandivo version %s by Bandivo developers "
                          "Mail on the Internet: bandivo@example.org Free software under the MIT "
                          "licence." % version, "OK push button.")
    xdotool(session, "key", "Escape")
    speech.expect_exactly("Esc in the About box", "escape ")
    if not review_line(session, speech, "flat review of the About box",
                       "Bandivo version %s" % version, "Bandivo version %s" % version):
        return 1
    xdotool(session, "key", "Return")
    speech.expect("Enter in the About box", r"^About push button")

    # Every dialog opened again is whole in flat review.
    for keys, step, top in (("alt+s", "Setup again", "OK"),
                            ("alt+a", "About again", "Bandivo version %s" % version)):
        xdotool(session, "key", keys)
        speech.expect(step, r"^OK push button")
        if not review_line(session, speech, "flat review, " + step, top, top):
            return 1
        xdotool(session, "key", "Escape" if keys == "alt+s" else "Return")
        speech.expect(step + " closed", r"push button")
    return 0


def hear_the_value_told_whole(session, speech):
    """In the value field: typing that ends where it started says nothing; Undo and Redo say
    the value they bring back, once each; a key refused at the limit is told in words, with
    the value the field holds."""
    xdotool(session, "key", "alt+v")
    speech.expect("Alt+V to the value", r"^Resistor Value text")
    xdotool(session, "key", "ctrl+a", "4", "BackSpace", "4", "8", "3", "0", "0")
    if not expect_silence(speech, "typing back to 48300", r"^notification"):
        return 1
    xdotool(session, "key", "ctrl+a", "4", "7", "k")
    speech.expect_exactly("typing 47K", "notification Yellow, Violet, Black, Black; tolerance "
                          "Silver, 10 %")
    for keys, value, colours in (
            ("ctrl+z", "48300", "Yellow, Grey, Orange, Red"),
            ("ctrl+shift+z", "47K", "Yellow, Violet, Black, Black"),
            ("ctrl+z", "48300", "Yellow, Grey, Orange, Red")):
        xdotool(session, "key", keys)
        said = speech.expect_exactly(keys, "notification %s ohms: %s; tolerance Silver, 10 %%" %
                                     (value, colours))
        pieces = [utterance for utterance in said
                  if "selected" in utterance or re.match(r"^\w+\.?$", utterance)]
        if not said_once(keys, said, re.escape(value)) or pieces:
            print("FAIL: %s: the value not told once and whole: %r" % (keys, said))
            return 1
    xdotool(session, "key", "End", "1", "2")
    speech.expect_exactly("1 and 2 at the limit", "notification The value holds at most 5 "
                          "characters. 48300 ohms: Yellow, Grey, Orange, Red; tolerance Silver, "
                          "10 %")
    return 0


def ended_cleanly(program, how):
    """Whether the program, told to end in the way described, ends with exit code 0."""
    status = wait_for_exit(program)
    if status != 0:
        print("FAIL: after %s the program ended with %s" % (how, status))
        return False
    print("PASS: %s ended the program with exit code 0" % how)
    return True


def hear_german(session, speech, bandivo, version):
    """On a German desktop: the value field is named after itself, not after the caption beside
    it ("Widerstand"), which is shortened to fit; the resistor is told at start-up; the About
    box reads every line, its author line in good German; the Setup dialog's OK says the type
    there now, its Cancel the full word; flat review is whole in a dialog opened again; a key
    refused at the limit is told in German."""
    german = {key: value for key, value in session.env.items() if key != "LC_ALL"}
    german.update(LANG="de_DE.UTF-8", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = session.start([bandivo], env=german, log_name="bandivo-de.log")
    speech.expect_exactly("German start-up", "Widerstandswert text.", "2200 selected.",
                          "notification Rot, Rot, Rot; Toleranz Gold, 5 %")
    xdotool(session, "key", "alt+i")
    speech.expect_exactly("German About", "Info dialog Bandivo Version %s von den "
                          "Bandivo-Entwicklern E-Mail im Internet: bandivo@example.org Freie "
                          "Software unter der MIT-Lizenz." % version, "OK push button.")
    xdotool(session, "key", "Return")
    speech.expect("German About closed", r"^Widerstandswert text")
    for step in ("German Setup", "German Setup again"):
        xdotool(session, "key", "alt+e")
        expect_dialog(speech, step, "Typ, jetzt 4 Ringe", "Widerstandstyp übernehmen")
        xdotool(session, "key", "Tab")
        speech.expect_exactly(step + ", Tab to Cancel", "Abbrechen push button.",
                              "Widerstandstyp nicht ändern.")
        if not review_line(session, speech, "flat review, " + step, "OK", "OK"):
            return 1
        xdotool(session, "key", "Escape")
        speech.expect(step + " closed", r"^Widerstandswert text")
    xdotool(session, "key", "End", "4")
    speech.expect_exactly("German 4 at the limit", "notification Der Wert hat höchstens 4 "
                          "Zeichen. 2200 Ohm: Rot, Rot, Rot; Toleranz Gold, 5 %")
    # Pressed through its action rather than by Alt+B: Qt 6.4's bridge keeps a copy of each key
    # event until the screen reader answers for it, and leaks those still waiting when the
    # program ends, which the sanitizers report.
    press_as_screen_reader(session, "Beenden")
    return 0 if ended_cleanly(program, "the press on Beenden") else 1


def main():
    bandivo = sys.argv[1]
    started = time.monotonic()
    with DesktopSession() as session:
        session.start_window_manager()
        print("the desktop was ready after %.1f s" % (time.monotonic() - started))

        log = session.log_path("orca-debug.log")
        orca = session.start(["/usr/bin/python3", os.path.join(HERE, "run_orca.py"), log],
                             log_name="orca.log")
        speech = Speech(log)
        wait_until(lambda: speech.log_contains("Starting ATSPI registry"), 2 * START_TIMEOUT,
                   "Orca to start", starting=orca)

        program_env = dict(session.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        program = session.start([bandivo], env=program_env, log_name="bandivo.log")

        # The value is selected as the window opens, so that typing replaces it; and again when
        # the keyboard brings the focus back to it.
        speech.expect("start-up", r"^Bandivo frame", r"^Resistor Value text",
                      r"^2200 selected\.?$",
                      r"^notification Red, Red, Red; tolerance Gold, 5 %$")
        for key, name in (("Tab", "Exit"), ("Tab", "Setup"), ("Tab", "About"),
                          ("shift+Tab", "Setup"), ("shift+Tab", "Exit")):
            xdotool(session, "key", key)
            speech.expect(key + " to " + name, r"^%s push button" % name)
        xdotool(session, "key", "shift+Tab")
        speech.expect("shift+Tab to the value", r"^Resistor Value text", r"^2200 selected\.?$")

        took = press_as_screen_reader(session, "Band 3")
        print("the press action on Band 3 returned in %.3f s" % took)
        if took >= 1:
            print("FAIL: the press action took %.3f s" % took)
            return 1
        expect_dialog(speech, "Band 3 pressed", "Band 3, now Red", "Accept colour change")
        xdotool(session, "key", "Tab")
        speech.expect("Tab to Cancel", r"^Cancel push button")
        xdotool(session, "key", "Tab")
        said = speech.expect("Tab into the group", r"^2 Red", r"^selected radio button")
        if any("not selected" in utterance for utterance in said):
            print("FAIL: the group was entered on an item that is not selected")
            return 1
        xdotool(session, "key", "Down")
        said = speech.expect("Down", r"^3 Orange", r"^selected radio button")
        if any("not selected" in utterance for utterance in said):
            print("FAIL: Down moved the focus without the selection")
            return 1
        if any(utterance.startswith("Colour") for utterance in said):
            print("FAIL: Down said the group's name again: %r" % said)
            return 1
        xdotool(session, "key", "Return")
        # Orca's review starts where its focus is: wait until it is back on the value field.
        # The focus coming back reads the value, and only the colours follow.
        said = speech.expect_exactly("Enter", "Resistor Value text.", "22K.",
                                     "notification Red, Red, Orange; tolerance Gold, 5 %")
        if not said_once("Enter", said, r"\b22K\b"):
            return 1

        # Orca's own way to a band: flat review from the top left of the window, word by word
        # to "Band 3", then a left click on it; then Esc leaves the resistor as it was.
        xdotool(session, "key", "Insert+KP_Home")
        speech.expect("flat review, top line", r"Band 1 Band 2 Band 3")
        if not review_to_band(session, speech, "3"):
            return 1
        xdotool(session, "key", "KP_Divide")
        expect_dialog(speech, "flat review click on Band 3", "Band 3, now Orange",
                      "Accept colour change")
        xdotool(session, "key", "Escape")
        speech.expect("Esc", r"^Resistor Value text", r"\b22K\b")

        status = hear_every_change(session, speech, version_of(bandivo))
        if status:
            return status
        status = hear_the_value_told_whole(session, speech)
        if status:
            return status

        if program.poll() is not None:
            print("FAIL: the program ended with exit code %s" % program.returncode)
            return 1
        xdotool(session, "key", "alt+e")
        if not ended_cleanly(program, "Alt+E"):
            return 1

        status = hear_german(session, speech, bandivo, version_of(bandivo))
        if status:
            return status
    print("the screen reader test took %.1f s" % (time.monotonic() - started))
    return 0


if __name__ == "__main__":
    sys.exit(main())
