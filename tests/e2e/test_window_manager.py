"""The real program on a real desktop: Xvfb with openbox and a tint2 panel that stays on top.
Without "win" the window covering the screen, the instruction screen and the run screen ask for
full screen and stay above the panel; a message box over the full-screen main screen is owned by
it, stays out of the taskbar on every showing and keeps the panel below; the window manager's
close runs the close steps; a minimised run goes on."""
import os

from harness import PANEL_COLOUR, Desktop, Tavok, run_tests, wait_for
from keyboard_road import tab_to
from run_screen import RUN_LOG, open_run, timing_events, wait_for_event

DEFAULT_OPTIONS = bytes([0x01, 0, 0, 0, 0x1E, 0, 0, 0])
KEY_FOR_POSITION = {1: "Up", 2: "Left", 3: "Right", 4: "Down"}
# Screens: 4:3 at the working size (the main screen itself covers the screen) and a 5:4 one
# (a black backdrop covers it, the working area scaled and centred on it).
SCREENS = ((1024, 768), (1280, 1024))


def options_file(t):
    return os.path.join(t.basis_pfad, "optionen.cfg")


def net_wm_state(t, wid):
    return t.xprop(wid, "_NET_WM_STATE")


def active_window(t):
    out = t.x("xdotool", "getactivewindow", check=False).strip()
    return int(out) if out.isdigit() else None


def covering_window(t, size):
    """The program's visible window that covers the whole screen."""
    def find():
        for wid in t.windows(pid=t.proc.pid):
            if t.geometry(wid) == (0, 0) + size:
                return wid
        return None
    return wait_for(find, what="a window covering the screen")


def panel_hidden(t, desktop):
    return PANEL_COLOUR not in t.colours(desktop.panel_area())


def test_main_window_is_full_screen_above_the_panel_and_closes_with_its_steps():
    for size in SCREENS:
        desktop = Desktop(*size)
        try:
            with Tavok([], display=desktop, start=False) as t:
                wait_for(lambda: not panel_hidden(t, desktop), what=f"{size}: the panel on the screen")
                t.start()
                t.main_screen_ready()
                wid = covering_window(t, size)
                wait_for(lambda: "_NET_WM_STATE_FULLSCREEN" in net_wm_state(t, wid), what=f"{size}: full screen")
                assert "_NET_WM_STATE_SKIP_TASKBAR" in net_wm_state(t, wid), net_wm_state(t, wid)
                wait_for(lambda: panel_hidden(t, desktop), what=f"{size}: the panel covered")
                assert not os.path.exists(options_file(t)), "written only when the program ends"
                # Closed the way a window menu or Alt+F4 closes it.
                t.x("wmctrl", "-c", "Valdorn")
                assert t.wait_exit(10) == 0, size
                with open(options_file(t), "rb") as f:
                    assert f.read() == DEFAULT_OPTIONS, size
        finally:
            desktop.close()


def test_run_screen_is_full_screen_above_the_panel():
    for size in SCREENS:
        with Desktop(*size) as desktop, Tavok([], display=desktop, env=RUN_LOG) as t:
            t.main_screen_ready()
            t.click_control("THaupt", "Tor1")
            t.window_shown("TParameterDialog")
            t.key("Return")
            # The instruction screen covers the screen above the panel the same way.
            t.window_shown("TBeschreibungDialog")
            instructions = covering_run_screen(t, size)
            wait_for(lambda: "_NET_WM_STATE_FULLSCREEN" in net_wm_state(t, instructions),
                     what=f"{size}: instruction screen full screen")
            assert "_NET_WM_STATE_SKIP_TASKBAR" in net_wm_state(t, instructions), net_wm_state(t, instructions)
            wait_for(lambda: panel_hidden(t, desktop), what=f"{size}: the panel covered by the instruction screen")
            t.key("space")
            t.window_shown("TDurchgangDialog")
            wait_for_event(t, "stimulus painted", 1)
            run = covering_run_screen(t, size)
            wait_for(lambda: "_NET_WM_STATE_FULLSCREEN" in net_wm_state(t, run), what=f"{size}: run screen full screen")
            assert "_NET_WM_STATE_SKIP_TASKBAR" in net_wm_state(t, run), net_wm_state(t, run)
            wait_for(lambda: panel_hidden(t, desktop), what=f"{size}: the panel covered by the run screen")
            t.key("Escape")
            t.window("Hinweis", timeout=5)
            t.key("Return")
            assert t.wait_no_window("Hinweis", 5)
            t.x("wmctrl", "-c", "Valdorn")
            assert t.wait_exit(10) == 0, size


