"""The whole road on the real program under Xvfb, with real key presses and clicks: a folder
and a user are made in the user dialog and opened; two runs go through the settings dialog,
the instructions, the run and its figures and are appended to that user's file; a second
start without a user asks after the run, No keeps the file as it was, and the single-run
statistics button asks again and saves once the user is chosen."""
import os
import shutil
import subprocess
import time

from harness import BIN_DIR, Tavok, run_tests, wait_for
from run_screen import (RUN_LOG, answer_after, answer_next, back_on_main_screen, finished_runs, group_button_centre,
                        wait_for_event)
from test_figures import close_with, message_on_screen, messages

DOCS = os.path.join(os.path.dirname(__file__), "..", "..", "docs")


def stats_lines(path):
    out = subprocess.run([os.path.join(BIN_DIR, "tavok-stats"), "list", path], stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE, timeout=30)
    assert out.returncode == 0, out.stderr
    return [line.split(";") for line in out.stdout.decode("utf-8").splitlines()]


def next_box(t):
    """Waits for the next message box; returns nothing, counts on the window map."""
    before = t.window_count("TMeldungDialog")

    def wait():
        t.window_shown("TMeldungDialog", after=before)
    return wait


def folders_read(t, folder):
    """How often the folder tree has read the sub-folders of `folder` so far."""
    line = "tavok.ui: folder read " + folder.rstrip("/")
    return sum(1 for l in t.stderr().splitlines() if l == line)


def make_user(t, folder, name, close_opened=True):
    """Benutzerbutton → new folder → new user → Öffnen; closes the "opened" message and returns
    once the main screen is the only window again (with close_opened False: returns once the
    "opened" message is on the screen)."""
    users_before = t.window_count("TBenutzerDialog")
    t.click(*t.button_centre("Benutzerbutton"))
    t.window_shown("TBenutzerDialog", after=users_before)
    # The new folder is made and its name opened for editing in one step: once it is on disk,
    # the keys reach its name.
    t.click_control("TBenutzerDialog", "Benutzerbutton")
    wait_for(lambda: os.path.isdir(os.path.join(t.basis_pfad, "Neuer Ordner")), what="the new folder")
    t.key("ctrl+a")
    t.type(folder)
    t.key("Return")
    wait_for(lambda: os.path.isdir(os.path.join(t.basis_pfad, folder)), what=f"folder {folder}")
    entries_before = t.window_count("TTextEingabeDialog")
    t.click_control("TBenutzerDialog", "NeuUserButton")
    t.window_shown("TTextEingabeDialog", after=entries_before)
    t.type("  " + name + " ")
    t.settled_screenshot(os.path.join(t.tmp, "name-entry.png"), crop=t.window_shown("TTextEingabeDialog"))
    close_with(t, "Return", "Name")
    user_file = os.path.join(t.basis_pfad, folder, name + ".dat")
    wait_for(lambda: os.path.isfile(user_file), what=f"user file {name}.dat")
    t.settled_screenshot(os.path.join(t.tmp, "user-dialog.png"), crop=t.window_shown("TBenutzerDialog"))
    opened = next_box(t)
    t.click_control("TBenutzerDialog", "okbutton")
    opened()
    if close_opened:
        close_with(t, "Return", "Hinweis")
    return user_file


def set_number(t, control, value):
    t.click_control("TParameterDialog", control)
    t.key("ctrl+a", "BackSpace")
    t.type(str(value))


def run(t, group, choices, numbers, trials):
    """Tor1/Tor2 → settings (radio buttons clicked, numbers typed) → Start → Space → every
    trial answered with an arrow key → the figures, closed with Escape. Returns the finished
    run as logged and how often the main screen had logged its map before."""
    maps = t.window_count("THaupt")
    settings_before = t.window_count("TParameterDialog")
    runs_before = len(finished_runs(t.stderr()))
    pictures_before = t.stderr().count("stimulus painted")
    figures_before = t.window_count("TEinzelstatistikDialog")
    t.click(*group_button_centre(t, group))
    t.window_shown("TParameterDialog", after=settings_before)
    for name in choices:
        t.click_control("TParameterDialog", name)
    for name, value in numbers.items():
        set_number(t, name, value)
    instructions_before = t.window_count("TBeschreibungDialog")
    t.click_control("TParameterDialog", "okbutton")
    t.window_shown("TBeschreibungDialog", after=instructions_before)
    t.key("space")
    for k in range(1, trials + 1):
        shown = wait_for_event(t, "stimulus painted", pictures_before + k)
        answer_after(t, shown, ("Up", "Left", "Right", "Down")[k % 4], 250)
    wait_for(lambda: len(finished_runs(t.stderr())) > runs_before, timeout=10, what="the finished run")
    t.window_shown("TEinzelstatistikDialog", after=figures_before)
    return finished_runs(t.stderr())[-1], maps


def run_and_decline_saving(t):
    """A run of four trials with no user open, and Nein when Tavok asks to save it on the way
    back to the main screen."""
    question = next_box(t)
    _, maps = run(t, 1, [], {"Durchspin": 4}, 4)
    t.key("Escape")
    question()
    t.click_control("TMeldungDialog", "neinbutton")
    assert t.wait_no_window("info", 5), "the question is still open after Nein"
    back_on_main_screen(t, maps)


