"""Start-up time of Tavok beside a bare Qt window, measured side by side under Xvfb.

For each program, in turns, it starts the binary and takes the time from just before the
exec to the first window mapped on the display (the X server's MapNotify, read through a
connection of our own that watches the root window). Both run on the same Xvfb, the same
build and the same Qt; Tavok with "win" in a fresh temporary HOME. Prints each program's
median, min and max of the rounds and Tavok's median as a multiple of the bare window's,
and the resident memory of each once its window is up, and the time each spent on a processor
until then (steadier than wall time on a busy machine). For Tavok it also prints the time to
its main screen: from the exec to the moment the main screen logs that it is on the screen
(its window map on tavok.ui, read as it comes).

With --against WxH the same rounds run on a second screen of that size too, and the main
screens of the two are compared (a dense screen should show it as soon as an ordinary one);
beside them a bare window filling each screen in black, to its first picture on the screen
(after a round trip to the X server, as Tavok's main screen is logged), shows what filling a
screen of that size costs any program on this display. Both are also counted in page faults,
of the program and of the X server, and the difference is estimated once more without them at
the price a fault has on this machine (a virtual machine can charge many times a bare
processor's).

    python3 startup_time.py [--rounds 10] [--args win] [--screen 3840x2160 --against 1920x1080]
"""
import argparse
import ctypes
import ctypes.util
import mmap
import os
import select
import statistics
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "e2e"))

from harness import Display, Tavok  # noqa: E402

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


class MapWatcher:
    """Our own X connection, told about every window mapped on the root window."""

    def __init__(self, display_name):
        self.x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
        self.x11.XPending.argtypes = [ctypes.c_void_p]
        self.x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.display = self.x11.XOpenDisplay(display_name.encode())
        if not self.display:
            raise RuntimeError(f"cannot open display {display_name}")
        self.x11.XSelectInput(self.display, self.x11.XDefaultRootWindow(self.display), SUBSTRUCTURE_NOTIFY_MASK)
        self.x11.XSync(self.display, 0)
        self.fd = self.x11.XConnectionNumber(self.display)
        self.event = ctypes.create_string_buffer(192)  # an XEvent; its first int is the type

    def drain(self):
        while self.x11.XPending(self.display):
            self.x11.XNextEvent(self.display, self.event)

    def wait_map(self, timeout=30.0):
        """Monotonic ns at which the next MapNotify was read."""
        deadline = time.monotonic() + timeout
        while True:
            while self.x11.XPending(self.display):
                self.x11.XNextEvent(self.display, self.event)
                if ctypes.c_int.from_buffer(self.event).value == MAP_NOTIFY:
                    return time.monotonic_ns()
            left = deadline - time.monotonic()
            if left <= 0:
                raise RuntimeError("no window was mapped")
            select.select([self.fd], [], [], left)

    def close(self):
        self.x11.XCloseDisplay(self.display)


def cpu_ms(pid):
    """Time all threads of `pid` have spent on a processor so far, in ms (the scheduler's own
    count, in ns: steadier than wall time on a busy machine)."""
    total = 0
    try:
        for task in os.listdir(f"/proc/{pid}/task"):
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                total += int(f.read().split()[0])
    except (OSError, ValueError, IndexError):
        return float("nan")
    return total / 1e6


