"""End-to-end harness: the real Tavok binary on its own Xvfb display with a temporary HOME.

    from harness import Tavok, run_tests

    with Tavok(["win"]) as t:
        wid = t.window("Valdorn")
        assert t.geometry(wid) == (0, 0, 1024, 768)
        t.key("Escape")
        assert t.wait_exit() == 0

Nothing touches the real user's folders: HOME, TMPDIR and XDG_RUNTIME_DIR all point into a
fresh temporary folder that is removed afterwards (set TAVOK_KEEP=1 to keep it).
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

BIN_DIR = os.environ.get("TAVOK_BIN_DIR") or os.path.join(os.path.dirname(__file__), "..", "..", "build", "bin")
# The progress chart's module, which Tavok loads from its own folder when it first shows a chart.
CHART_MODULE = "libtavok_progress_chart.so"



def docs_picture(t, name):
    """Where a test puts a picture for docs/: docs/ itself with TAVOK_UPDATE_DOCS set, else the
    test's own folder, so that a test run leaves the checkout as it was."""
    docs = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs")
    return os.path.join(docs if os.environ.get("TAVOK_UPDATE_DOCS") else t.tmp, name)

class Display:
    """One Xvfb server on a free display number."""

    def __init__(self, width=1024, height=768, depth=24):
        # Xvfb picks a free display number itself and tells it through a pipe, so tests
        # running side by side never share a server.
        read_end, write_end = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x{depth}",
             "-nolisten", "tcp", "-nocursor", "-noreset"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end, "rb") as pipe:
            text = pipe.readline().decode().strip()
        if not text.isdigit():
            self.close()
            raise RuntimeError("Xvfb did not start")
        self.number = int(text)
        deadline = time.monotonic() + 10
        while subprocess.run(["xdpyinfo", "-display", self.name], stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL).returncode != 0:
            if time.monotonic() > deadline:
                self.close()
                raise RuntimeError(f"Xvfb on {self.name} does not answer")
            time.sleep(0.05)

    @property
    def name(self):
        return f":{self.number}"

    def close(self):
        if self.proc:
            self.proc.terminate()
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
            self.proc = None


PANEL_COLOUR = (255, 0, 255)
PANEL_HEIGHT = 40
TINT2_RC = f"""panel_items = T
panel_position = bottom center horizontal
panel_size = 100% {PANEL_HEIGHT}
panel_layer = top
panel_dock = 0
strut_policy = follow_size
rounded = 0
border_width = 0
background_color = #{PANEL_COLOUR[0]:02x}{PANEL_COLOUR[1]:02x}{PANEL_COLOUR[2]:02x} 100
panel_background_id = 1
taskbar_mode = single_desktop
"""