def test_the_whole_road_twice_with_a_user_then_without():
    today = time.strftime("%d.%m.%Y")
    with Tavok(["win"], env=RUN_LOG) as t:
        t.main_screen_ready()
        user_file = make_user(t, "Praxis", "Anna")
        assert os.path.getsize(user_file) == 0
        if os.environ.get("TAVOK_UPDATE_DOCS"):
            shutil.copy(os.path.join(t.tmp, "user-dialog.png"), os.path.join(DOCS, "user-dialog.png"))
            shutil.copy(os.path.join(t.tmp, "name-entry.png"), os.path.join(DOCS, "name-entry.png"))
        boxes = t.window_count("TMeldungDialog")

        # Colours, version 3, random positions, 1500 ms, 8 trials.
        first, maps = run(t, 1, ["VersionRadio3", "PosRadio2"], {"ZeitSpin": 1500, "Durchspin": 8}, 8)
        assert first["header"]["prtkey"] == "T-131", first["header"]
        assert len(first["trials"]) == 8
        assert all(rt == 1500 for _, given, rt, _ in first["trials"] if given == 0)
        t.key("Escape")
        back_on_main_screen(t, maps)
        assert len(stats_lines(user_file)) == 1

        # Digits, version 1, 4 trials; positions and time limit as chosen for the first run.
        second, maps = run(t, 2, ["VersionRadio1"], {"Durchspin": 4}, 4)
        assert second["header"]["prtkey"] == "T-211", second["header"]
        t.key("Escape")
        back_on_main_screen(t, maps)
        lines = stats_lines(user_file)
        assert [(l[0], l[1], l[2], l[3]) for l in lines] == [
            ("1", today, "Farbe/Wort - Version 3", "8"), ("2", today, "Zahl/Anzahl - Version 1", "4")], lines
        # A user was open: no question was asked.
        assert t.window_count("TMeldungDialog") == boxes
        t.key("Escape")
        assert t.wait_exit(5) == 0
        saved = open(user_file, "rb").read()

        # The same road after a new start: no user is open.
        t.start()
        t.main_screen_ready()
        run_and_decline_saving(t)
        assert open(user_file, "rb").read() == saved

        # The single-run statistics button: the figures, the question again; Yes, Anna, Öffnen.
        figures = t.window_count("TEinzelstatistikDialog")
        t.click(*t.button_centre("Einzelstatistikbutton"))
        t.window_shown("TEinzelstatistikDialog", after=figures)
        question = next_box(t)
        t.key("Escape")
        question()
        read_before = folders_read(t, t.basis_pfad)
        t.click_control("TMeldungDialog", "jabutton")
        t.window_shown("TBenutzerDialog")
        # The tree starts at the root, Praxis below it once the root's folders are read; Down
        # selects Praxis and its only user with it, before the click that follows is handled.
        wait_for(lambda: folders_read(t, t.basis_pfad) > read_before, what="the root's folders read")
        t.key("Down")
        opened = next_box(t)
        t.click_control("TBenutzerDialog", "okbutton")
        opened()
        close_with(t, "Return", "Hinweis")
        wait_for(lambda: len(stats_lines(user_file)) == 3, what="the third run appended")
        assert stats_lines(user_file)[2][2:4] == ["Farbe/Wort - Version 1", "4"]
        t.key("Escape")
        assert t.wait_exit(5) == 0


def new_user_opened_at_once(t, name):
    """Benutzerbutton → "Neuer Benutzer" in the folder shown → Öffnen at once; returns once the
    "opened" message is on the screen."""
    users_before = t.window_count("TBenutzerDialog")
    t.click(*t.button_centre("Benutzerbutton"))
    t.window_shown("TBenutzerDialog", after=users_before)
    entries_before = t.window_count("TTextEingabeDialog")
    t.click_control("TBenutzerDialog", "NeuUserButton")
    t.window_shown("TTextEingabeDialog", after=entries_before)
    t.type(name)
    close_with(t, "Return", "Name")
    wait_for(lambda: any(n == name + ".dat" for _, _, files in os.walk(t.basis_pfad) for n in files),
             what=f"user file {name}.dat")
    asked = len(messages(t))
    t.click_control("TBenutzerDialog", "okbutton")
    message_on_screen(t, asked + 1)


def test_an_unsaved_run_is_offered_and_a_new_user_is_the_one_opened():
    with Tavok(["win"], env=RUN_LOG) as t:
        t.main_screen_ready()
        # A run without a user; its saving is declined.
        run_and_decline_saving(t)

        # Anna is made and opened: the run of nobody is offered to her file, by a question naming
        # both; Ja appends it.
        anna = make_user(t, "Praxis", "Anna", close_opened=False)
        asked = len(messages(t))
        t.key("Return")
        answer_next(t, "Return", 'gehört noch zu keinem Benutzer. Soll er in der Datei "Anna" gespeichert werden?', asked)
        wait_for(lambda: len(stats_lines(anna)) == 1, what="the run appended to Anna")
        saved = open(anna, "rb").read()

        # Bob is made and opened at once with "Öffnen": it is Bob who is opened, and his run
        # goes into his file; Anna's stays as it was. The run is saved: nothing is asked.
        new_user_opened_at_once(t, "Bob")
        assert messages(t)[-1] == 'Die Datei "Bob" wurde geöffnet.', messages(t)
        close_with(t, "Return", "Hinweis")
        asked = len(messages(t))
        _, maps = run(t, 2, ["VersionRadio2"], {"Durchspin": 4}, 4)
        t.key("Escape")
        back_on_main_screen(t, maps)
        bob = os.path.join(t.basis_pfad, "Praxis", "Bob.dat")
        wait_for(lambda: len(stats_lines(bob)) == 1, what="the run appended to Bob")
        assert stats_lines(bob)[0][2] == "Zahl/Anzahl - Version 2", stats_lines(bob)
        assert open(anna, "rb").read() == saved
        assert len(messages(t)) == asked, messages(t)[asked:]
        t.key("Escape")
        assert t.wait_exit(5) == 0


if __name__ == "__main__":
    run_tests(globals())
