"""Tavok as a native Wayland client of a headless sway in its default configuration, driven with
the keyboard alone through a Wayland virtual keyboard (wtype): the main screen in the
compositor's full-screen state, Enter on the focused Tor1 opens the settings dialog floating and
centred on the output, Enter starts, the instruction and run screens are full screen, a run of 4
trials is answered with arrow keys, the figures, the save question and the user dialog follow,
and the run lands in a new user's file as tavok-stats reads it; then the overall statistics, a
run's figures and the chart from there, and the help, each dialog with the keyboard as it
opens. On an output of scale 2 the middle picture is drawn for the screen's pixels."""
import os
import shutil
import time

from harness import run_tests, wait_for
from keyboard_road import (back_on, details_and_graph, focus_lines, main_screen_keys, open_and_close, run_of_four,
                           save_to_new_user, shown_with_keyboard, stats_list, wait_focus)
from run_screen import end_dropping_unsaved, timing_events, wait_for_event
from sharpness import assert_middle_picture_sharp
from wayland import WaylandTavok, as_user

DOCS = os.path.join(os.path.dirname(__file__), "..", "..", "docs")


def window(t, name):
    """The compositor's view of Tavok's window titled `name`."""
    found = [w for w in t.tavok_windows() if w["name"] == name]
    assert found, t.tavok_windows()
    return found[0]


def covers_output(t, w):
    return w["fullscreen_mode"] == 1 and w["rect"] == {"x": 0, "y": 0, "width": t.output_size[0],
                                                      "height": t.output_size[1]}


def test_the_road_with_the_keyboard_alone():
    with WaylandTavok(output="1920x1080") as t:
        t.window_shown("THaupt")
        wait_for(lambda: window(t, "Valdorn")["focused"], what="the main screen focused")
        assert covers_output(t, window(t, "Valdorn")), t.tavok_windows()
        assert "window system Wayland" in t.stderr()
        main_screen_keys(t)

        shots, settings = {}, {}

        def answer(step):
            if step == "settings":
                settings.update(window(t, "Parameter"))
                settings["workspace"] = t.workspace_rect()
            elif step == "instructions":
                assert covers_output(t, window(t, "Tavok")), t.tavok_windows()
            elif step == 1:
                # The run screen covers the output in the full-screen state.
                run_screen = [w for w in t.tavok_windows() if w["fullscreen_mode"] == 1]
                assert len(run_screen) == 1 and covers_output(t, run_screen[0]), t.tavok_windows()
                shots["run"] = t.screenshot(os.path.join(t.tmp, "run-screen-wayland.png"))
            if step != "settings":
                time.sleep(0.3)

        run = run_of_four(t, answer)
        # The settings dialog was a floating window, centred by sway where it places floating
        # windows: in the workspace's area (the output less its bar).
        assert settings["floating"] and settings["fullscreen_mode"] == 0, settings
        rect, area = settings["rect"], settings["workspace"]
        centre = (rect["x"] + rect["width"] / 2, rect["y"] + rect["height"] / 2)
        assert abs(centre[0] - (area["x"] + area["width"] / 2)) <= 2, (rect, area)
        assert abs(centre[1] - (area["y"] + area["height"] / 2)) <= 2, (rect, area)

        # Every stimulus counted as on the screen at the compositor's frame callback.
        onsets = [e["onset"] for kind, e in timing_events(t.stderr()) if kind == "stimulus painted"]
        assert onsets == ["frame-callback"] * 4, onsets
        # The figures are a floating dialog over the main screen, which is full screen again.
        assert window(t, "Statistik")["floating"] and covers_output(t, window(t, "Valdorn")), t.tavok_windows()

        focus_moves = len(focus_lines(t))
        user_file = save_to_new_user(t, "Lena")
        back_on(t, "Tor1", focus_moves)
        assert window(t, "Valdorn")["focused"], t.tavok_windows()
        # The overall statistics with a run's figures and the chart from there, and the help.
        open_and_close(t, "Gesamtstatistikbutton", "TGesamtstatistikDialog", [details_and_graph])
        open_and_close(t, "Hilfebutton", "THilfeDialog")
        assert window(t, "Valdorn")["focused"], t.tavok_windows()
        t.key("Escape")
        assert t.wait_exit() == 0
        assert os.path.isfile(os.path.join(t.basis_pfad, "optionen.cfg"))

        # One run of 4 trials, read back from the user's file.
        lines = stats_list(t.program_dir, user_file, as_user())
        assert len(lines) == 1 and lines[0][0] == "1" and lines[0][3] == str(len(run["trials"])) == "4", lines
        if os.environ.get("TAVOK_UPDATE_DOCS") or not os.path.isfile(os.path.join(DOCS, "run-screen-wayland.png")):
            shutil.copy(shots["run"], os.path.join(DOCS, "run-screen-wayland.png"))


def test_two_outputs_full_screen_on_the_focused_one():
    # A second output to the right, focused: Tavok opens there, full screen, and every dialog and
    # exercise screen of the road stays there.
    with WaylandTavok(output="1920x1080", start=False) as t:
        for command in ("create_output", "output HEADLESS-2 resolution 1280x800 position 1920 0",
                        "focus output HEADLESS-2"):
            t.run_as_user("swaymsg", "-s", t.ipc, command)
        t.start()
        t.window_shown("THaupt")
        second = {"x": 1920, "y": 0, "width": 1280, "height": 800}

        def on_second(name, full_screen):
            found = [w for w in t.tavok_windows() if w["name"] == name]
            assert found and found[0]["output"] == "HEADLESS-2", t.tavok_windows()
            if full_screen:
                assert found[0]["fullscreen_mode"] == 1 and found[0]["rect"] == second, found
        wait_for(lambda: window(t, "Valdorn")["focused"], what="the main screen focused")
        on_second("Valdorn", True)
        wait_focus(t, "Tor1")

        def answer(step):
            if step == "settings":
                on_second("Parameter", False)
            elif step in ("instructions", 1):
                on_second("Tavok", True)

        run_of_four(t, answer)
        on_second("Statistik", False)
        # The figures closed, the save question declined: the main screen has the keyboard again.
        boxes = t.window_count("TMeldungDialog")
        t.key("Escape")
        shown_with_keyboard(t, "TMeldungDialog", after=boxes)
        assert {w["output"] for w in t.tavok_windows()} == {"HEADLESS-2"}, t.tavok_windows()
        moves = len(focus_lines(t))
        t.key("n")
        back_on(t, "Tor1", moves)
        on_second("Valdorn", True)
        # The declined run is still unsaved: ending asks about it, and it is dropped.
        end_dropping_unsaved(t)


def test_pictures_drawn_for_an_output_of_scale_2():
    # 2048 x 1536 at scale 2: a 1024 x 768 logical screen, every pixel of the working area
    # shown as 2 x 2 device pixels.
    with WaylandTavok(output="2048x1536", scale=2) as t:
        t.window_shown("THaupt")
        assert "device scale 2 drawn for the device pixels" in t.stderr(), t.stderr()
        shown_with_keyboard(t, "THaupt")
        t.key("Return")
        shown_with_keyboard(t, "TParameterDialog")
        t.key("Return")
        shown_with_keyboard(t, "TBeschreibungDialog")
        t.key("space")
        shown = wait_for_event(t, "stimulus painted", 1)
        time.sleep(0.3)
        shot = t.screenshot(os.path.join(t.tmp, "dense.png"))
        scale = 2.0
        assert_middle_picture_sharp(shot, shown["picture"], scale, (0, 0), t.tmp)
        t.key("Escape")


if __name__ == "__main__":
    run_tests(globals())
