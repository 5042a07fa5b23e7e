"""Users and the road of a run on the real program under Xvfb: a folder and a user are made in
the user dialog and opened, runs are appended to that user's file, and without a user the
question comes and declining it leaves the file as it was."""
import os
import shutil
import subprocess
import time

from harness import BIN_DIR, Tavok, run_tests, wait_for
from run_screen import RUN_LOG, finished_runs, group_button_centre, wait_for_event

DOCS = os.path.join(os.path.dirname(__file__), "..", "..", "docs")
KEY_FOR_VALUE = {1: "Up", 2: "Left", 3: "Right", 4: "Down"}  # fixed positions: value k at position k
ENV = dict(RUN_LOG, QT_LOGGING_RULES=RUN_LOG["QT_LOGGING_RULES"] + ";tavok.ui.info=true")


def main_screen(t):
    t.window("Valdorn")
    wait_for(lambda: "captions:" in t.stderr(), what="main screen shown")


def message_box(t, before):
    """Waits for the next message box and returns its text's window count."""
    t.window_shown("TMeldungDialog", after=before)
    return before + 1


def stats_lines(path):
    out = subprocess.run([os.path.join(BIN_DIR, "tavok-stats"), "list", path], stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE, timeout=30)
    assert out.returncode == 0, out.stderr
    return out.stdout.decode("utf-8").splitlines()


def answer_run(t, group, trials, first_event=1):
    """Answers every trial of a run with fixed positions correctly, 250 ms after its picture."""
    for k in range(trials):
        shown = wait_for_event(t, "stimulus painted", first_event + k)
        target = shown["picture"] + 1 if group == 1 else shown["picture"] - 3
        time.sleep(0.25)
        t.key(KEY_FOR_VALUE[target])
    wait_for(lambda: len(finished_runs(t.stderr())) >= 1 + (first_event - 1) // trials, timeout=10,
             what="the finished run")
    # The run's figures; Escape closes them.
    t.window_shown("TEinzelstatistikDialog", after=t.window_count("TEinzelstatistikDialog") - 1)
    time.sleep(0.3)
    t.key("Escape")


def make_user(t, folder, name, shots=False):
    """Benutzerbutton → new folder `folder` → new user `name` → Öffnen; closes the message."""
    t.click(*t.button_centre("Benutzerbutton"))
    t.window_shown("TBenutzerDialog")
    time.sleep(0.3)
    t.click_control("TBenutzerDialog", "Benutzerbutton")
    time.sleep(0.5)
    t.key("ctrl+a")
    t.type(folder)
    t.key("Return")
    wait_for(lambda: os.path.isdir(os.path.join(t.basis_pfad, folder)), what=f"folder {folder}")
    time.sleep(0.3)
    t.click_control("TBenutzerDialog", "NeuUserButton")
    t.window_shown("TTextEingabeDialog")
    time.sleep(0.2)
    t.type("  " + name + " ")
    if shots:
        time.sleep(0.3)
        t.screenshot(os.path.join(t.tmp, "name-entry.png"), crop=t.window_shown("TTextEingabeDialog"))
    t.key("Return")
    user_file = os.path.join(t.basis_pfad, folder, name + ".dat")
    wait_for(lambda: os.path.isfile(user_file), what=f"user file {name}.dat")
    if shots:
        time.sleep(0.5)
        t.screenshot(os.path.join(t.tmp, "user-dialog.png"), crop=t.window_shown("TBenutzerDialog"))
    boxes = t.window_count("TMeldungDialog")
    t.click_control("TBenutzerDialog", "okbutton")
    message_box(t, boxes)
    time.sleep(0.2)
    t.key("Return")
    return user_file


def test_a_user_is_made_opened_and_gets_every_run():
    with Tavok(["win"], env=ENV) as t:
        main_screen(t)
        user_file = make_user(t, "Praxis", "Anna", shots=True)
        assert os.path.getsize(user_file) == 0
        if os.environ.get("TAVOK_UPDATE_DOCS"):
            shutil.copy(os.path.join(t.tmp, "user-dialog.png"), os.path.join(DOCS, "user-dialog.png"))
            shutil.copy(os.path.join(t.tmp, "name-entry.png"), os.path.join(DOCS, "name-entry.png"))

        time.sleep(0.3)
        t.click(*group_button_centre(t, 1))
        answer_run(t, 1, 20)
        # Saved without a question: the main screen again, one block in the file.
        wait_for(lambda: len(stats_lines(user_file)) == 1, what="the appended run")
        assert t.window_count("TMeldungDialog") == 1
        line = stats_lines(user_file)[0].split(";")
        assert line[0] == "1" and line[2] == "Farbe/Wort - Version 1" and line[3] == "20", line
        assert line[1] == time.strftime("%d.%m.%Y"), line

        # The single-run statistics button shows the run again and writes nothing.
        time.sleep(0.5)
        figures = t.window_count("TEinzelstatistikDialog")
        t.click(*t.button_centre("Einzelstatistikbutton"))
        t.window_shown("TEinzelstatistikDialog", after=figures)
        time.sleep(0.3)
        t.key("Escape")
        time.sleep(1.0)
        assert len(stats_lines(user_file)) == 1
        t.key("Escape")
        assert t.wait_exit(5) == 0


def test_without_a_user_the_question_comes_and_no_keeps_the_file():
    with Tavok(["win"], env=ENV) as t:
        main_screen(t)
        user_file = make_user(t, "Praxis", "Anna")
        t.key("Escape")
        assert t.wait_exit(5) == 0

        # The same HOME, a new start: no user is open.
        t.start()
        main_screen(t)
        boxes = t.window_count("TMeldungDialog")
        t.click(*group_button_centre(t, 2))
        answer_run(t, 2, 20)
        boxes = message_box(t, boxes)
        t.click_control("TMeldungDialog", "neinbutton")
        time.sleep(0.5)
        assert os.path.getsize(user_file) == 0

        # Later, from the single-run statistics button: the figures, the question again; Yes,
        # Anna, Öffnen.
        figures = t.window_count("TEinzelstatistikDialog")
        t.click(*t.button_centre("Einzelstatistikbutton"))
        t.window_shown("TEinzelstatistikDialog", after=figures)
        time.sleep(0.3)
        t.key("Escape")
        boxes = message_box(t, boxes)
        t.click_control("TMeldungDialog", "jabutton")
        t.window_shown("TBenutzerDialog")
        # The tree starts at the root, Praxis below it; its only user is then selected.
        time.sleep(0.5)
        t.key("Down")
        time.sleep(0.5)
        t.click_control("TBenutzerDialog", "okbutton")
        boxes = message_box(t, boxes)
        t.key("Return")
        wait_for(lambda: len(stats_lines(user_file)) == 1, what="the appended run")
        assert stats_lines(user_file)[0].split(";")[2] == "Zahl/Anzahl - Version 1"
        time.sleep(0.3)
        t.key("Escape")
        assert t.wait_exit(5) == 0


if __name__ == "__main__":
    run_tests(globals())
