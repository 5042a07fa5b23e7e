"""Application control of the real program under Xvfb: the options file written at the end,
one running copy, ownership by a host window, no taskbar button."""
import os
import subprocess
import time

from harness import Desktop, Tavok, run_tests, wait_for
from run_screen import RUN_LOG, open_run, wait_for_event

DEFAULT_OPTIONS = bytes([0x01, 0, 0, 0, 0x1E, 0, 0, 0])


def options_file(t):
    return os.path.join(t.basis_pfad, "optionen.cfg")


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def settings_button_centre(t):
    """Screen point in the middle of Einstellungenbutton."""
    return t.button_centre("Einstellungenbutton")


def stacking_top_down(t):
    """Top-level window ids of the screen, the top-most first."""
    out = t.x("xwininfo", "-root", "-children")
    ids = []
    for line in out.splitlines():
        line = line.strip()
        if line.startswith("0x"):
            ids.append(int(line.split()[0], 16))
    return ids


def transient_for(t, wid):
    """The owner window of wid, or None."""
    out = t.xprop(wid, "WM_TRANSIENT_FOR")
    if "window id #" not in out:
        return None
    return int(out.split("#")[1].strip(), 16)


def start_host_window(t):
    """A plain X window of another program to own Tavok's windows."""
    proc = subprocess.Popen(["xmessage", "-geometry", "+600+600", "Gastgeber"], env=t.env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    t.others.append(proc)
    return wait_for(lambda: t.windows(name="xmessage"), what="host window")[0]


def test_escape_writes_the_default_options_file():
    with Tavok(["win"]) as t:
        t.main_screen_ready()
        assert not os.path.exists(options_file(t)), "written only when the program ends"
        t.key("Escape")
        assert t.wait_exit(5) == 0
        assert read_bytes(options_file(t)) == DEFAULT_OPTIONS


def test_short_options_file_is_rewritten_with_eight_bytes():
    with Tavok(["win"], start=False) as t:
        os.makedirs(t.basis_pfad, exist_ok=True)
        with open(options_file(t), "wb") as f:
            f.write(b"\x00\x00\x00\x00")
        t.start()
        t.window("Valdorn")
        t.key("Escape")
        assert t.wait_exit(5) == 0
        assert read_bytes(options_file(t)) == DEFAULT_OPTIONS


def test_reserved_value_is_written_back_and_the_choice_kept():
    with Tavok(["win"], start=False) as t:
        os.makedirs(t.basis_pfad, exist_ok=True)
        stored = bytes([0, 0, 0, 0, 0x2A, 0, 0, 0, 0x99])
        with open(options_file(t), "wb") as f:
            f.write(stored)
        t.start()
        t.window("Valdorn")
        t.key("Escape")
        assert t.wait_exit(5) == 0
        assert read_bytes(options_file(t)) == stored[:8]


def test_second_copy_ends_at_once_and_brings_the_first_forward():
    with Tavok(["win"]) as t:
        main = t.window("Valdorn")
        t.main_screen_ready()
        cover = subprocess.Popen(["xmessage", "-geometry", "+100+100", "oben"], env=t.env,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        t.others.append(cover)
        cover_wid = wait_for(lambda: t.windows(name="xmessage"), what="covering window")[0]
        wait_for(lambda: stacking_top_down(t).index(cover_wid) < stacking_top_down(t).index(main),
                 what="the other window on top")

        start = time.monotonic()
        second = t.start_another()
        assert second.wait(5) == 0
        assert time.monotonic() - start < 5
        assert t.running(), "the first copy keeps running"
        wait_for(lambda: stacking_top_down(t).index(main) < stacking_top_down(t).index(cover_wid),
                 what="the first copy in front")
        assert len(t.windows(name="Valdorn")) == 1
        t.key("Escape")
        assert t.wait_exit(5) == 0


def top_window_of(t):
    """Tavok's top-most visible top-level window."""
    tops = t.top_level_windows()
    return tops[0] if tops else None


def run_screen_open(t):
    open_run(t, 1)
    wait_for_event(t, "stimulus painted", 1)
    return "TDurchgangDialog"


def settings_dialog_open(t):
    t.click_control("THaupt", "Tor1")
    t.window_shown("TParameterDialog")
    return "TParameterDialog"


def test_second_start_keeps_the_open_window_in_front():
    # (desktop, arguments, what is open): a dedicated computer without a window manager that
    # starts straight into Tavok, the same in "win" mode, and a desktop with openbox.
    cases = [
        (False, [], run_screen_open),
        (False, ["win"], run_screen_open),
        (False, [], settings_dialog_open),
        (True, [], run_screen_open),
        (True, ["win"], settings_dialog_open),
    ]
    failed = []
    for with_window_manager, args, open_window in cases:
        what = f"{'openbox' if with_window_manager else 'bare X'} {args} {open_window.__name__}"
        desktop = Desktop() if with_window_manager else None
        try:
            with Tavok(args, display=desktop, env=RUN_LOG) as t:
                main = t.window("Valdorn")
                t.main_screen_ready()
                name = open_window(t)
                front = wait_for(lambda: top_window_of(t) not in (None, main) and top_window_of(t),
                                 what=f"{what}: {name} in front")
                assert t.start_another().wait(5) == 0, what
                # The running copy logs the request once it has handled it; then the window
                # system has a moment to carry it out.
                deadline = time.monotonic() + 3
                while "second start: to the front" not in t.stderr() and time.monotonic() < deadline:
                    time.sleep(0.05)
                time.sleep(0.5)
                assert t.running(), what
                if top_window_of(t) != front:
                    failed.append(f"{what}: {name} no longer the top window")
                    continue
                if name == "TDurchgangDialog":
                    # The run goes on in front: its second picture comes unanswered.
                    wait_for_event(t, "stimulus painted", 2, timeout=10)
                    assert top_window_of(t) == front, what
        finally:
            if desktop:
                desktop.close()
    assert not failed, failed


def test_a_crashed_copy_does_not_block_the_next_start():
    with Tavok(["win"]) as t:
        t.window("Valdorn")
        t.proc.kill()
        t.proc.wait()
        assert t.wait_no_window("Valdorn")
        t.start()
        t.window("Valdorn")
        t.main_screen_ready()
        assert t.running()
        # ... and the new copy holds the mark now.
        assert t.start_another().wait(5) == 0
        assert t.running()
        t.key("Escape")
        assert t.wait_exit(5) == 0


def test_no_taskbar_button():
    with Tavok(["win"]) as t:
        main = t.window("Valdorn")
        wait_for(lambda: "_NET_WM_STATE_SKIP_TASKBAR" in t.xprop(main, "_NET_WM_STATE"), what="skip-taskbar state")
        t.main_screen_ready()
        t.click(*settings_button_centre(t))
        dialog = t.window("Optionen")
        assert "_NET_WM_STATE_SKIP_TASKBAR" in t.xprop(dialog, "_NET_WM_STATE")
        t.key("Escape")
        assert t.wait_no_window("Optionen")
        t.key("Escape")
        assert t.wait_exit(5) == 0


def test_host_window_owns_the_main_window_and_later_dialogs():
    with Tavok(start=False) as t:
        host = start_host_window(t)
        t.start(["win", f"hwnd={host}"])
        main = t.window("Valdorn")
        wait_for(lambda: transient_for(t, main) == host, what="main window owned by the host")

        t.main_screen_ready()
        x, y = settings_button_centre(t)
        t.click(x, y)
        dialog = t.window("Optionen")
        wait_for(lambda: transient_for(t, dialog) == host, what="options dialog owned by the host")
        t.key("Escape")
        assert t.wait_no_window("Optionen")
        # Shown again, it is still owned by the host.
        t.click(x, y)
        dialog = t.window("Optionen")
        wait_for(lambda: transient_for(t, dialog) == host, what="options dialog owned again")
        t.key("Escape")
        assert t.wait_no_window("Optionen")
        t.key("Escape")
        assert t.wait_exit(5) == 0


def test_host_argument_without_a_number_leaves_no_owner():
    with Tavok(start=False) as t:
        host = start_host_window(t)
        t.start(["win", "HWND=abc"])
        main = t.window("Valdorn")
        t.main_screen_ready()
        assert transient_for(t, main) is None
        x, y = settings_button_centre(t)
        t.click(x, y)
        dialog = t.window("Optionen")
        t.window_shown("TOptionenDialog")
        assert transient_for(t, dialog) != host
        t.key("Escape")
        assert t.wait_no_window("Optionen")
        t.key("Escape")
        assert t.wait_exit(5) == 0


def test_options_dialog_changes_the_choice_written_at_the_end():
    with Tavok(["win"]) as t:
        t.window("Valdorn")
        t.main_screen_ready()
        x, y = settings_button_centre(t)
        t.click(x, y)
        dialog = t.window("Optionen")
        dx, dy, dw, dh = t.geometry(dialog)
        assert (dw, dh) == (438, 231)
        assert (dx, dy) == ((1024 - 438) // 2, (768 - 231) // 2)
        # Without a joystick the box cannot be changed; Space and Enter keep the stored choice.
        t.key("space", "Return")
        assert t.wait_no_window("Optionen")
        t.key("Escape")
        assert t.wait_exit(5) == 0
        assert read_bytes(options_file(t)) == DEFAULT_OPTIONS


if __name__ == "__main__":
    run_tests(globals())
