"""Reaction-time honesty of the run screen, measured on the real program under Xvfb.

Drives exercise runs (Tor1, Start, Space: the initial settings, 20 trials of 3000 ms, fixed positions)
until the wanted number of trials is done; after each finished run it closes the run's figures
and answers the question whether to choose a user with No, as a participant without a user would. For each trial it reads the monotonic time at
which the program logged the picture as painted (tavok.timing), presses the right arrow
key through XTest at a chosen monotonic time after it, and afterwards compares:

  recorded RT - true RT   where true RT = key sent - picture painted; expected 0..5 ms:
                          the 0..4 ms random addition every reaction time gets, plus the
                          delivery of the key, less under 1 ms for cutting to whole ms
  delivery latency        key taken by the program - key sent (the addition left out); the
                          program takes a key at the moment its X event is read
  read -> handler         from that moment to the key handler, which no longer counts
  phase lengths           Pause against 700 ms, Feedback against 1000 ms, and the Stimulus
                          phase of unanswered trials against the 3000 ms limit
  paint after tick        end of the pause to the picture painted and on the display

Python's time.monotonic_ns() and the program's QElapsedTimer read the same clock
(CLOCK_MONOTONIC), so the two sides' timestamps can be subtracted directly.

With --wayland the program runs full screen as a client of a headless sway instead, started
with the keyboard alone, and the keys come from a virtual keyboard of the benchmark's own
(bench_virtual_keyboard: one keyboard for the whole run, each key stamped with its monotonic
time in milliseconds as a real keyboard's are, so the program takes the key's own time).
The picture counts as on the screen at the compositor's frame callback. --scale 2 gives the
compositor's output that scale (2048 x 1536 pixels for the 1024 x 768 working area): a dense
screen, where the pictures are drawn for the device pixels. The first pause of each run is
shown apart from the others: it is the one that would pay for pictures made late.

    python3 run_timing.py [--trials 200] [--timeout-every 10] [--seed 1] [--wayland [--scale 2]]
"""
import argparse
import ctypes
import ctypes.util
import os
import random
import shutil
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "e2e"))

from harness import Tavok  # noqa: E402
from run_screen import RUN_LOG, AfterRun, finished_runs, open_run, timing_events  # noqa: E402

KEYSYM_FOR_VALUE = {1: "Up", 2: "Left", 3: "Right", 4: "Down"}
LIMIT_MS = 3000
TRIALS_PER_RUN = 20


class XTestKeyboard:
    """Key presses sent straight to the X server, with the monotonic time of sending."""

    def __init__(self, display_name):
        self.x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self.xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(display_name.encode())
        if not self.display:
            raise RuntimeError(f"cannot open display {display_name}")
        self.codes = {name: self.x11.XKeysymToKeycode(self.display, self.x11.XStringToKeysym(name.encode()))
                      for name in KEYSYM_FOR_VALUE.values()}

    def send(self, name, down):
        """Returns the monotonic ns just before the event left for the server."""
        sent = time.monotonic_ns()
        self.xtst.XTestFakeKeyEvent(self.display, self.codes[name], 1 if down else 0, 0)
        self.x11.XFlush(self.display)
        self.x11.XSync(self.display, 0)
        return sent

    def close(self):
        self.x11.XCloseDisplay(self.display)


class WaylandKeyboard:
    """Key presses from bench_virtual_keyboard on the compositor of `t`, with the monotonic time
    of sending as the tool reports it."""

    def __init__(self, t):
        from wayland import as_user
        tool = os.path.join(os.environ.get("TAVOK_BIN_DIR", ""), "bench_virtual_keyboard")
        inside = os.path.join(t.program_dir, "bench_virtual_keyboard")
        shutil.copy2(tool, inside)
        env = dict(t.base_env, WAYLAND_DISPLAY=t.socket)
        self.proc = subprocess.Popen(as_user() + [inside], env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     text=True, bufsize=1)

    def send(self, name, down):
        self.proc.stdin.write(f"{name} {1 if down else 0}\n")
        self.proc.stdin.flush()
        return int(self.proc.stdout.readline())

    def close(self):
        self.proc.stdin.close()
        self.proc.wait(5)


