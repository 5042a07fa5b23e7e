"""The whole road with the keyboard alone on a real X11 desktop (Xvfb with openbox and a panel),
no mouse click: the main screen's focus ring and its Tab and arrow moves, a run of 4 trials from
Enter on Tor1 to a new user's file, then the overall statistics with Details and Graph, the
help and the options; after every dialog and run the main screen is the active window again
with the focus on the button that opened it, and Escape ends Tavok. At 3840 x 2160 the run
screen's middle picture is drawn for the screen's pixels."""
import os

from harness import Desktop, Tavok, run_tests
from keyboard_road import (back_on, details_and_graph, focus_lines, main_screen_keys, open_and_close, run_of_four,
                           save_to_new_user, shown_with_keyboard, stats_list, tab_to)
from run_screen import RUN_LOG, wait_for_event
from sharpness import assert_middle_picture_sharp


def test_the_road_with_the_keyboard_alone_on_a_desktop():
    with Desktop() as desktop, Tavok([], env=RUN_LOG, display=desktop) as t:
        main_screen_keys(t)
        run_of_four(t, lambda step: None)
        moves = len(focus_lines(t))
        user_file = save_to_new_user(t, "Tom")
        back_on(t, "Tor1", moves)
        assert len(stats_list(os.environ.get("TAVOK_BIN_DIR", "../../build/bin"), user_file)) == 1

        open_and_close(t, "Gesamtstatistikbutton", "TGesamtstatistikDialog", [details_and_graph])
        open_and_close(t, "Hilfebutton", "THilfeDialog")
        open_and_close(t, "Einstellungenbutton", "TOptionenDialog")
        # A dropped run (Escape on the instruction screen) gives Tor2 the keyboard back too.
        tab_to(t, "Tor2")
        before = t.window_count("TBeschreibungDialog")
        t.key("Return")
        shown_with_keyboard(t, "TParameterDialog", after=0)
        t.key("Return")
        shown_with_keyboard(t, "TBeschreibungDialog", after=before)
        moves = len(focus_lines(t))
        t.key("Escape")
        back_on(t, "Tor2", moves)

        t.key("Escape")
        assert t.wait_exit() == 0
        assert os.path.isfile(os.path.join(t.basis_pfad, "optionen.cfg"))


def test_pictures_drawn_for_a_3840_by_2160_screen():
    with Tavok([], env=RUN_LOG, screen=(3840, 2160, 24)) as t:
        t.main_screen_ready()
        assert "drawn for the device pixels" in t.stderr(), t.stderr()
        left, top, width, height = t.window_shown("THaupt")
        scale = height / 768
        t.key("Return")
        t.window_shown("TParameterDialog")
        t.key("Return")
        t.window_shown("TBeschreibungDialog")
        t.key("space")
        # The picture is on the display once it is logged (after the round trip to the server);
        # one screenshot at once, well within the 3 s it stays.
        shown = wait_for_event(t, "stimulus painted", 1)
        shot = t.screenshot(os.path.join(t.tmp, "dense.png"))
        assert wait_for_event(t, "stimulus painted", 1) and "phase end trial=1 phase=Stimulus" not in t.stderr()
        assert_middle_picture_sharp(shot, shown["picture"], scale, (left, top), t.tmp)
        t.key("Escape")


if __name__ == "__main__":
    run_tests(globals())
