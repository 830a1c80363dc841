"""A private desktop for the assistive-technology tests.

Starts an X server (Xvfb, on a display number it picks itself), a D-Bus session bus and the
AT-SPI accessibility bus, all with a home and XDG folders of their own, so that nothing of the
user's desktop is seen or touched and tests can run side by side. Every process is started
here and ended here, by its own process id.
"""

import ctypes
import os
import shutil
import subprocess
import tempfile
import time

# How long a starting program of the session may take to be ready. On a loaded machine, with
# the program built with the sanitizers, seconds pass where a few milliseconds would do.
START_TIMEOUT = 30


class SessionError(Exception):
    pass


def wait_until(condition, timeout, what, interval=0.05, starting=None):
    """Polls condition() until it returns something true, and returns that. When the process
    that is to bring the condition about (starting) ends first, says so at once, with its log."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if starting is not None and starting.poll() is not None:
            raise SessionError("%s ended with %s before it was ready; it wrote:\n%s" % (
                starting.args[0], starting.returncode, log_of(starting)))
        if time.monotonic() > deadline:
            raise SessionError("timed out after %.0f s waiting for %s" % (timeout, what))
        time.sleep(interval)


def log_of(process):
    """What a program of the session has written so far."""
    try:
        with open(process.log_path, encoding="utf-8", errors="replace") as log:
            return log.read()
    except OSError as error:
        return str(error)


def succeeds(arguments, env):
    """Whether a short command run in the session succeeds; one that hangs has not."""
    try:
        return subprocess.run(arguments, env=env, capture_output=True, text=True,
                              timeout=START_TIMEOUT)
    except subprocess.TimeoutExpired:
        return None


def read_line(fd, timeout, what):
    """Reads one line that a starting program writes to a pipe, within the timeout."""
    deadline = time.monotonic() + timeout
    data = b""
    os.set_blocking(fd, False)
    while b"\n" not in data:
        try:
            chunk = os.read(fd, 4096)
        except BlockingIOError:
            chunk = None
        if chunk == b"":
            raise SessionError("%s ended before it was ready" % what)
        if chunk:
            data += chunk
        elif time.monotonic() > deadline:
            raise SessionError("timed out waiting for %s" % what)
        else:
            time.sleep(0.02)
    os.close(fd)
    return data.split(b"\n", 1)[0].decode().strip()


PR_SET_CHILD_SUBREAPER = 36


class DesktopSession:
    def __init__(self):
        # The buses start helpers of their own (the accessibility bus's daemon and registry),
        # which outlive their parents by a moment. Adopted here, they are reaped when they end
        # instead of lingering as zombies.
        ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
        self.folder = tempfile.mkdtemp(prefix="bandivo-desktop-")
        self.processes = []
        self.env = {
            key: value
            for key, value in os.environ.items()
            if not key.startswith(("DBUS_", "AT_SPI", "XDG_", "WAYLAND", "QT_QPA", "LC_"))
            and key not in ("DISPLAY", "HOME", "SESSION_MANAGER", "LANG", "LANGUAGE")
        }
        # The tests listen for the English texts of the program and of Orca.
        self.env["LC_ALL"] = "C.UTF-8"
        home = os.path.join(self.folder, "home")
        self.env["HOME"] = home
        for variable, sub in (("XDG_CONFIG_HOME", ".config"), ("XDG_DATA_HOME", ".local/share"),
                              ("XDG_CACHE_HOME", ".cache"), ("XDG_STATE_HOME", ".local/state")):
            self.env[variable] = os.path.join(home, sub)
            os.makedirs(self.env[variable])
        runtime = os.path.join(self.folder, "runtime")
        os.makedirs(runtime, mode=0o700)
        self.env["XDG_RUNTIME_DIR"] = runtime
        # Settings stay in memory rather than waking a settings daemon on the private bus.
        self.env["GSETTINGS_BACKEND"] = "memory"

    def start(self, arguments, log_name=None, **options):
        """Starts a program of the session; its output goes to a log file in the session folder."""
        log_path = os.path.join(self.folder, log_name or os.path.basename(arguments[0]) + ".log")
        log = open(log_path, "wb")
        process = subprocess.Popen(arguments, env=options.pop("env", self.env), stdout=log,
                                   stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL, **options)
        log.close()
        process.log_path = log_path
        self.processes.append(process)
        return process

    def log_path(self, name):
        return os.path.join(self.folder, name)

    def __enter__(self):
        try:
            self._start_x_server()
            self._start_session_bus()
            self._start_accessibility_bus()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exception):
        self.close()

    def _start_x_server(self):
        reader, writer = os.pipe()
        # Without -noreset the server resets each time its last client leaves, as the first
        # probe for the window manager does, and refuses the clients that connect meanwhile.
        # Clients reach it through its abstract socket alone, so that it makes no folder in /tmp.
        self.start(["Xvfb", "-displayfd", str(writer), "-screen", "0", "1024x768x24",
                    "-nolisten", "tcp", "-nolisten", "unix", "-noreset"], pass_fds=(writer,))
        os.close(writer)
        self.env["DISPLAY"] = ":" + read_line(reader, START_TIMEOUT, "the X server")

    def _start_session_bus(self):
        reader, writer = os.pipe()
        self.start(["dbus-daemon", "--session", "--nofork", "--print-address=%d" % writer],
                   pass_fds=(writer,))
        os.close(writer)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = read_line(reader, START_TIMEOUT, "the session bus")

    def _start_accessibility_bus(self):
        # Started here rather than activated by the bus, so that it is ours to end. Its name is
        # awaited without a call to it: a call made before the launcher owns the name would have
        # the session bus start a second launcher of its own.
        launcher = self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])

        def owned():
            result = succeeds(
                ["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus", "--object-path",
                 "/org/freedesktop/DBus", "--method", "org.freedesktop.DBus.NameHasOwner",
                 "org.a11y.Bus"], self.env)
            return result is not None and result.returncode == 0 and "true" in result.stdout

        def address():
            result = succeeds(
                ["gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path",
                 "/org/a11y/bus", "--method", "org.a11y.Bus.GetAddress"], self.env)
            return result is not None and result.returncode == 0 and "unix:" in result.stdout

        wait_until(owned, START_TIMEOUT, "the accessibility bus", starting=launcher)
        wait_until(address, START_TIMEOUT, "the accessibility bus's address", starting=launcher)

    def start_window_manager(self):
        """Starts openbox and waits until it manages the screen."""
        manager = self.start(["openbox", "--sm-disable"])

        def managing():
            result = succeeds(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], self.env)
            return result is not None and "window id" in result.stdout

        wait_until(managing, START_TIMEOUT, "the window manager", starting=manager)

    @staticmethod
    def _reap_adopted(timeout):
        """Waits for the helpers adopted from the session's processes, which end by themselves
        once their bus has gone."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                pid, _ = os.waitpid(-1, os.WNOHANG)
            except ChildProcessError:
                return
            if pid == 0:
                time.sleep(0.05)

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
        for process in reversed(self.processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self.processes.clear()
        self._reap_adopted(timeout=5)
        if os.environ.get("BANDIVO_KEEP_SESSION"):
            print("session folder kept:", self.folder)
        else:
            shutil.rmtree(self.folder, ignore_errors=True)


def wait_for_exit(process, timeout=START_TIMEOUT):
    """The program's exit code, or a note that it was still running after the timeout."""
    try:
        return process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        return "no exit within %d s" % timeout


def xdotool(session, *arguments):
    subprocess.run(["xdotool", *arguments], env=session.env, check=True, timeout=START_TIMEOUT)
