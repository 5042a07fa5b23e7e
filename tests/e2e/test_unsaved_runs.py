"""A patient's run on the real program under Xvfb: it stays with the user whose file was open when
it finished, whatever is opened afterwards; Escape, Ende and the window manager's close ask about
an unsaved run; a run left unsaved by a killed program is offered at the next start; and with
~/Documents a plain file the start says so and the user dialog stays in the account's own
folder."""
import os
import signal

from harness import Desktop, Tavok, run_tests, wait_for
from keyboard_road import run_of_four, shown_with_keyboard, tab_to, wait_focus
from run_screen import RUN_LOG, answer_next, messages
from test_figures import close_with
from test_users import make_user, run, stats_lines

OWNER_QUESTION = "Der Durchgang vom {date} um {time} Uhr ({type}, 4 Durchgänge) des Benutzers \"{owner}\" ist noch " \
                 "nicht gespeichert. Soll er jetzt in der Datei \"{owner}\" gespeichert werden?"
NOBODY_QUESTION = "gehört noch zu keinem Benutzer. Möchten Sie jetzt einen Benutzer auswählen bzw. anlegen"
DROP_AND_END = "verworfen und Tavok beendet werden?"
SAVE_ERROR = "Fehler beim Speichern der Statistik."


def recovery_files(t):
    return sorted(f for f in os.listdir(t.recovery) if f.endswith(".run")) if os.path.isdir(t.recovery) else []


def test_a_run_stays_with_its_patient():
    with Tavok(["win"], env=RUN_LOG) as t:
        t.main_screen_ready()
        test_file = make_user(t, "Praxis", "Test")
        max_file = os.path.join(t.basis_pfad, "Praxis", "Max.dat")
        open(max_file, "wb").close()
        # Test's file is deleted at another workstation; the run's save fails.
        os.remove(test_file)
        finished, _ = run(t, 1, [], {"Durchspin": 4}, 4)
        asked = len(messages(t))
        t.key("Escape")
        asked = answer_next(t, "Return", SAVE_ERROR, asked)
        assert len(recovery_files(t)) == 1, recovery_files(t)

        # Max is opened; every question is answered Yes.
        header = finished["header"]
        run_type = f"Farbe/Wort - Version {header['prtkey'][3]}"
        owner_question = OWNER_QUESTION.format(date=header["date"], time=header["time"], type=run_type, owner="Test")
        users = t.window_count("TBenutzerDialog")
        t.click(*t.button_centre("Benutzerbutton"))
        t.window_shown("TBenutzerDialog", after=users)
        t.click_control("TBenutzerDialog", "okbutton")
        asked = answer_next(t, "Return", 'Die Datei "Max" wurde geöffnet.', asked)
        asked = answer_next(t, "Return", owner_question, asked)
        asked = answer_next(t, "Return", SAVE_ERROR, asked)
        assert os.path.getsize(max_file) == 0

        # Test's run is offered again under Test's name: by the single-run statistics, and before
        # the program ends; Max's file never gets it.
        t.click(*t.button_centre("Einzelstatistikbutton"))
        asked = answer_next(t, "Return", "Der aktuelle Benutzer hat noch keinen Durchgang absolviert.", asked)
        asked = answer_next(t, "Return", owner_question, asked)
        asked = answer_next(t, "Return", SAVE_ERROR, asked)
        t.key("Escape")
        asked = answer_next(t, "Return", owner_question, asked)
        asked = answer_next(t, "Return", SAVE_ERROR, asked)
        assert t.wait_no_window("Hinweis", 5)
        assert t.running(), "Tavok ended with Test's run unsaved"
        assert os.path.getsize(max_file) == 0
        assert len(recovery_files(t)) == 1

        # Test's file is back (made anew): the run goes there after the question that it is
        # another file now, and then nothing keeps Tavok from ending.
        open(test_file, "wb").close()
        t.key("Escape")
        asked = answer_next(t, "Return", owner_question, asked)
        answer_next(t, "Return", "wurde ersetzt oder neu angelegt", asked)
        assert t.wait_exit(10) == 0
        assert [line[2:4] for line in stats_lines(test_file)] == [[run_type, "4"]]
        assert os.path.getsize(max_file) == 0
        assert recovery_files(t) == []