def open_run_by_keyboard(t, first):
    """Wayland: from the main screen with Tor1 focused (after a run: the figures closed with
    Escape and the save question answered no), Enter, Enter, Space."""
    from keyboard_road import shown_with_keyboard, wait_focus, focus_lines
    if not first:
        boxes = t.window_count("TMeldungDialog")
        shown_with_keyboard(t, "TEinzelstatistikDialog", after=0)
        t.key("Escape")
        shown_with_keyboard(t, "TMeldungDialog", after=boxes - 1 if boxes else 0)
        moves = len(focus_lines(t))
        t.key("Escape")
        wait_focus(t, "Tor1", after=moves)
    settings = t.window_count("TParameterDialog")
    instructions = t.window_count("TBeschreibungDialog")
    t.key("Return")
    shown_with_keyboard(t, "TParameterDialog", after=settings)
    t.key("Return")
    shown_with_keyboard(t, "TBeschreibungDialog", after=instructions)
    t.key("space")


class LogTail:
    """Timing events of the program's stderr as they come."""

    def __init__(self, t):
        self.t = t
        self.events = []

    def refresh(self):
        self.events = timing_events(self.t.stderr())

    def wait(self, kind, count, timeout=15.0, poll=0.001):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.refresh()
            found = [e for k, e in self.events if k == kind]
            if len(found) >= count:
                return found[count - 1]
            if not self.t.running():
                raise RuntimeError("Tavok ended\n" + self.t.stderr()[-2000:])
            time.sleep(poll)
        raise RuntimeError(f"no {kind} #{count} within {timeout}s")


def sleep_until(ns):
    while True:
        left = ns - time.monotonic_ns()
        if left <= 0:
            return
        if left > 3_000_000:
            time.sleep((left - 2_000_000) / 1e9)


def percentile(values, p):
    s = sorted(values)
    if not s:
        return float("nan")
    k = min(len(s) - 1, max(0, int(round(p / 100.0 * (len(s) - 1)))))
    return s[k]


