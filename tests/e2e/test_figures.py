"""Figures of a run in the real program under Xvfb: the statistics dialog after a kept run, its
report printed through a real print server (CUPS with a PDF printer) and read back with
pdftotext, a printer refusing the job, the PDF in BasisPfad when there is no printer, the
explanation, the help and F11."""
import os
import re
import shutil
import subprocess

from cups import PrintServer
from harness import Tavok, run_tests, wait_for
from run_screen import (RUN_LOG, answer_after, back_on_main_screen, end_dropping_unsaved, finished_runs,
                        message_on_screen, messages, wait_for_event)
from test_run_exercise import KEY_FOR_VALUE, start_run, target_of

DOCS = os.path.join(os.path.dirname(__file__), "..", "..", "docs")
ROWS = ["Richtige", "Mittelwert", "Standardabw.", "Falsche", "Mittelwert", "Standardabw.", "Interferenz",
        "Eliminierte"]


def close_with(t, key, title):
    """Presses `key` in the window titled `title` and waits until that window is gone, so that
    the next key reaches the window below."""
    t.key(key)
    assert t.wait_no_window(title, 5), f"{title} still open after {key}"


QUESTION = "Es ist noch kein Benutzer angemeldet."


def close_figures(t):
    """Escape closes the statistics dialog; no user is open, so the question whether to choose
    one follows, and Escape answers it with No; then the main screen is back."""
    asked = len(messages(t))
    t.key("Escape")
    message_on_screen(t, asked + 1)
    assert messages(t)[asked].startswith(QUESTION), messages(t)[asked:]
    close_with(t, "Escape", "info")
    back_on_main_screen(t, t.maps_before_run)


def keep_a_run(t, group, wrong=(3,)):
    """Eight answered trials (the ones in `wrong` answered wrongly), Escape in trial 9: the run is
    kept with 8 trials and its statistics dialog appears. Returns the logged run; the main
    screen's map count before it is in t.maps_before_run (for back_on_main_screen)."""
    t.maps_before_run = start_run(t, group)
    for k in range(1, 9):
        shown = wait_for_event(t, "stimulus painted", k)
        target = target_of(group, shown["picture"])
        answer_after(t, shown, KEY_FOR_VALUE[target % 4 + 1 if k in wrong else target], 200)
        wait_for_event(t, "answer received", k)
    wait_for_event(t, "stimulus painted", 9)
    t.key("Escape")
    wait_for(lambda: finished_runs(t.stderr()), what="the kept run")
    t.window_shown("TEinzelstatistikDialog")
    return finished_runs(t.stderr())[-1]


def print_from_dialog(t):
    """Enter in the statistics dialog, Yes to the question; returns the message shown after."""
    asked = len(messages(t))
    t.key("Return")
    message_on_screen(t, asked + 1)
    assert messages(t)[asked] == "Soll die Statistik gedruckt werden?", messages(t)
    t.key("Return")  # Ja
    wait_for(lambda: len(messages(t)) > asked + 1, timeout=30, what="the message after printing")
    message_on_screen(t, asked + 2)
    return messages(t)[asked + 1]


def check_report_text(text, trials):
    """The page holds the type and date lines, the headings and all 40 figures in their rows;
    the counts agree with the logged trials."""
    assert "Farbe/Wort - Version 1" in text, text
    assert re.search(r"\d\d\.\d\d\.\d{4} - \d\d\.\d\d", text), text
    assert re.search(r"Alle\s+Blau\s+Gelb\s+Grün\s+Rot", text), text
    rows = []
    for caption in ROWS:
        m = [l for l in text.splitlines() if l.strip().startswith(caption + " ") and len(l.split()) == 6]
        assert m, (caption, text)
        rows.append([int(v) for v in m[len([r for r in ROWS[:len(rows)] if r == caption])].split()[1:]])
    assert len(rows) == 8
    correct = [0] * 5
    incorrect = [0] * 5
    for c, g, rt, _ in trials:
        bucket = correct if g == c else incorrect
        bucket[0] += 1
        bucket[c] += 1
    assert rows[0] == correct, (rows[0], correct)
    assert rows[3] == incorrect, (rows[3], incorrect)
    assert rows[7] == [0] * 5


def test_report_printed_on_the_default_printer():
    with PrintServer() as cups:
        env = dict(RUN_LOG, CUPS_SERVER=cups.socket)
        with Tavok(["win"], env=env) as t:
            run = keep_a_run(t, 1)
            assert run["header"]["trials"] == "8"
            shot = t.settled_screenshot(os.path.join(t.tmp, "stat-1.png"), crop=t.window_shown("TEinzelstatistikDialog"))
            after = print_from_dialog(t)
            assert after == "Die Statistik wurde gedruckt.", after
            pdf = cups.wait_for_pdf()
            out = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True).stdout
            check_report_text(out, run["trials"])
            info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
            assert re.search(r"Pages:\s+1\b", info), info
            assert re.search(r"Page size:\s+595(\.\d+)? x 842(\.\d+)? pts", info), info
            assert not os.listdir(t.basis_pfad) or not [f for f in os.listdir(t.basis_pfad) if f.endswith(".pdf")]
            # The confirmation closes; the dialog is still open and Escape closes it.
            close_with(t, "Return", "Hinweis")
            if os.environ.get("TAVOK_UPDATE_DOCS"):
                shutil.copy(shot, os.path.join(DOCS, "statistics-group1.png"))
                subprocess.run(["pdftocairo", "-png", "-r", "60", "-singlefile", pdf,
                                os.path.join(DOCS, "report-printed")], check=True)
            close_figures(t)
            end_dropping_unsaved(t)


