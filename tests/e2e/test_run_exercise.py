"""Exercise runs of the real program under Xvfb: Tor1, Start and Space start a full-screen run
with the initial settings (version 1, fixed positions, optical feedback, 3000 ms, 20 trials) that is
answered with arrow keys; Escape early drops the run; held keys; a trial per screen class."""
import os
import shutil
import time

from harness import Tavok, run_tests, wait_for
from run_screen import (RUN_LOG, answer_after, back_on_main_screen, end_dropping_unsaved, finished_runs,
                        group_button_centre, open_run, timing_events, wait_for_event)

DOCS = os.path.join(os.path.dirname(__file__), "..", "..", "docs")
KEY_FOR_VALUE = {1: "Up", 2: "Left", 3: "Right", 4: "Down"}  # fixed positions: value k at position k


def target_of(group, picture):
    """Right answer of a version-1 picture: colour 0..3 or digit 4..7."""
    return picture + 1 if group == 1 else picture - 3


def start_run(t, group=1):
    """Clicks Tor1 or Tor2 on the main screen; returns how often the main screen has logged its
    map before (for back_on_main_screen)."""
    t.main_screen_ready()
    maps = t.window_count("THaupt")
    open_run(t, group)
    return maps


def test_tor1_runs_twenty_trials_answered_right_wrong_and_late():
    plan = ["right", "wrong", "right", "late", "right", "right", "wrong", "right", "late", "right",
            "right", "right", "wrong", "right", "right", "late", "right", "wrong", "right", "right"]
    with Tavok(["win"], env=RUN_LOG) as t:
        maps = start_run(t, 1)
        expected = []
        for k, action in enumerate(plan, start=1):
            shown = wait_for_event(t, "stimulus painted", k)
            assert shown["trial"] == k
            target = target_of(1, shown["picture"])
            if action == "late":
                expected.append((target, 0))
                continue
            given = target if action == "right" else target % 4 + 1
            answer_after(t, shown, KEY_FOR_VALUE[given], 250)
            expected.append((target, given))
            wait_for_event(t, "answer received", len([a for a in plan[:k] if a != "late"]))
        wait_for(lambda: finished_runs(t.stderr()), timeout=10, what="the finished run")
        run = finished_runs(t.stderr())[-1]
        header = run["header"]
        assert header["prtkey"] == "T-112", header
        assert header["info1"] == "Farbe/Wort", header
        assert header["trials"] == "20", header
        trials = run["trials"]
        assert len(trials) == 20
        assert [(c, g) for c, g, _, _ in trials] == expected
        for (c, g, rt, other), action in zip(trials, plan):
            assert other == c
            if action == "late":
                assert rt == 3000
            else:
                assert 200 <= rt < 1500, (action, rt)
        # The logged answer times are the recorded ones.
        answers = [e for kind, e in timing_events(t.stderr()) if kind == "answer received"]
        assert [e["rt_ms"] for e in answers] == [rt for (_, g, rt, _) in trials if g != 0]
        assert all(0 <= e["added_ms"] <= 4 for e in answers)
        # The run's figures come up; Escape closes them. No user is open: the question
        # whether to choose one; No leads back to the main screen, where Escape asks about the
        # unsaved run before the program ends.
        t.window_shown("TEinzelstatistikDialog")
        t.key("Escape")
        t.window_shown("TMeldungDialog")
        t.key("Escape")
        assert t.wait_no_window("info", 5), "the question is still open after Escape"
        back_on_main_screen(t, maps)
        end_dropping_unsaved(t)


def test_escape_in_trial_5_shows_the_notice_and_returns_to_the_main_screen():
    with Tavok(["win"], env=RUN_LOG) as t:
        maps = start_run(t, 1)
        for k in range(1, 5):
            shown = wait_for_event(t, "stimulus painted", k)
            answer_after(t, shown, KEY_FOR_VALUE[target_of(1, shown["picture"])], 200)
        wait_for_event(t, "stimulus painted", 5)
        t.key("Escape")
        notice = t.window("Hinweis", timeout=5)
        assert notice
        t.key("Return")
        assert t.wait_no_window("Hinweis", 5)
        back_on_main_screen(t, maps)
        assert not finished_runs(t.stderr()), "a dropped run is not kept"
        assert len([e for e in timing_events(t.stderr()) if e[0] == "stimulus painted"]) == 5
        # The main screen again: another run starts from Tor1.
        maps = start_run(t, 1)
        shown = wait_for_event(t, "stimulus painted", 6)
        assert shown["trial"] == 1
        t.key("Escape")
        t.window("Hinweis", timeout=5)
        t.key("Return")
        assert t.wait_no_window("Hinweis", 5)
        back_on_main_screen(t, maps)
        t.key("Escape")
        assert t.wait_exit(5) == 0


