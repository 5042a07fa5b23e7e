"""The real TavokAutostart under Xvfb: its window, and which keys start the installer lying
beside it (a script that notes its own start) or only close the launcher."""
import os
import shutil
import stat
import subprocess

from harness import Tavok, run_tests, wait_for

LAUNCHER = os.path.join(os.environ.get("TAVOK_LAUNCHER_DIR", ""), "TavokAutostart")
DOCS = os.path.join(os.path.dirname(__file__), "..", "..", "docs")
MARKER_SCRIPT = '#!/bin/sh\necho "$# $PWD" >> "$(dirname "$0")/started"\n'


def launcher(with_installer):
    """A Tavok harness set up to run a copy of the launcher from a medium folder of its own."""
    t = Tavok(start=False)
    medium = os.path.join(t.tmp, "medium")
    os.makedirs(medium)
    shutil.copy2(LAUNCHER, medium)
    if with_installer:
        path = os.path.join(medium, "Setup_Tavok")
        with open(path, "w") as f:
            f.write(MARKER_SCRIPT)
        os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)
    t.program_dir = medium
    t.binary = os.path.join(medium, "TavokAutostart")
    return t


def started(t):
    path = os.path.join(t.program_dir, "started")
    if not os.path.exists(path):
        return ""
    with open(path) as f:
        return f.read()


def has_focus(t, wid):
    """Waits until the X input focus is on the launcher's window, so that keys reach it."""
    wait_for(lambda: t.x("xdotool", "getwindowfocus", check=False).strip() == str(wid), what="launcher focus")


def installer_running(t):
    return subprocess.run(["pgrep", "-f", os.path.join(t.program_dir, "Setup_Tavok")],
                          stdout=subprocess.DEVNULL).returncode == 0


def test_enter_starts_the_installer_and_ends_the_launcher():
    with launcher(with_installer=True) as t:
        t.start()
        wid = t.window("Tavok")
        # No window manager: the window stands exactly where the launcher centred it.
        assert t.geometry(wid) == ((1024 - 503) // 2, (768 - 247) // 2, 503, 247), t.geometry(wid)
        # The application title reaches the window system; the size is fixed, so no maximising.
        assert '"Tavok (Autostart)"' in t.xprop(wid, "WM_CLASS"), t.xprop(wid, "WM_CLASS")
        hints = t.xprop(wid, "WM_NORMAL_HINTS")
        assert "minimum size: 503 by 247" in hints and "maximum size: 503 by 247" in hints, hints
        has_focus(t, wid)
        if os.environ.get("TAVOK_SCREENSHOTS"):
            t.settled_screenshot(os.path.join(DOCS, "launcher.png"), crop=t.geometry(wid))
        t.key("Return")
        assert wait_for(lambda: started(t), what="installer started") == f"0 {t.program_dir}\n"
        assert t.wait_exit(5) == 0


def test_escape_does_nothing_and_alt_b_only_closes():
    with launcher(with_installer=True) as t:
        t.start()
        has_focus(t, t.window("Tavok"))
        t.key("Escape")
        wait_for(lambda: "tavok.ui: key Escape ignored" in t.stderr() or not t.running(), what="Escape handled")
        assert t.running(), "Escape leaves the launcher open"
        t.key("alt+b")
        assert t.wait_exit(5) == 0
        # A started installer would be running by now (the launcher waits for its start).
        wait_for(lambda: not installer_running(t), what="no installer running")
        assert started(t) == "", "Beenden starts nothing"


def test_without_an_installer_the_window_closes_and_nothing_else_happens():
    with launcher(with_installer=False) as t:
        t.start()
        t.window("Tavok")
        before = sorted(os.listdir(t.program_dir))
        t.key("alt+i")
        assert t.wait_exit(5) == 0
        assert t.stderr() == "", t.stderr()
        assert sorted(os.listdir(t.program_dir)) == before


if __name__ == "__main__":
    run_tests(globals())