class Desktop(Display):
    """An Xvfb server with a real window manager (openbox) and a panel (tint2) that stays on
    top, in the panel colour PANEL_COLOUR along the bottom PANEL_HEIGHT pixels."""

    def __init__(self, width=1024, height=768, depth=24):
        super().__init__(width, height, depth)
        self.size = (width, height)
        self.tmp = tempfile.mkdtemp(prefix="tavok-desktop-")
        self.env = dict(os.environ, DISPLAY=self.name, HOME=self.tmp, XDG_CONFIG_HOME=os.path.join(self.tmp, "config"),
                        XDG_RUNTIME_DIR=self.tmp)
        self.helpers = []
        try:
            self.helpers.append(subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            wait_for(lambda: subprocess.run(["wmctrl", "-m"], env=self.env, stdout=subprocess.DEVNULL,
                                            stderr=subprocess.DEVNULL).returncode == 0, what="window manager")
            rc = os.path.join(self.tmp, "tint2rc")
            with open(rc, "w") as f:
                f.write(TINT2_RC)
            self.helpers.append(subprocess.Popen(["tint2", "-c", rc], env=self.env,
                                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            wait_for(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "tint2"], env=self.env,
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0,
                     what="panel")
        except Exception:
            self.close()
            raise

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def panel_area(self):
        """(x, y, w, h) of the panel along the bottom of the screen."""
        return (0, self.size[1] - PANEL_HEIGHT, self.size[0], PANEL_HEIGHT)

    def close(self):
        ProgramRun.stop(reversed(getattr(self, "helpers", [])))
        self.helpers = []
        super().close()
        if getattr(self, "tmp", None):
            shutil.rmtree(self.tmp, ignore_errors=True)
            self.tmp = None


class ProgramRun:
    """The program's process and what it logs: the parts the X11 and the Wayland harness share.
    A subclass sets binary, args, env, tmp, stdout_path, stderr_path and proc."""

    def command_prefix(self):
        """What the program's command line starts with (the Wayland harness runs it as another user)."""
        return []

    # --- process -------------------------------------------------------------------------
    def start(self, extra_args=None):
        args = self.args if extra_args is None else list(extra_args)
        self.proc = subprocess.Popen(self.command_prefix() + [self.binary] + args, env=self.env, cwd=self.tmp,
                                     stdout=open(self.stdout_path, "wb"), stderr=open(self.stderr_path, "wb"))
        return self.proc

    def running(self):
        return self.proc is not None and self.proc.poll() is None

    def wait_exit(self, timeout=10):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def stdout(self):
        with open(self.stdout_path, "rb") as f:
            return f.read().decode("utf-8", "replace")

    def stderr(self):
        with open(self.stderr_path, "rb") as f:
            return f.read().decode("utf-8", "replace")

    # --- window map (tavok.ui) -----------------------------------------------------------
    def ui_lines(self):
        """Every window-map line logged so far, split into words after "tavok.ui:"."""
        out = []
        for line in self.stderr().splitlines():
            if line.startswith("tavok.ui: "):
                out.append(line[len("tavok.ui: "):].split())
        return out

    def window_shown(self, name, timeout=15, after=0):
        """Waits until window `name` has logged its map (more than `after` times in all) and
        returns its last (left, top, width, height); fails at once when the program has ended
        without it."""
        def find():
            rows = [r for r in self.ui_lines() if len(r) == 6 and r[0] == "window" and r[1] == name]
            if len(rows) > after:
                return tuple(int(v) for v in rows[-1][2:])
            if self.proc is not None and self.proc.poll() is not None:
                raise AssertionError(f"Tavok ended with {self.proc.returncode}\n" + self.stderr())
            return None
        return wait_for(find, timeout, what=f"window {name} shown")

    def window_count(self, name):
        """How often window `name` has logged its map so far."""
        return sum(1 for r in self.ui_lines() if len(r) == 6 and r[0] == "window" and r[1] == name)

    # --- cleanup -------------------------------------------------------------------------
    @staticmethod
    def stop(processes):
        """Ends each process still running (terminate, after 5 s kill) and reaps it."""
        for p in processes:
            if p is not None and p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()

    def other_logs(self):
        """[(name, text)] of further logs worth showing when a test fails (a compositor's)."""
        return []

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        if exc[0] is not None:
            try:
                print("--- Tavok stderr ---\n" + self.stderr(), file=sys.stderr)
                for name, text in self.other_logs():
                    print(f"--- {name} ---\n" + text[-3000:], file=sys.stderr)
            except OSError:
                pass
        self.close()
        return False


class Tavok(ProgramRun):
    """The real program. `copy_program=True` runs a private copy of the binary, its DATA
    folder and the progress chart's module (self.program_dir) that the test may change before
    start()."""

    def __init__(self, args=(), screen=(1024, 768, 24), env=None, copy_program=False, start=True,
                 binary="Tavok", display=None):
        self.args = list(args)
        self.tmp = tempfile.mkdtemp(prefix="tavok-e2e-")
        self.home = os.path.join(self.tmp, "home")
        self.runtime = os.path.join(self.tmp, "run")
        self.tmpdir = os.path.join(self.tmp, "tmp")
        for d in (self.home, self.runtime, self.tmpdir):
            os.makedirs(d)
        os.chmod(self.runtime, 0o700)
        self.documents = os.path.join(self.home, "Documents")
        self.basis_pfad = os.path.join(self.documents, "Valdorn", "Tavok", "Daten") + "/"
        # The account's own folders: the data folder when the documents folder cannot hold it,
        # and the recovery files of runs not saved yet.
        self.private_data = os.path.join(self.home, ".local", "share", "Valdorn", "Tavok", "Daten") + "/"
        self.recovery = os.path.join(self.home, ".local", "state", "Valdorn", "Tavok", "Ungespeichert")
        self.own_display = display is None
        self.display = display or Display(*screen)
        if copy_program:
            self.program_dir = os.path.join(self.tmp, "program")
            os.makedirs(self.program_dir)
            shutil.copy2(os.path.join(BIN_DIR, binary), self.program_dir)
            shutil.copy2(os.path.join(BIN_DIR, CHART_MODULE), self.program_dir)
            shutil.copytree(os.path.join(BIN_DIR, "DATA"), os.path.join(self.program_dir, "DATA"))
        else:
            self.program_dir = os.path.abspath(BIN_DIR)
        self.binary = os.path.join(self.program_dir, binary)
        self.env = dict(os.environ)
        for k in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                  "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR"):
            self.env.pop(k, None)
        self.env.update({
            "DISPLAY": self.display.name, "HOME": self.home, "TMPDIR": self.tmpdir,
            "XDG_RUNTIME_DIR": self.runtime, "SDL_AUDIODRIVER": "dummy", "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8",
        })
        self.env.update(env or {})
        # Start-up facts (button positions among them) are always logged for the tests.
        rules = [r for r in self.env.get("QT_LOGGING_RULES", "").split(";") if r]
        for category in ("tavok.startup", "tavok.ui"):
            if not any(r.startswith(category) for r in rules):
                rules.append(category + ".info=true")
        self.env["QT_LOGGING_RULES"] = ";".join(rules)
        self.proc = None
        self.others = []
        self.stdout_path = os.path.join(self.tmp, "stdout.txt")
        self.stderr_path = os.path.join(self.tmp, "stderr.txt")
        if start:
            self.start()

    # --- process -------------------------------------------------------------------------
    def start_another(self, args=None):
        """A second copy on the same display, HOME and TMPDIR."""
        proc = subprocess.Popen([self.binary] + (self.args if args is None else list(args)), env=self.env,
                                cwd=self.tmp, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.others.append(proc)
        return proc

    def mapped_libraries(self):
        """The file names of the libraries the running program has loaded."""
        with open(f"/proc/{self.proc.pid}/maps") as f:
            return {os.path.basename(line.split()[-1]) for line in f if "/" in line}

    # --- X -------------------------------------------------------------------------------
    def x(self, *cmd, check=True):
        r = subprocess.run(list(cmd), env=self.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=30)
        if check and r.returncode != 0:
            raise RuntimeError(f"{cmd} failed: {r.stderr.decode(errors='replace')}")
        return r.stdout.decode("utf-8", "replace")

    def windows(self, name=None, pid=None, visible=True):
        cmd = ["xdotool", "search"]
        if visible:
            cmd.append("--onlyvisible")
        if pid is not None:
            cmd += ["--pid", str(pid)]
        if name is not None:
            cmd += ["--name", f"^{name}$"]
        else:
            cmd += ["--name", ".*"] if pid is None else []
        out = self.x(*cmd, check=False)
        return [int(w) for w in out.split()]

    def window(self, name="Valdorn", timeout=15, visible=True):
        """Id of the first window titled exactly `name`, waiting for it to appear."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = self.windows(name=name, visible=visible)
            if found:
                return found[0]
            if self.proc is not None and self.proc.poll() is not None:
                raise AssertionError(f"Tavok ended with {self.proc.returncode} before window {name!r} appeared\n"
                                     + self.stderr())
            time.sleep(0.05)
        raise AssertionError(f"no window {name!r} within {timeout}s\n" + self.stderr())

    def wait_no_window(self, name, timeout=10):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if not self.windows(name=name):
                return True
            time.sleep(0.05)
        return False

    def geometry(self, wid):
        """(x, y, width, height) of a window, from xwininfo (absolute position)."""
        out = self.x("xwininfo", "-id", str(wid))
        vals = {}
        for line in out.splitlines():
            line = line.strip()
            for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
                if line.startswith(key + ":"):
                    vals[key] = int(line.split(":")[1])
        return (vals["Absolute upper-left X"], vals["Absolute upper-left Y"], vals["Width"], vals["Height"])

    def _root_child_and_depth(self, wid):
        """The child of the root window that holds wid (wid itself for a top-level window without
        a window manager, its frame under one) and how many steps below the root wid lies."""
        depth = 1
        while True:
            out = self.x("xwininfo", "-children", "-id", str(wid))
            root = parent = None
            for line in out.splitlines():
                line = line.strip()
                if line.startswith("Root window id:"):
                    root = int(line.split()[3], 16)
                elif line.startswith("Parent window id:"):
                    parent = int(line.split()[3], 16)
            if parent is None or parent == root:
                return wid, depth
            wid = parent
            depth += 1

    def stacking_top_down(self):
        """The children of the root window, the top-most first."""
        out = self.x("xwininfo", "-root", "-children")
        return [int(line.split()[0], 16) for line in (l.strip() for l in out.splitlines()) if line.startswith("0x")]

    def top_level_windows(self):
        """The program's visible top-level windows, the top-most first; its native child
        windows are left out (of the windows under one child of the root, the one nearest the
        root is the top-level window)."""
        nearest = {}
        for wid in self.windows(pid=self.proc.pid):
            top, depth = self._root_child_and_depth(wid)
            if top not in nearest or depth < nearest[top][1]:
                nearest[top] = (wid, depth)
        stacking = self.stacking_top_down()
        tops = sorted(nearest, key=lambda top: stacking.index(top) if top in stacking else len(stacking))
        return [nearest[top][0] for top in tops]

    def xprop(self, wid, prop):
        return self.x("xprop", "-id", str(wid), prop, check=False).strip()

    def key(self, *keys, delay_ms=30):
        self.x("xdotool", "key", "--delay", str(delay_ms), *keys)

    def key_down(self, key):
        self.x("xdotool", "keydown", key)

    def key_up(self, key):
        self.x("xdotool", "keyup", key)

    def type(self, text):
        self.x("xdotool", "type", "--delay", "30", text)

    def move(self, x, y):
        self.x("xdotool", "mousemove", str(x), str(y))

    def click(self, x, y, button=1):
        self.x("xdotool", "mousemove", "--sync", str(x), str(y), "click", str(button))

    def screenshot(self, path, wid=None, crop=None):
        """PNG of the whole screen (or a window); crop = (x, y, w, h)."""
        target = "root" if wid is None else str(wid)
        cmd = ["import", "-display", self.display.name, "-window", target]
        if crop:
            cmd += ["-crop", f"{crop[2]}x{crop[3]}+{crop[0]}+{crop[1]}", "+repage"]
        self.x(*cmd, path)
        return path

    def settled_screenshot(self, path, crop=None, timeout=5):
        """A screenshot taken once two shots in a row are the same, so the window has finished
        painting."""
        previous = None
        deadline = time.monotonic() + timeout
        cmd = ["import", "-display", self.display.name, "-window", "root"]
        if crop:
            cmd += ["-crop", f"{crop[2]}x{crop[3]}+{crop[0]}+{crop[1]}", "+repage"]
        cmd += ["-define", "png:exclude-chunks=date,time", path]
        while True:
            self.x(*cmd)
            with open(path, "rb") as f:
                shot = f.read()
            if shot == previous or time.monotonic() > deadline:
                return path
            previous = shot

    def colours(self, crop):
        """{(r, g, b): pixel count} of a screen area (x, y, w, h)."""
        out = self.x("import", "-display", self.display.name, "-window", "root", "-crop",
                     f"{crop[2]}x{crop[3]}+{crop[0]}+{crop[1]}", "+repage", "-depth", "8", "-format", "%c",
                     "histogram:info:-")
        counts = {}
        for line in out.splitlines():
            line = line.strip()
            if ":" not in line or "(" not in line:
                continue
            n = int(line.split(":")[0])
            rgb = tuple(int(float(v)) for v in line.split("(")[1].split(")")[0].split(",")[:3])
            counts[rgb] = counts.get(rgb, 0) + n
        return counts

    def pixel(self, x, y):
        """(r, g, b) of one screen pixel."""
        out = self.x("import", "-display", self.display.name, "-window", "root", "-crop", f"1x1+{x}+{y}",
                     "-depth", "8", "txt:-")
        last = out.strip().splitlines()[-1]
        rgb = last.split("(")[1].split(")")[0].split(",")[:3]
        return tuple(int(float(v)) for v in rgb)

    def button_centre(self, name, timeout=15):
        """Screen point in the middle of a main-screen button, from the main screen's map."""
        return self.control("THaupt", name, timeout)

    def main_screen_ready(self, timeout=15):
        """Waits until the main screen has logged its map; returns its (left, top, width, height)."""
        return self.window_shown("THaupt", timeout)

    # --- window map (tavok.ui) -----------------------------------------------------------
    def control(self, window, name, timeout=15):
        """(x, y) screen centre of a control from the window's last logged map."""
        def find():
            for r in reversed(self.ui_lines()):
                if len(r) == 6 and r[0] == "control" and r[1] == window and r[2] == name:
                    return int(r[3]), int(r[4])
            return None
        return wait_for(find, timeout, what=f"control {window}.{name}")

    def click_control(self, window, name, timeout=15):
        self.click(*self.control(window, name, timeout))

    # --- files ---------------------------------------------------------------------------
    def data_path(self, *parts):
        return os.path.join(self.program_dir, "DATA", *parts)

    # --- cleanup -------------------------------------------------------------------------
    def close(self):
        for p in [self.proc] + self.others:
            if p is not None and p.poll() is None:
                p.kill()
            if p is not None:
                p.wait()
        if self.own_display:
            self.display.close()
        if not os.environ.get("TAVOK_KEEP"):
            shutil.rmtree(self.tmp, ignore_errors=True)


def wait_for(predicate, timeout=10, interval=0.05, what="condition"):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(interval)
    raise AssertionError(f"timed out waiting for {what}")


def run_tests(namespace):
    """Runs every function named test_* in `namespace`; prints one line per test and a closing
    'N passed, N failed' line; exits non-zero on any failure."""
    tests = [(n, f) for n, f in namespace.items() if n.startswith("test_") and callable(f)]
    only = os.environ.get("TAVOK_E2E_ONLY")
    passed = failed = 0
    for name, func in tests:
        if only and only not in name:
            continue
        start = time.monotonic()
        try:
            func()
            passed += 1
            print(f"PASS {name} ({time.monotonic() - start:.1f}s)", flush=True)
        except Exception:
            failed += 1
            print(f"FAIL {name} ({time.monotonic() - start:.1f}s)", flush=True)
            traceback.print_exc()
    print(f"{passed} passed, {failed} failed", flush=True)
    sys.exit(1 if failed else 0)