def test_a_printer_that_refuses_the_job_says_so():
    with PrintServer() as cups:
        cups.lp("cupsreject", cups.printer, check=True)
        with Tavok(["win"], env=dict(RUN_LOG, CUPS_SERVER=cups.socket)) as t:
            keep_a_run(t, 1)
            asked = len(messages(t))
            t.key("Return")
            message_on_screen(t, asked + 1)
            t.key("Return")  # Ja
            # The print has been tried: the program logs a failed print and says so, as the
            # overall statistics do.
            wait_for(lambda: "tavok.ui: print failed" in t.stderr(), timeout=30, what="the failed print")
            message_on_screen(t, asked + 2)
            assert messages(t)[asked:] == ["Soll die Statistik gedruckt werden?",
                                           "Die Statistik konnte nicht gedruckt werden."], messages(t)
            close_with(t, "Return", "Fehler")
            assert not cups.pdfs()
            assert not [f for f in os.listdir(t.basis_pfad) if f.endswith(".pdf")]
            # The dialog is still open: Escape closes it, a second one ends the program.
            assert t.running()
            close_figures(t)
            end_dropping_unsaved(t)


def test_without_a_printer_the_report_goes_into_basis_pfad():
    with Tavok(["win"], env=dict(RUN_LOG, CUPS_SERVER="/nonexistent/cups.sock")) as t:
        run = keep_a_run(t, 2, wrong=(2, 5))
        shot = t.settled_screenshot(os.path.join(t.tmp, "stat-2.png"), crop=t.window_shown("TEinzelstatistikDialog"))
        after = print_from_dialog(t)
        pdfs = [f for f in os.listdir(t.basis_pfad) if f.endswith(".pdf")]
        assert len(pdfs) == 1, os.listdir(t.basis_pfad)
        path = os.path.join(t.basis_pfad, pdfs[0])
        assert path in after and after.startswith("Es ist kein Drucker eingerichtet."), after
        out = subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True, text=True).stdout
        assert "Zahl/Anzahl - Version 1" in out, out
        assert re.search(r"Alle\s+Eins\s+Zwei\s+Drei\s+Vier", out), out
        close_with(t, "Return", "Hinweis")
        if os.environ.get("TAVOK_UPDATE_DOCS"):
            shutil.copy(shot, os.path.join(DOCS, "statistics-group2.png"))
        close_figures(t)
        end_dropping_unsaved(t)


def test_single_statistics_button_explanation_help_and_f11():
    with Tavok(["win"], env=RUN_LOG) as t:
        t.window("Valdorn")
        wait_for(lambda: "captions:" in t.stderr(), what="main screen shown")
        # The splash stood in the middle of the screen, at the size of its picture, and is gone.
        assert t.window_shown("TIntroForm") == ((1024 - 515) // 2, (768 - 302) // 2, 515, 302)
        assert not t.windows(name="Tavok")
        # No run yet: only the message.
        t.click(*t.button_centre("Einzelstatistikbutton"))
        message_on_screen(t, 1)
        assert messages(t) == ["Der aktuelle Benutzer hat noch keinen Durchgang absolviert."]
        close_with(t, "Return", "Hinweis")
        # The help with its text; F11 names BasisPfad.
        t.click(*t.button_centre("Hilfebutton"))
        help_shot = t.settled_screenshot(os.path.join(t.tmp, "help.png"), crop=t.window_shown("THilfeDialog"))
        t.key("F11")
        message_on_screen(t, 2)
        assert len(messages(t)) == 2 and messages(t)[1] == t.basis_pfad, messages(t)
        close_with(t, "Return", 'Variable "BasisPfad"')
        t.key("space")
        assert t.wait_no_window("Hilfe", 5)
        # A kept run, shown again from the main screen; its explanation.
        run = keep_a_run(t, 1)
        close_figures(t)
        t.click(*t.button_centre("Einzelstatistikbutton"))
        t.window_shown("TEinzelstatistikDialog", after=1)
        t.click_control("TEinzelstatistikDialog", "ErklButton")
        stat_shot = t.settled_screenshot(os.path.join(t.tmp, "stat-info.png"), crop=t.window_shown("TStatInfoDialog"))
        close_with(t, "Escape", "Hilfe")
        close_figures(t)
        if os.environ.get("TAVOK_UPDATE_DOCS"):
            shutil.copy(help_shot, os.path.join(DOCS, "help.png"))
            shutil.copy(stat_shot, os.path.join(DOCS, "statistics-explanation.png"))
        assert run["header"]["trials"] == "8"
        end_dropping_unsaved(t)


if __name__ == "__main__":
    run_tests(globals())
