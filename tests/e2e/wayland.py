"""The real Tavok binary as a Wayland client of a headless compositor (sway), driven by a Wayland
virtual keyboard (wtype), with a temporary HOME.

    from wayland import WaylandTavok

    with WaylandTavok(output="1920x1080") as t:
        t.window_shown("THaupt")
        assert t.tavok_windows()[0]["fullscreen_mode"] == 1
        t.key("Escape")
        assert t.wait_exit() == 0

sway refuses to run as root, so when the tests run as root the compositor, Tavok, wtype,
swaymsg and grim all run as the unprivileged user nobody. Everything that user needs (a copy
of the program with its DATA folder and tavok-stats, HOME, XDG_RUNTIME_DIR, the compositor's
configuration) lies in a temporary folder of the test's own that it can enter, whatever the
folders of the checkout allow. The folder is removed afterwards (TAVOK_KEEP=1 keeps it).
"""
import glob
import json
import os
import shutil
import subprocess
import tempfile
import time

from harness import BIN_DIR, ProgramRun, wait_for

NOBODY = 65534
SWAY_DEFAULT_CONFIG = "/etc/sway/config"


def as_user():
    """The command prefix that runs a program as the unprivileged user (nothing when not root)."""
    if os.getuid() != 0:
        return []
    return ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups"]


def listening_socket(runtime):
    """The name of the compositor's Wayland socket in `runtime` (XDG_RUNTIME_DIR), None before."""
    for path in sorted(glob.glob(os.path.join(runtime, "wayland-*"))):
        if not path.endswith(".lock"):
            return os.path.basename(path)
    return None


def client_env(base_env, socket, env):
    """Tavok's environment as a Wayland client of the compositor on `socket`, logging what the
    tests read, with `env` added."""
    client = dict(base_env, WAYLAND_DISPLAY=socket, XDG_SESSION_TYPE="wayland", SDL_AUDIODRIVER="dummy",
                  QT_LOGGING_RULES="tavok.startup.info=true;tavok.ui.info=true;tavok.timing.debug=true;"
                                   "tavok.run.debug=true")
    client.update(env or {})
    return client


def give_to_user(path):
    if os.getuid() != 0:
        return
    for root, dirs, files in os.walk(path):
        for name in [root] + [os.path.join(root, n) for n in dirs + files]:
            os.chown(name, NOBODY, NOBODY)