def resident_mb(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024.0
    except OSError:
        pass
    return float("nan")


def minor_faults(pid):
    """Page faults `pid` has taken so far that needed no disk (memory touched for the first time)."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            return int(f.read().rsplit(")", 1)[1].split()[7])
    except (OSError, ValueError, IndexError):
        return 0


def fault_price_us(megabytes=64):
    """What one such page fault costs on this machine, in microseconds: fresh memory touched
    once per page. On a virtual machine it can be many times a bare processor's."""
    size = megabytes << 20
    page = mmap.PAGESIZE
    best = float("inf")
    for _ in range(3):
        memory = mmap.mmap(-1, size)
        start = time.perf_counter_ns()
        for offset in range(0, size, page):
            memory[offset] = 1
        best = min(best, (time.perf_counter_ns() - start) / 1e3 / (size // page))
        memory.close()
    return best


MAIN_SCREEN_LINE = b"tavok.ui: window THaupt "


def wait_main_screen(t, line=MAIN_SCREEN_LINE, timeout=30.0):
    """Monotonic ns at which `line` (the main screen's window map line) was read from stderr."""
    deadline = time.monotonic() + timeout
    with open(t.stderr_path, "rb") as f:
        seen = b""
        while time.monotonic() < deadline:
            chunk = f.read()
            if chunk:
                seen += chunk
                if line in seen:
                    return time.monotonic_ns()
            elif t.proc.poll() is not None:
                break
            time.sleep(0.001)
    raise RuntimeError("the main screen was not shown\n" + t.stderr()[-2000:])


def measure(display, watcher, binary, args, shown_line=None):
    """(ms from exec to the first mapped window, ms to `shown_line` on stderr (the main screen
    for Tavok; None when there is none to wait for), resident MB half a second later, ms on a
    processor until the first window was mapped, page faults of the program and of the X server
    from exec to `shown_line`)."""
    tavok = binary != "bench_bare_window"
    if tavok:
        shown_line = MAIN_SCREEN_LINE
    logs = {"QT_LOGGING_RULES": "tavok.startup.info=false;tavok.ui.info=" + ("true" if tavok else "false")}
    with Tavok(args, display=display, env=logs, start=False, binary=binary) as t:
        watcher.drain()
        server_before = minor_faults(display.proc.pid)
        start = time.monotonic_ns()
        t.start()
        mapped = watcher.wait_map()
        cpu = cpu_ms(t.proc.pid)
        main = wait_main_screen(t, shown_line) if shown_line else None
        faults = (minor_faults(t.proc.pid), minor_faults(display.proc.pid) - server_before)
        time.sleep(0.5)
        rss = resident_mb(t.proc.pid)
    watcher.drain()
    return (mapped - start) / 1e6, None if main is None else (main - start) / 1e6, rss, cpu, faults


def rounds_on(screen, rounds, tavok, tavok_args, bare_full_screen=False):
    """{program: {"first": [ms], "main": [ms], "rss": [MB]}} of `rounds` rounds on one Xvfb screen.
    With bare_full_screen a bare window covering the screen is timed too, to its first picture."""
    width, height = (int(v) for v in screen.split("x"))
    display = Display(width, height, 24)
    watcher = MapWatcher(display.name)
    programs = [("bare Qt window", "bench_bare_window", [], None),
                ("Tavok " + " ".join(tavok_args), tavok, tavok_args, None)]
    if bare_full_screen:
        programs.append(("bare full screen", "bench_bare_window", ["full"], b"painted\n"))
    figures = {name: {"first": [], "main": [], "rss": [], "cpu": [], "faults": [], "server_faults": []}
               for name, _, _, _ in programs}
    try:
        measure(display, watcher, "bench_bare_window", [])  # warms the file cache for both
        measure(display, watcher, tavok, tavok_args)
        for round_no in range(rounds):
            for name, binary, program_args, shown_line in programs:
                first, main, rss, cpu, faults = measure(display, watcher, binary, program_args, shown_line)
                figures[name]["first"].append(first)
                figures[name]["cpu"].append(cpu)
                if main is not None:
                    figures[name]["main"].append(main)
                    figures[name]["faults"].append(faults[0])
                    figures[name]["server_faults"].append(faults[1])
                figures[name]["rss"].append(rss)
            print(f"\r  {screen}: round {round_no + 1}/{rounds}", end="", file=sys.stderr, flush=True)
        print(file=sys.stderr)
    finally:
        watcher.close()
        display.close()
    return figures


def report(screen, rounds, figures):
    print(f"Start-up on a {screen} screen, exec to the first mapped window, {rounds} rounds side by side:")
    for name, f in figures.items():
        v = f["first"]
        print(f"  {name:<22} median {statistics.median(v):7.1f} ms  min {min(v):7.1f}  max {max(v):7.1f}"
              f"   resident {statistics.median(f['rss']):5.1f} MB")
    (bare_name, bare), (tavok_name, tavok) = list(figures.items())[:2]
    print(f"  Tavok / bare window    {statistics.median(tavok['first']) / statistics.median(bare['first']):.2f}x")
    print(f"  on a processor until the first window: bare {statistics.median(bare['cpu']):.1f} ms, "
          f"Tavok {statistics.median(tavok['cpu']):.1f} ms, "
          f"{statistics.median(tavok['cpu']) / statistics.median(bare['cpu']):.2f}x (medians)")
    v = tavok["main"]
    print(f"  {'Tavok main screen':<22} median {statistics.median(v):7.1f} ms  min {min(v):7.1f}  max {max(v):7.1f}"
          f"   page faults {statistics.median(tavok['faults']):7.0f}, X server {statistics.median(tavok['server_faults']):6.0f}")
    full = figures.get("bare full screen")
    if full:
        v = full["main"]
        print(f"  {'bare full screen drawn':<22} median {statistics.median(v):7.1f} ms  min {min(v):7.1f}  max {max(v):7.1f}"
              f"   page faults {statistics.median(full['faults']):7.0f}, X server {statistics.median(full['server_faults']):6.0f}")

    def summary(f):
        return {key: statistics.median(f[key]) for key in ("main", "faults", "server_faults")}

    return summary(tavok), summary(full) if full else None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--rounds", type=int, default=10)
    parser.add_argument("--args", nargs="*", default=["win"], help="Tavok's command line")
    parser.add_argument("--tavok", default="Tavok", help="Tavok's binary in the bin folder")
    parser.add_argument("--screen", default="1024x768",
                        help="the screen, e.g. 3840x2160 (without win: the pictures drawn for its pixels)")
    parser.add_argument("--against", help="a second screen, e.g. 1920x1080, whose main screen is compared")
    args = parser.parse_args()

    screens = [args.screen] + ([args.against] if args.against else [])
    medians = {}
    for screen in screens:
        medians[screen] = report(screen, args.rounds,
                                 rounds_on(screen, args.rounds, args.tavok, args.args, bool(args.against)))
    if args.against:
        (tavok_big, bare_big), (tavok_small, bare_small) = medians[args.screen], medians[args.against]
        price = fault_price_us()

        def difference(big, small):
            faults = (big["faults"] - small["faults"]) + (big["server_faults"] - small["server_faults"])
            wall = big["main"] - small["main"]
            return wall, faults, wall - faults * price / 1000

        tavok = difference(tavok_big, tavok_small)
        bare = difference(bare_big, bare_small)
        print(f"Main screen on {args.screen} minus on {args.against}: {tavok[0]:+.1f} ms (medians); "
              f"a bare window filling the screen: {bare[0]:+.1f} ms")
        print(f"A page fault costs {price:.2f} us on this machine. More faults on {args.screen} (program and "
              f"X server): Tavok {tavok[1]:+.0f}, bare window {bare[1]:+.0f}; the difference without them: "
              f"Tavok {tavok[2]:+.1f} ms, bare window {bare[2]:+.1f} ms")


if __name__ == "__main__":
    main()
