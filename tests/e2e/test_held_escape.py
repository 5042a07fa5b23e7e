"""A held Escape in the real program under Xvfb: held for 1.5 s (a real X key down, then up) in
the settings dialog, on the instruction screen or in the first trial of a run, it closes that
screen, and its auto-repeats then reach the main screen, where Escape means "Ende". Only a press
that began on the main screen ends the program: after each hold Tavok is still on the main screen,
and a short tap there still ends it at once."""
import os
import time

from harness import Tavok, run_tests, wait_for
from run_screen import RUN_LOG, back_on_main_screen, open_run, wait_for_event

HOLD_S = 1.5
DEFAULT_OPTIONS = bytes([0x01, 0, 0, 0, 0x1E, 0, 0, 0])


def settings_dialog(t):
    t.click_control("THaupt", "Tor1")
    t.window_shown("TParameterDialog")


def instruction_screen(t):
    settings_dialog(t)
    t.key("Return")
    t.window_shown("TBeschreibungDialog")


def first_trial(t):
    open_run(t, 1)
    wait_for_event(t, "stimulus painted", 1)


# (name, how to get there); in the first trial Escape drops the run with its short notice.
PLACES = [
    ("settings dialog", settings_dialog),
    ("instruction screen", instruction_screen),
    ("first trial", first_trial),
]


def hold_escape(t):
    t.key_down("Escape")
    try:
        time.sleep(HOLD_S)
    finally:
        t.key_up("Escape")


def test_escape_held_elsewhere_leaves_tavok_on_the_main_screen():
    failed = []
    for name, reach in PLACES:
        with Tavok(["win"], env=RUN_LOG) as t:
            t.main_screen_ready()
            maps = t.window_count("THaupt")
            reach(t)
            hold_escape(t)
            # Whatever the repeats still carry has arrived by now.
            time.sleep(0.5)
            if not t.running():
                failed.append(f"{name}: Tavok ended after a held Escape")
                continue
            back_on_main_screen(t, maps)
            assert not os.path.exists(os.path.join(t.basis_pfad, "optionen.cfg")), name
            assert t.top_level_windows() == [t.window("Valdorn")], f"{name}: another window still open"
            # A short tap on the main screen still ends Tavok at once, with its close steps.
            t.key("Escape")
            assert t.wait_exit(5) == 0, name
            with open(os.path.join(t.basis_pfad, "optionen.cfg"), "rb") as f:
                assert f.read() == DEFAULT_OPTIONS, name
    assert not failed, failed


def test_escape_held_on_the_main_screen_ends_tavok_at_its_press():
    with Tavok(["win"]) as t:
        t.main_screen_ready()
        t.key_down("Escape")
        try:
            # Ended on the press, while the key is still down.
            assert t.wait_exit(5) == 0
        finally:
            t.key_up("Escape")


if __name__ == "__main__":
    run_tests(globals())