def test_message_box_over_the_full_screen_main_screen_keeps_the_panel_below():
    # Twice: a message box shown again must keep its manners too.
    with Desktop() as desktop, Tavok([], display=desktop) as t:
        t.main_screen_ready()
        main = covering_window(t, (1024, 768))
        wait_for(lambda: "_NET_WM_STATE_FULLSCREEN" in net_wm_state(t, main), what="full screen")
        for showing in (1, 2):
            tab_to(t, "Einzelstatistikbutton")
            boxes = t.window_count("TMeldungDialog")
            t.key("Return")
            t.window_shown("TMeldungDialog", after=boxes)
            box = t.window("Hinweis")
            # Owned by the window below it, out of the taskbar, and the panel stays hidden.
            assert t.xprop(box, "WM_TRANSIENT_FOR").endswith(hex(main)), (showing, t.xprop(box, "WM_TRANSIENT_FOR"))
            wait_for(lambda: "_NET_WM_STATE_SKIP_TASKBAR" in net_wm_state(t, box),
                     what=f"showing {showing}: no taskbar entry ({net_wm_state(t, box)})")
            assert panel_hidden(t, desktop), f"showing {showing}: the panel came above Tavok"
            t.key("Return")
            assert t.wait_no_window("Hinweis", 5)
        t.x("wmctrl", "-c", "Valdorn")
        assert t.wait_exit(10) == 0


def covering_run_screen(t, size):
    """The run screen's X window: the active window once it covers the screen."""
    def find():
        wid = active_window(t)
        if wid and t.geometry(wid) == (0, 0) + size and "Valdorn" not in t.x("xdotool", "getwindowname", str(wid),
                                                                              check=False):
            return wid
        return None
    return wait_for(find, what="the run screen active and covering the screen")


def test_minimised_run_in_win_mode_goes_on_and_answers_after_restore():
    with Desktop() as desktop, Tavok(["win"], display=desktop, env=RUN_LOG) as t:
        t.main_screen_ready()
        open_run(t, 1)
        first = wait_for_event(t, "stimulus painted", 1)
        run = covering_run_screen(t, (1024, 768))
        t.x("xdotool", "windowminimize", "--sync", str(run))
        # Unanswered, the first trial runs out and the next one comes while minimised.
        second = wait_for_event(t, "stimulus painted", 2, timeout=10)
        assert second["trial"] == 2 and second["mono_ns"] > first["mono_ns"]
        t.x("wmctrl", "-i", "-a", hex(run))
        wait_for(lambda: active_window(t) == run, what="the run screen restored and active")
        shown = wait_for_event(t, "stimulus painted", 3, timeout=10)
        t.key(KEY_FOR_POSITION[1])  # any arrow answers
        answer = wait_for_event(t, "answer received", 1)
        assert answer["trial"] == shown["trial"]
        t.key("Escape")
        t.window("Hinweis", timeout=5)
        t.key("Return")
        assert t.wait_no_window("Hinweis", 5)
        assert [e for k, e in timing_events(t.stderr()) if k == "phase end"], "phases ended on time"
        t.x("wmctrl", "-c", "Valdorn")
        assert t.wait_exit(10) == 0


if __name__ == "__main__":
    run_tests(globals())
