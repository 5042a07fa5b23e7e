"""A practice's data folder on the real program under Xvfb: two workstations (two Tavoks, each
with its own HOME and display) set up through the settings file to keep their users in one
practice folder print the overall statistics of two different users at the same moment, and each
printout holds its own user's runs only; what they create there takes the folder's group. A
configured folder that is missing is named at start-up, and Tavok goes on with its own folder."""
import os
import re
import stat
import subprocess
import tempfile

from harness import BIN_DIR, Tavok, run_tests, wait_for
from run_screen import RUN_LOG
from test_figures import close_with, messages
from test_history import answer_message
from test_users import make_user

PRACTICE_GROUP = 100  # a group the test's account does not have as its own


def settings_home(tmp, folder):
    """An XDG_CONFIG_HOME whose Valdorn/Tavok.conf sets DataFolder."""
    home = os.path.join(tmp, "config")
    os.makedirs(os.path.join(home, "Valdorn"))
    with open(os.path.join(home, "Valdorn", "Tavok.conf"), "w") as f:
        f.write(f"[General]\nDataFolder={folder}\n")
    return home


def workstation(config, practice):
    # No print server: the printout goes into a PDF file in the data folder.
    t = Tavok(["win"], env=dict(RUN_LOG, XDG_CONFIG_HOME=config, CUPS_SERVER="/nonexistent/cups.sock"),
              start=False)
    t.basis_pfad = practice + "/"
    t.start()
    return t


def listed_runs(path):
    """(date, type, trials, correct, mean, deviation, incorrect, interference) of every run."""
    out = subprocess.run([os.path.join(BIN_DIR, "tavok-stats"), "list", path], stdout=subprocess.PIPE,
                         check=True, timeout=30).stdout.decode("utf-8")
    return [tuple(line.split(";")[1:]) for line in out.splitlines()]


def printed_runs(pdf):
    """The same fields of every row of a printed overall statistics, read back with pdftotext."""
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], stdout=subprocess.PIPE, check=True,
                          timeout=30).stdout.decode("utf-8")
    rows = []
    for line in text.splitlines():
        m = re.match(r"\s*(\d\d\.\d\d\.\d{4})\s+(.+?)\s+(\d+)\s+(\d+)\s+(\d+)\s+(\d+)\s+(\d+)\s+(\d+)\s*$", line)
        if m:
            rows.append(m.groups())
    return text, rows


def test_two_workstations_print_at_the_same_moment():
    with tempfile.TemporaryDirectory() as tmp:
        practice = os.path.join(tmp, "server", "praxis")
        os.makedirs(practice)
        os.chown(practice, -1, PRACTICE_GROUP)
        os.chmod(practice, 0o2770)
        config = settings_home(tmp, practice)
        with workstation(config, practice) as room1, workstation(config, practice) as room2:
            room1.main_screen_ready()
            room2.main_screen_ready()
            anna = make_user(room1, "Raum 1", "Anna")
            bert = make_user(room2, "Raum 2", "Bert")
            for path, runs, seed in ((anna, 23, 1), (bert, 31, 2)):
                subprocess.run([os.path.join(BIN_DIR, "generate_user_file"), path, str(runs), str(seed)],
                               check=True, timeout=60)
            for t in (room1, room2):
                t.click(*t.button_centre("Gesamtstatistikbutton"))
                t.window_shown("TGesamtstatistikDialog")
                t.click_control("TGesamtstatistikDialog", "druckbutton")
            for t in (room1, room2):
                wait_for(lambda: "Soll die Statistik gedruckt werden?" in messages(t), what="the question")
                t.window_shown("TMeldungDialog", after=len(messages(t)) - 1)
            # Both rooms say yes at the same moment.
            room1.key("Return")
            room2.key("Return")
            for t in (room1, room2):
                wait_for(lambda: any(m.startswith("Es ist kein Drucker eingerichtet.") for m in messages(t)),
                         timeout=60, what="the printout")

            for path, name, runs in ((anna, "Anna", 23), (bert, "Bert", 31)):
                pdfs = [f for f in os.listdir(practice) if f.startswith(name + "_") and f.endswith(".pdf")]
                assert len(pdfs) == 1, os.listdir(practice)
                text, rows = printed_runs(os.path.join(practice, pdfs[0]))
                assert f"{name}.dat" in text and ("Bert.dat" if name == "Anna" else "Anna.dat") not in text, text
                assert rows == listed_runs(path), (name, rows, listed_runs(path))
                assert len(rows) == runs

            # The table stays where it is printed from; what the rooms made took the folder's group.
            assert os.path.isfile(os.path.join(practice, "drucktmp.DBF"))
            made = [os.path.join(practice, "Raum 1"), anna, os.path.join(practice, "drucktmp.DBF")]
            made += [os.path.join(practice, f) for f in os.listdir(practice) if f.endswith(".pdf")]
            for path in made:
                st = os.stat(path)
                assert st.st_gid == PRACTICE_GROUP, path
                expected = 0o2770 if os.path.isdir(path) else 0o660
                assert stat.S_IMODE(st.st_mode) == expected, (path, oct(st.st_mode))
            assert not [f for f in os.listdir(practice) if f.endswith(".lock")], os.listdir(practice)
            for t in (room1, room2):
                close_with(t, "Return", "Hinweis")  # the note about the PDF file
                close_with(t, "Escape", "Statistik")
                t.key("Escape")
                assert t.wait_exit(10) == 0


def test_a_missing_practice_folder_is_named_and_the_own_folder_used():
    with tempfile.TemporaryDirectory() as tmp:
        missing = os.path.join(tmp, "server", "praxis")
        config = settings_home(tmp, missing)
        with Tavok(["win"], env=dict(RUN_LOG, XDG_CONFIG_HOME=config)) as t:
            line = wait_for(lambda: next((l for l in t.stderr().splitlines() if "system message" in l), None),
                            what="the notice")
            assert missing in line and t.basis_pfad.rstrip("/") in line, line
            t.window("Valdorn")
            t.key("Return")
            t.main_screen_ready()
            assert f"BasisPfad {t.basis_pfad}" in t.stderr()
            assert os.path.isdir(t.basis_pfad) and not os.path.exists(missing)
            assert stat.S_IMODE(os.stat(t.basis_pfad).st_mode) == 0o700
            t.key("Escape")
            assert t.wait_exit(10) == 0
            assert stat.S_IMODE(os.stat(os.path.join(t.basis_pfad, "optionen.cfg")).st_mode) == 0o600


if __name__ == "__main__":
    run_tests(globals())