def test_a_held_key_keeps_the_next_picture_away_and_never_answers_it():
    with Tavok(["win"], env=RUN_LOG) as t:
        maps = start_run(t, 2)
        shown = wait_for_event(t, "stimulus painted", 1)
        key = KEY_FOR_VALUE[target_of(2, shown["picture"])]
        due = shown["mono_ns"] + 200_000_000
        wait_for(lambda: time.monotonic_ns() >= due, interval=0.005, what="the reaction time")
        t.key_down(key)
        try:
            wait_for_event(t, "answer received", 1)
            # Feedback 1000 ms, then pauses of 700 ms for as long as the key is down.
            def paused_thrice():
                return len([e for k, e in timing_events(t.stderr())
                            if k == "phase end" and e["phase"] == "Pause" and e["trial"] == 2]) >= 3
            wait_for(paused_thrice, timeout=10, what="the held key keeping the next picture away")
            events = timing_events(t.stderr())
            assert len([e for k, e in events if k == "stimulus painted"]) == 1
            assert len([e for k, e in events if k == "answer received"]) == 1
            pauses = [e for k, e in events if k == "phase end" and e["phase"] == "Pause" and e["trial"] == 2]
            assert len(pauses) >= 2, pauses
        finally:
            t.key_up(KEY_FOR_VALUE[target_of(2, shown["picture"])])
        released = time.monotonic_ns()
        second = wait_for_event(t, "stimulus painted", 2, timeout=3)
        # Qt's monotonic clock and Python's are the same clock.
        assert 0 < second["mono_ns"] - released < 800_000_000, second["mono_ns"] - released
        assert len([e for k, e in timing_events(t.stderr()) if k == "answer received"]) == 1
        t.key("Escape")
        t.window("Hinweis", timeout=5)
        t.key("Return")
        back_on_main_screen(t, maps)
        t.key("Escape")
        assert t.wait_exit(5) == 0


def test_an_arrow_held_when_the_run_starts_keeps_the_first_picture_back():
    with Tavok(["win"], env=RUN_LOG) as t:
        t.main_screen_ready()
        maps = t.window_count("THaupt")
        settings_before = t.window_count("TParameterDialog")
        instructions_before = t.window_count("TBeschreibungDialog")
        t.click(*group_button_centre(t, 1))
        t.window_shown("TParameterDialog", after=settings_before)
        t.key("Return")
        t.window_shown("TBeschreibungDialog", after=instructions_before)
        # Space starts the run; the arrow goes down right after it, before the first picture
        # (a key pressed after it would end the arrow's repeats, as on any X keyboard).
        t.key("space")
        t.key_down("Left")
        try:
            def paused_twice():
                return len([e for k, e in timing_events(t.stderr()) if k == "phase end" and e["phase"] == "Pause"]) >= 2
            wait_for(paused_twice, timeout=10, what="the held key keeping the first picture back")
            assert not [e for k, e in timing_events(t.stderr()) if k == "stimulus painted"]
        finally:
            t.key_up("Left")
        released = time.monotonic_ns()
        first = wait_for_event(t, "stimulus painted", 1, timeout=3)
        assert first["trial"] == 1 and 0 < first["mono_ns"] - released < 800_000_000
        assert not [e for k, e in timing_events(t.stderr()) if k == "answer received"], "repeats never answer"
        t.key("Escape")
        t.window("Hinweis", timeout=5)
        t.key("Return")
        back_on_main_screen(t, maps)
        t.key("Escape")
        assert t.wait_exit(5) == 0


def test_a_trial_in_every_screen_class():
    for width, height, group in ((640, 480, 1), (800, 600, 2), (1024, 768, 1)):
        with Tavok(["debug", str(width), str(height)], env=RUN_LOG) as t:
            maps = start_run(t, group)
            wait_for_event(t, "stimulus painted", 1)
            wait_for(lambda: t.pixel(width // 2, height // 2) != (0, 0, 0), what="the picture on the screen")
            shot = t.screenshot(os.path.join(t.tmp, f"run-screen-{width}.png"), crop=(0, 0, width, height))
            # Frame painted, answer area and the middle picture shown, the count label set.
            assert t.pixel(width // 2, 2) != (0, 0, 0)
            assert t.pixel(width // 2, height // 2) != (0, 0, 0)
            if os.environ.get("TAVOK_UPDATE_DOCS"):
                shutil.copy(shot, os.path.join(DOCS, f"run-screen-{width}.png"))
            t.key("Escape")
            t.window("Hinweis", timeout=5)
            t.key("Return")
            back_on_main_screen(t, maps)
            t.key("Escape")
            assert t.wait_exit(5) == 0


if __name__ == "__main__":
    run_tests(globals())
