"""Before a run, in the real program under Xvfb with real key presses and clicks: the settings
dialog (found by its window map) corrects 21 trials to 20 with its notice, the instruction
screen shows the type's text in German and in English and starts on Space, and the run has
the 20 trials. No joystick is attached: the hint names only the space bar."""
import os
import time

from harness import Tavok, docs_picture, run_tests, wait_for
from run_screen import (RUN_LOG, answer_after, back_on_main_screen, end_dropping_unsaved, finished_runs,
                        group_button_centre, shown_texts, wait_for_event)
from test_figures import close_with

KEY_FOR_VALUE = {1: "Up", 2: "Left", 3: "Right", 4: "Down"}  # fixed positions: value k at position k

GERMAN_1_1 = ["In der Mitte erscheint eine FARBE.",
              "Bewegen Sie diese Farbe so rasch wie möglich zur passenden Farbe.", "", "FARBE zu FARBE"]
ENGLISH_2_3 = ["Several digits will appear in the center.", "Just pay attention to the number of digits!",
               "Move the amount to the matching digit.", "", "Do not respond to the meaning of the digit!"]


def main_screen(t):
    t.main_screen_ready()


def settings_shot(t, name):
    left, top, width, height = t.window_shown("TParameterDialog")
    t.settled_screenshot(docs_picture(t, name), crop=(left, top, width, height))


def test_21_trials_corrected_then_instructions_and_a_run_of_20():
    with Tavok(["win"], env=RUN_LOG) as t:
        main_screen(t)
        assert "joystick absent" in t.stderr()
        t.click(*group_button_centre(t, 1))
        left, top, width, height = t.window_shown("TParameterDialog")
        assert (left, top) == ((1024 - width) // 2, (768 - height) // 2)
        # The count edit, found by name: cleared and typed over.
        t.click_control("TParameterDialog", "Durchspin")
        t.key("ctrl+a", "BackSpace")
        t.type("21")
        settings_shot(t, "settings-dialog-de.png")
        t.click_control("TParameterDialog", "okbutton")
        assert t.window("Hinweis", timeout=5)
        t.key("Return")
        assert t.wait_no_window("Hinweis", 5)
        # The dialog stayed open with 20; Start again closes it.
        assert t.window_count("TBeschreibungDialog") == 0
        t.click_control("TParameterDialog", "okbutton")
        t.window_shown("TBeschreibungDialog")
        assert shown_texts(t, "TBeschreibungDialog", "label1")[-1] == GERMAN_1_1
        assert shown_texts(t, "TBeschreibungDialog", "label2")[-1] == ["Starten Sie über die Leertaste"]
        t.settled_screenshot(docs_picture(t, "instruction-screen-de.png"))
        # Keys other than Space leave it open: the run starts with the pause after Space, not
        # after any of them (keys are handled in the order they are sent).
        maps = t.window_count("THaupt")
        t.key("Return", "a", "Left")
        space_sent = time.monotonic_ns()
        t.key("space")
        for k in range(1, 21):
            shown = wait_for_event(t, "stimulus painted", k)
            assert shown["trial"] == k
            if k == 1:
                assert shown["mono_ns"] - space_sent >= 690_000_000, "the run began before Space"
            target = shown["picture"] + 1  # version 1 of the colours: picture 0..3 is colour 1..4
            answer_after(t, shown, KEY_FOR_VALUE[target], 200)
        wait_for(lambda: finished_runs(t.stderr()), timeout=10, what="the finished run")
        run = finished_runs(t.stderr())[-1]
        assert run["header"]["trials"] == "20", run["header"]
        assert len(run["trials"]) == 20
        assert all(c == g for c, g, _, _ in run["trials"])
        t.window_shown("TEinzelstatistikDialog")
        boxes = t.window_count("TMeldungDialog")
        t.key("Escape")
        # No user is open: the question whether to choose one, answered No.
        t.window_shown("TMeldungDialog", after=boxes)
        close_with(t, "Escape", "info")
        back_on_main_screen(t, maps)
        end_dropping_unsaved(t)


def test_english_instructions_and_escape_back_to_the_main_screen():
    with Tavok(["win"], copy_program=True, start=False, env=RUN_LOG) as t:
        with open(t.data_path("sprache.dat"), "wb") as f:
            f.write(b"english\r\n")
        t.start()
        main_screen(t)
        t.click(*group_button_centre(t, 2))
        t.window_shown("TParameterDialog")
        t.click_control("TParameterDialog", "VersionRadio3")
        settings_shot(t, "settings-dialog-en.png")
        t.key("Return")
        t.window_shown("TBeschreibungDialog")
        assert shown_texts(t, "TBeschreibungDialog", "label1")[-1] == ENGLISH_2_3
        assert shown_texts(t, "TBeschreibungDialog", "label2")[-1] == ["Press the space bar to start"]
        t.settled_screenshot(docs_picture(t, "instruction-screen-en.png"))
        maps = t.window_count("THaupt")
        t.key("Escape")
        # Back on the main screen, no run: a second Escape ends the program.
        back_on_main_screen(t, maps)
        assert "stimulus painted" not in t.stderr()
        assert t.window_count("TParameterDialog") == 1
        t.key("Escape")
        assert t.wait_exit(5) == 0


if __name__ == "__main__":
    run_tests(globals())
