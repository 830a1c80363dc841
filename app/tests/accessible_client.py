"""An AT-SPI client (pyatspi) for the tests: finds the program and its controls as a screen
reader does. Import it only once the session's environment is in os.environ, since pyatspi
connects to the accessibility bus named there."""

import pyatspi
from gi.repository import Atspi, GLib

from desktop_session import START_TIMEOUT, wait_until


def application(name, timeout=START_TIMEOUT):
    def find():
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.name == name:
                return app
        return None

    return wait_until(find, timeout, "the application %r on the accessibility bus" % name)


def descendants(accessible):
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(root, name, role=None, timeout=START_TIMEOUT):
    """The first showing descendant of root with this name (and role name, if given)."""

    def search():
        try:
            for accessible in descendants(root):
                if accessible.name == name and (role is None or accessible.getRoleName() == role):
                    if accessible.getState().contains(pyatspi.STATE_SHOWING):
                        return accessible
        except GLib.GError as error:
            # A control that the program replaces while the tree is walked (the fourth band
            # on a switch to five bands) leaves the bus under the walk's feet: walk again.
            if "UnknownObject" not in str(error) and "No such object path" not in str(error):
                raise
        return None

    return wait_until(search, timeout, "%r (%s)" % (name, role or "any role"))


def action_index(accessible, name):
    action = accessible.queryAction()
    for index in range(action.nActions):
        if action.getName(index).lower() == name:
            return action, index
    raise AssertionError("%s offers no %r action" % (accessible.name, name))


def listen_as_screen_reader():
    """Asks for the events a screen reader listens to, which keep libatspi's cache current."""
    pyatspi.Registry.registerEventListener(
        lambda event: None, "object:state-changed", "object:children-changed",
        "object:property-change", "window:activate", "window:deactivate")


def as_screen_reader(read):
    """Calls read() inside libatspi's event loop, where libatspi keeps what it has read of each
    object and updates it from the events alone, as a screen reader's copy is; returns what
    read() returned."""
    result = []

    def run():
        try:
            result.append(read())
        finally:
            Atspi.event_quit()
        return False

    GLib.timeout_add(10, run)
    Atspi.event_main()
    return result[0]


def tree(root):
    """The names, role names and whether showing and visible of root and everything inside."""
    found = []
    for accessible in [root, *descendants(root)]:
        states = accessible.getState()
        found.append((accessible.name, accessible.getRoleName(),
                      states.contains(pyatspi.STATE_SHOWING) and
                      states.contains(pyatspi.STATE_VISIBLE)))
    return found
