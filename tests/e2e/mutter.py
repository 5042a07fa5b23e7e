"""The real Tavok binary as a Wayland client of GNOME's compositor (mutter, headless), driven by
keys sent through mutter's own remote-desktop interface on D-Bus, with a temporary HOME.

    from mutter import MutterTavok

    with MutterTavok() as t:
        t.window_shown("THaupt")
        t.key("Escape")
        assert t.wait_exit() == 0

mutter offers no virtual-keyboard protocol: keys go through org.gnome.Mutter.RemoteDesktop, whose
session lasts as long as the D-Bus connection that made it, so this process holds it. mutter
and its private session bus run as the test's own user; everything lies in a temporary folder
that is removed afterwards (TAVOK_KEEP=1 keeps it).
"""
import os
import shutil
import subprocess
import tempfile
import time

import dbus

from harness import BIN_DIR, ProgramRun, wait_for
from wayland import client_env, listening_socket

REMOTE_DESKTOP = "org.gnome.Mutter.RemoteDesktop"
# X keysyms of the keys the tests name as xdotool does; a printable character is its own keysym.
KEYSYMS = {"Return": 0xFF0D, "Tab": 0xFF09, "Escape": 0xFF1B, "space": 0x20, "BackSpace": 0xFF08,
           "Left": 0xFF51, "Up": 0xFF52, "Right": 0xFF53, "Down": 0xFF54, "Next": 0xFF56, "Prior": 0xFF55,
           "shift": 0xFFE1, "ctrl": 0xFFE3, "alt": 0xFFE9}


class MutterTavok(ProgramRun):
    """mutter with one virtual monitor of `monitor` size, and Tavok on it."""

    def __init__(self, args=(), monitor="1920x1080", env=None, start=True):
        self.args = list(args)
        self.tmp = tempfile.mkdtemp(prefix="tavok-mutter-")
        self.home = os.path.join(self.tmp, "home")
        self.runtime = os.path.join(self.tmp, "run")
        for d in (self.home, self.runtime):
            os.makedirs(d)
        os.chmod(self.runtime, 0o700)
        self.binary = os.path.join(os.path.abspath(BIN_DIR), "Tavok")
        self.program_dir = os.path.abspath(BIN_DIR)
        self.documents = os.path.join(self.home, "Documents")
        self.basis_pfad = os.path.join(self.documents, "Valdorn", "Tavok", "Daten") + "/"
        self.base_env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.home,
                         "XDG_RUNTIME_DIR": self.runtime, "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"}
        self.proc = self.mutter = self.bus = None
        self.mutter_log = open(os.path.join(self.tmp, "mutter.txt"), "wb")
        try:
            self.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                        env=self.base_env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
            address = self.bus.stdout.readline().decode().strip()
            self.base_env["DBUS_SESSION_BUS_ADDRESS"] = address
            self.mutter = subprocess.Popen(["mutter", "--headless", "--wayland", "--no-x11", "--virtual-monitor",
                                            monitor], env=self.base_env, cwd=self.tmp,
                                           stdout=self.mutter_log, stderr=subprocess.STDOUT)
            self.socket = wait_for(self._wayland_socket, timeout=30, what="mutter's socket")
            self.connection = dbus.bus.BusConnection(address)
            self.session = wait_for(self._remote_desktop_session, timeout=30, what="a remote-desktop session")
            self.session.Start()
            # mutter drops the first keys of a new session's keyboard while it sets the
            # keyboard up: one Shift press before anything counts.
            self.key("shift")
        except Exception:
            self.close()
            raise
        self.env = client_env(self.base_env, self.socket, env)
        self.stdout_path = os.path.join(self.tmp, "stdout.txt")
        self.stderr_path = os.path.join(self.tmp, "stderr.txt")
        if start:
            self.start()

    def _wayland_socket(self):
        if self.mutter.poll() is not None:
            raise RuntimeError("mutter ended:\n" + self.compositor_log())
        return listening_socket(self.runtime)

    def _remote_desktop_session(self):
        try:
            manager = dbus.Interface(self.connection.get_object(REMOTE_DESKTOP, "/org/gnome/Mutter/RemoteDesktop"),
                                     REMOTE_DESKTOP)
            path = manager.CreateSession()
        except dbus.exceptions.DBusException:
            return None  # not on the bus yet
        return dbus.Interface(self.connection.get_object(REMOTE_DESKTOP, path), REMOTE_DESKTOP + ".Session")

    def compositor_log(self):
        with open(os.path.join(self.tmp, "mutter.txt"), "rb") as f:
            return f.read().decode("utf-8", "replace")

    # --- keys (mutter's remote-desktop session) ------------------------------------------
    def _press(self, keysym, down):
        self.session.NotifyKeyboardKeysym(dbus.UInt32(keysym), dbus.Boolean(down))

    def key(self, *keys, delay_ms=30):
        """Key names as xdotool writes them: "Return", "space", "Left", "shift+Tab", "ctrl+a"."""
        for k in keys:
            *mods, name = k.split("+")
            syms = [KEYSYMS[m] for m in mods] + [KEYSYMS.get(name, ord(name) if len(name) == 1 else None)]
            for sym in syms:
                self._press(sym, True)
            for sym in reversed(syms):
                self._press(sym, False)
            time.sleep(delay_ms / 1000.0)

    def type(self, text):
        for ch in text:
            self.key("shift+" + ch.lower() if ch.isupper() else ch)

    # --- cleanup -------------------------------------------------------------------------
    def other_logs(self):
        return [("mutter", self.compositor_log())]

    def close(self):
        self.stop([self.proc, self.mutter, self.bus])
        self.mutter_log.close()
        if not os.environ.get("TAVOK_KEEP"):
            shutil.rmtree(self.tmp, ignore_errors=True)