class WaylandTavok(ProgramRun):
    """sway on a headless output and Tavok on it. `output` is the output's size, `scale` its
    scale (2 for a dense screen); `env` is added to Tavok's environment."""

    def __init__(self, args=(), output="1920x1080", scale=None, env=None, start=True):
        self.args = list(args)
        self.tmp = tempfile.mkdtemp(prefix="tavok-wayland-")
        os.chmod(self.tmp, 0o755)
        self.home = os.path.join(self.tmp, "home")
        self.runtime = os.path.join(self.tmp, "run")
        self.program_dir = os.path.join(self.tmp, "program")
        self.shots = os.path.join(self.tmp, "shots")
        for d in (self.home, self.runtime, self.shots):
            os.makedirs(d)
        os.chmod(self.runtime, 0o700)
        os.makedirs(self.program_dir)
        for name in ("Tavok", "tavok-stats"):
            shutil.copy2(os.path.join(BIN_DIR, name), self.program_dir)
        shutil.copytree(os.path.join(BIN_DIR, "DATA"), os.path.join(self.program_dir, "DATA"))
        self.binary = os.path.join(self.program_dir, "Tavok")
        self.documents = os.path.join(self.home, "Documents")
        self.basis_pfad = os.path.join(self.documents, "Valdorn", "Tavok", "Daten") + "/"
        config = os.path.join(self.tmp, "sway.conf")
        with open(config, "w") as f:
            # sway as it comes: its own default configuration (bar, keys, no focus rules),
            # with the headless output's size.
            if os.path.isfile(SWAY_DEFAULT_CONFIG):
                f.write(f"include {SWAY_DEFAULT_CONFIG}\n")
            f.write(f"output HEADLESS-1 resolution {output}" + (f" scale {scale}" if scale else "") + "\n")
        self.output_size = tuple(int(v) for v in output.split("x"))
        give_to_user(self.tmp)

        self.base_env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.home, "XDG_RUNTIME_DIR": self.runtime,
            "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8",
        }
        self.sway_log = open(os.path.join(self.tmp, "sway.txt"), "wb")
        sway_env = dict(self.base_env, WLR_BACKENDS="headless", WLR_RENDERER="pixman", WLR_LIBINPUT_NO_DEVICES="1")
        self.sway = subprocess.Popen(as_user() + ["sway", "-c", config] + (["-d"] if os.environ.get("TAVOK_SWAY_DEBUG") else []), env=sway_env, cwd=self.tmp,
                                     stdout=self.sway_log, stderr=subprocess.STDOUT)
        self.proc = None
        try:
            self.socket = wait_for(self._wayland_socket, timeout=20, what="the compositor's socket")
            self.ipc = wait_for(lambda: (glob.glob(os.path.join(self.runtime, "sway-ipc.*.sock")) or [None])[0],
                                timeout=20, what="the compositor's IPC socket")
        except Exception:
            self.close()
            raise
        self.env = client_env(self.base_env, self.socket, env)
        self.stdout_path = os.path.join(self.tmp, "stdout.txt")
        self.stderr_path = os.path.join(self.tmp, "stderr.txt")
        if start:
            self.start()

    def _wayland_socket(self):
        if self.sway.poll() is not None:
            raise RuntimeError("sway ended:\n" + self.compositor_log())
        return listening_socket(self.runtime)

    def compositor_log(self):
        with open(os.path.join(self.tmp, "sway.txt"), "rb") as f:
            return f.read().decode("utf-8", "replace")

    # --- process -------------------------------------------------------------------------
    def command_prefix(self):
        return as_user()

    def run_as_user(self, *cmd, env=None, check=True):
        r = subprocess.run(as_user() + list(cmd), env=dict(self.base_env, WAYLAND_DISPLAY=self.socket, **(env or {})),
                           cwd=self.tmp, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
        if check and r.returncode != 0:
            raise RuntimeError(f"{cmd} failed: {r.stderr.decode(errors='replace')}")
        return r.stdout.decode("utf-8", "replace")

    # --- keys (a Wayland virtual keyboard) -----------------------------------------------
    KEYBOARD_SETTLE_MS = 150

    def key(self, *keys, delay_ms=30):
        """Key names as xdotool writes them: "Return", "space", "Left", "shift+Tab", "ctrl+a"."""
        for k in keys:
            *mods, name = k.split("+")
            # Each wtype is a new virtual keyboard: the compositor moves the keyboard focus
            # away and back to take it, and a key sent at once is lost on the way.
            cmd = ["wtype", "-s", str(self.KEYBOARD_SETTLE_MS)]
            for m in mods:
                cmd += ["-M", {"ctrl": "ctrl", "shift": "shift", "alt": "alt"}[m]]
            cmd += ["-k", name]
            for m in reversed(mods):
                cmd += ["-m", m]
            self.run_as_user(*cmd)
            time.sleep(delay_ms / 1000.0)

    def type(self, text):
        self.run_as_user("wtype", "-s", str(self.KEYBOARD_SETTLE_MS), "-d", "30", text)

    # --- what the compositor sees --------------------------------------------------------
    def tree(self):
        return json.loads(self.run_as_user("swaymsg", "-s", self.ipc, "-t", "get_tree"))

    def tavok_windows(self):
        """Every window of Tavok the compositor manages, tiled or floating: dicts with name,
        fullscreen_mode, rect, floating (bool), focused, output (its name)."""
        found = []

        def walk(node, floating, output):
            if node.get("type") == "output":
                output = node.get("name")
            if node.get("app_id") == "Tavok":
                found.append({"name": node.get("name"), "fullscreen_mode": node.get("fullscreen_mode"),
                              "rect": node.get("rect"), "floating": floating, "focused": node.get("focused"),
                              "output": output})
            for child in node.get("nodes", []):
                walk(child, floating, output)
            for child in node.get("floating_nodes", []):
                walk(child, True, output)
        walk(self.tree(), False, None)
        return found

    def workspace_rect(self):
        """The rect of the focused workspace: the output less what its bars take."""
        workspaces = json.loads(self.run_as_user("swaymsg", "-s", self.ipc, "-t", "get_workspaces"))
        return [w for w in workspaces if w.get("focused")][0]["rect"]

    def screenshot(self, path):
        """PNG of the whole output (grim, as the compositor's user), copied to `path`."""
        inside = os.path.join(self.shots, "shot.png")
        self.run_as_user("grim", inside)
        shutil.copyfile(inside, path)
        return path

    # --- cleanup -------------------------------------------------------------------------
    def other_logs(self):
        return [("sway", self.compositor_log())]

    def close(self):
        self.stop([self.proc, self.sway])
        self.sway_log.close()
        if not os.environ.get("TAVOK_KEEP"):
            shutil.rmtree(self.tmp, ignore_errors=True)