def test_ending_asks_and_a_killed_program_offers_the_run_at_the_next_start():
    # A screen of another size than the working area: the main screen stands in a backdrop,
    # which the window manager closes.
    with Desktop(1280, 1024) as desktop, Tavok([], display=desktop, env=RUN_LOG) as t:
        t.main_screen_ready()
        # A run without a user, by the keyboard; saving it is declined. (Keys, not clicks: the
        # window manager may place a dialog only after its map is logged.)
        wait_focus(t, "Tor1")
        run_of_four(t, lambda step: None)
        asked = len(messages(t))
        t.key("Escape")
        answer_next(t, "n", "Es ist noch kein Benutzer angemeldet.", asked)
        assert t.wait_no_window("info", 5)
        assert len(recovery_files(t)) == 1

        # Escape, Ende and the window manager's close each ask; No twice keeps Tavok open.
        for how in ("Escape", "Ende", "window manager"):
            asked = len(messages(t))
            if how == "Escape":
                t.key("Escape")
            elif how == "Ende":
                t.click(*t.button_centre("Exitbutton"))
            else:
                t.x("wmctrl", "-c", "Valdorn")
            asked = answer_next(t, "n", NOBODY_QUESTION, asked)
            answer_next(t, "n", DROP_AND_END, asked)
            assert t.wait_no_window("Hinweis", 5), f"{how}: the question is still open"
            assert t.running(), f"{how} ended Tavok with a run unsaved"
        assert len(recovery_files(t)) == 1

        # Killed with the run unsaved: the next start offers it; a new user is made for it.
        t.proc.send_signal(signal.SIGKILL)
        t.proc.wait()
        t.start()
        t.main_screen_ready()
        users = t.window_count("TBenutzerDialog")
        asked = answer_next(t, "Return", NOBODY_QUESTION, 0)
        shown_with_keyboard(t, "TBenutzerDialog", after=users)
        tab_to(t, "NeuUserButton")
        entries = t.window_count("TTextEingabeDialog")
        t.key("space")
        shown_with_keyboard(t, "TTextEingabeDialog", after=entries)
        wait_focus(t, "NameEdit")
        t.type("Lea")
        t.key("Return")
        lea = os.path.join(t.basis_pfad, "Lea.dat")
        wait_for(lambda: os.path.isfile(lea), what="Lea's file")
        wait_focus(t, "NeuUserButton")
        tab_to(t, "okbutton")
        t.key("Return")
        answer_next(t, "Return", 'Die Datei "Lea" wurde geöffnet.', asked)
        wait_for(lambda: len(stats_lines(lea)) == 1, what="the run saved into Lea's file")
        assert stats_lines(lea)[0][3] == "4", stats_lines(lea)
        wait_for(lambda: recovery_files(t) == [], what="the recovery file removed")
        # Nothing is unsaved now: Ende ends at once.
        t.click(*t.button_centre("Exitbutton"))
        assert t.wait_exit(10) == 0


def test_documents_a_plain_file():
    with Tavok(["win"], env=RUN_LOG, start=False) as t:
        with open(t.documents, "w") as f:
            f.write("not a folder\n")
        t.start()
        line = wait_for(lambda: next((l for l in t.stderr().splitlines() if "system message" in l), None),
                        what="the notice")
        assert t.documents in line and t.private_data.rstrip("/") in line, line
        t.window("Valdorn")
        t.key("Return")
        t.main_screen_ready()
        assert f"BasisPfad {t.private_data}" in t.stderr()
        assert os.stat(t.private_data).st_mode & 0o077 == 0

        # The user dialog reads the account's own data folder and nothing above it; a new
        # folder is made there.
        users = t.window_count("TBenutzerDialog")
        t.click(*t.button_centre("Benutzerbutton"))
        t.window_shown("TBenutzerDialog", after=users)
        t.click_control("TBenutzerDialog", "Benutzerbutton")
        created = os.path.join(t.private_data, "Neuer Ordner")
        wait_for(lambda: os.path.isdir(created), what="the new folder")
        t.key("Return")
        close_with(t, "Escape", "Benutzer")
        read = [l[len("tavok.ui: folder read "):] for l in t.stderr().splitlines()
                if l.startswith("tavok.ui: folder read ")]
        root = t.private_data.rstrip("/")
        assert read and all(p == root or p.startswith(root + "/") for p in read), read
        assert os.path.isfile(t.documents)
        t.key("Escape")
        assert t.wait_exit(10) == 0


if __name__ == "__main__":
    run_tests(globals())