def row(name, values, unit="ms"):
    if not values:
        return f"  {name:<44} (none)"
    return (f"  {name:<44} n={len(values):<4} min {min(values):8.3f}  p50 {percentile(values, 50):8.3f}  "
            f"p99 {percentile(values, 99):8.3f}  max {max(values):8.3f} {unit}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--trials", type=int, default=200)
    parser.add_argument("--timeout-every", type=int, default=10, help="leave every n-th trial unanswered")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--wayland", action="store_true", help="under a headless Wayland compositor (sway)")
    parser.add_argument("--scale", type=int, default=1, help="with --wayland: the output's scale")
    args = parser.parse_args()
    rng = random.Random(args.seed)

    sent_at = {}      # global trial number -> ns the key was sent
    painted_at = {}   # global trial number -> ns the picture was painted
    unanswered = set()
    if args.wayland:
        from keyboard_road import wait_focus
        from wayland import WaylandTavok
        session = WaylandTavok(output=f"{1024 * args.scale}x{768 * args.scale}",
                               scale=args.scale if args.scale != 1 else None)
    else:
        session = Tavok(["win"], env=RUN_LOG)
    with session as t:
        if args.wayland:
            wait_focus(t, "Tor1")
            keyboard = WaylandKeyboard(t)
        else:
            keyboard = XTestKeyboard(t.display.name)
            t.window("Valdorn")
        log = LogTail(t)
        while "captions:" not in t.stderr():
            time.sleep(0.05)
        done = 0
        runs = 0
        answers = 0
        while done < args.trials:
            # X11: the figures and the question after a run are closed as soon as it ends;
            # Wayland: by the keyboard before the next run opens.
            after_run = None if args.wayland else AfterRun(t)
            if args.wayland:
                open_run_by_keyboard(t, runs == 0)
            else:
                open_run(t, 1)
            for k in range(1, TRIALS_PER_RUN + 1):
                n = done + 1
                shown = log.wait("stimulus painted", n)
                assert shown["trial"] == k, shown
                painted_at[n] = shown["mono_ns"]
                if args.timeout_every and n % args.timeout_every == 0:
                    unanswered.add(n)
                else:
                    delay_ns = int(rng.uniform(250.0, 1200.0) * 1e6)
                    key = KEYSYM_FOR_VALUE[shown["picture"] + 1]
                    sleep_until(shown["mono_ns"] + delay_ns)
                    sent_at[n] = keyboard.send(key, True)
                    time.sleep(rng.uniform(0.03, 0.09))
                    keyboard.send(key, False)
                    answers += 1
                    log.wait("answer received", answers)
                done += 1
                print(f"\r  trial {done}/{args.trials}", end="", file=sys.stderr, flush=True)
                if done >= args.trials and k < TRIALS_PER_RUN:
                    break
            runs += 1
            if k == TRIALS_PER_RUN:
                deadline = time.monotonic() + 10
                while len(finished_runs(t.stderr())) < runs and time.monotonic() < deadline:
                    time.sleep(0.05)
                if after_run:
                    after_run.close()
        print(file=sys.stderr)
        stderr = t.stderr()
        keyboard.close()

    events = timing_events(stderr)
    # Number every event by the global trial it belongs to.
    trial_no = 0
    answered = {}
    pauses, first_pauses, feedbacks, stimulus_timeouts, paint_after_tick = [], [], [], [], []
    last_pause_end = None
    for kind, e in events:
        if kind == "phase end" and e["phase"] == "Pause":
            (first_pauses if e["trial"] == 1 else pauses).append((e["measured_us"] - e["planned_ms"] * 1000) / 1000.0)
            last_pause_end = e["mono_ns"]
        elif kind == "stimulus painted":
            trial_no += 1
            if last_pause_end is not None:
                paint_after_tick.append((e["mono_ns"] - last_pause_end) / 1e6)
        elif kind == "answer received":
            answered[trial_no] = e
        elif kind == "phase end" and e["phase"] == "Feedback":
            feedbacks.append((e["measured_us"] - e["planned_ms"] * 1000) / 1000.0)
        elif kind == "phase end" and e["phase"] == "Stimulus" and trial_no in unanswered:
            stimulus_timeouts.append((e["measured_us"] - e["planned_ms"] * 1000) / 1000.0)

    # Arrow presses as the run screen logged them: from the moment taken as the press (the X
    # event read, or the Wayland event's own time) to the key handler; and where it came from.
    read_to_handler, sources = [], {}
    for line in stderr.splitlines():
        if "key press key=" in line:
            fields = dict(p.split("=", 1) for p in line.split("key press ", 1)[1].split())
            sources[fields.get("source", "?")] = sources.get(fields.get("source", "?"), 0) + 1
            if int(fields["read_ns"]) != 0:
                read_to_handler.append((int(fields["handler_ns"]) - int(fields["read_ns"])) / 1e6)
    onsets = {}
    for kind, e in events:
        if kind == "stimulus painted":
            onsets[e.get("onset", "?")] = onsets.get(e.get("onset", "?"), 0) + 1

    differences, latencies, additions = [], [], []
    for n, sent in sent_at.items():
        e = answered.get(n)
        if e is None:
            continue
        true_ms = (sent - painted_at[n]) / 1e6
        differences.append(e["rt_ms"] - true_ms)
        latencies.append(e["elapsed_us"] / 1000.0 - true_ms)
        additions.append(e["added_ms"])

    where = "Wayland (sway, headless)" if args.wayland else "X11 (Xvfb)"
    if args.wayland and args.scale != 1:
        where += f", output scale {args.scale}"
    print(f"Run screen timing on {where}: {trial_no} trials in {len(finished_runs(stderr))} finished runs, "
          f"{len(differences)} answered by key presses, {len(stimulus_timeouts)} left to time out")
    print("  key stamps: " + ", ".join(f"{k} {v}" for k, v in sorted(sources.items()))
          + "; picture onsets: " + ", ".join(f"{k} {v}" for k, v in sorted(onsets.items())))
    print("Reaction times (recorded by the program against the true time from painted picture to key sent):")
    print(row("recorded RT - true RT (expected 0..5)", differences))
    print(row("key handled - key sent (without the addition)", latencies))
    print(row("key stamp -> key handler (not in the RT)", read_to_handler))
    print("  random addition 0..4 ms: " + ", ".join(f"{v}: {additions.count(v)}" for v in range(5)))
    print("Phase lengths, measured minus planned:")
    print(row("first Pause of a run (700 ms)", first_pauses))
    print(row("other Pauses (700 ms)", pauses))
    print(row("Feedback (1000 ms)", feedbacks))
    print(row(f"Stimulus without answer ({LIMIT_MS} ms)", stimulus_timeouts))
    print(row("picture on the display after the pause tick", paint_after_tick))
    phases = first_pauses + pauses + feedbacks + stimulus_timeouts
    within = sum(1 for d in phases if -1.0 <= d <= 1.0)
    print(f"  phases ending within 1 ms of their length: {within} of {len(phases)}")
    outside = sorted(d for d in differences if not (-1.0 < d <= 5.0))
    if outside:
        print(f"  {len(outside)} of {len(differences)} differences outside -1..5 ms, largest "
              + ", ".join(f"{d:.3f}" for d in outside[-5:]))
    # Every trial was shown and every key press became an answer of its trial: otherwise the
    # figures above stand for less than they say.
    if trial_no < args.trials or len(differences) != len(sent_at):
        print(f"run_timing: {trial_no} of {args.trials} trials shown, {len(differences)} of {len(sent_at)} "
              "key presses recorded as answers", file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
