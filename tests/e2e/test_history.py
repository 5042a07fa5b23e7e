"""A user's history on the real program under Xvfb: without a user the overall statistics only
say so; the overall statistics of a user with 100 runs are printed through a real print server
(CUPS with a PDF printer) and read back with pdftotext, the header on every page; the progress
chart, whose libraries are loaded only when it is first shown, is printed with the file's last
run in its footer."""
import os
import re
import subprocess

from cups import PrintServer
from harness import BIN_DIR, CHART_MODULE, Tavok, run_tests, wait_for
from run_screen import RUN_LOG
from test_figures import close_with, message_on_screen, messages
from test_users import make_user


def pdf_pages(pdf):
    """The number of pages and the first page's size in points as it is seen (turned by its
    rotation)."""
    info = subprocess.run(["pdfinfo", pdf], stdout=subprocess.PIPE, timeout=30).stdout.decode()
    pages = int(re.search(r"Pages:\s+(\d+)", info).group(1))
    size = re.search(r"Page size:\s+([\d.]+) x ([\d.]+)", info)
    width, height = float(size.group(1)), float(size.group(2))
    rot = re.search(r"Page rot:\s+(\d+)", info)
    if rot and int(rot.group(1)) % 180 == 90:
        width, height = height, width
    return pages, (width, height)


def word_box(pdf, start):
    """(width, height) in points of the first word on the page that starts with `start`."""
    out = subprocess.run(["pdftotext", "-bbox", pdf, "-"], stdout=subprocess.PIPE, timeout=30).stdout.decode()
    m = re.search(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">' + re.escape(start), out)
    assert m, out
    x0, y0, x1, y1 = (float(v) for v in m.groups())
    return x1 - x0, y1 - y0


def page_text(pdf, page):
    return subprocess.run(["pdftotext", "-layout", "-f", str(page), "-l", str(page), pdf, "-"],
                          stdout=subprocess.PIPE, timeout=30).stdout.decode()


def answer_message(t, text, title=None, timeout=30):
    """Waits for the message box with that text and confirms it with Enter (Ja / OK); with the
    box's `title`, waits until it is gone as well, so that the next key or click reaches the
    window below."""
    wait_for(lambda: text in messages(t), timeout=timeout, what=text)
    asked = messages(t)
    message_on_screen(t, len(asked) - asked[::-1].index(text))
    if title is None:
        t.key("Return")
    else:
        close_with(t, "Return", title)


def test_without_a_user_the_overall_statistics_say_so():
    with Tavok(["win"], env=RUN_LOG) as t:
        t.main_screen_ready()
        t.click(*t.button_centre("Gesamtstatistikbutton"))
        answer_message(t, "Es ist noch kein Benutzer angemeldet.", "Hinweis")
        assert t.window_count("TGesamtstatistikDialog") == 0
        t.key("Escape")
        assert t.wait_exit(5) == 0
        assert t.window_count("TGesamtstatistikDialog") == 0


def test_list_and_chart_are_printed():
    with PrintServer() as cups:
        with Tavok(["win"], env=dict(RUN_LOG, CUPS_SERVER=cups.socket)) as t:
            t.main_screen_ready()
            user_file = make_user(t, "Praxis", "Anna")
            subprocess.run([os.path.join(BIN_DIR, "generate_user_file"), user_file, "100", "5"], check=True,
                           timeout=30)

            t.click(*t.button_centre("Gesamtstatistikbutton"))
            t.window_shown("TGesamtstatistikDialog")
            t.click_control("TGesamtstatistikDialog", "druckbutton")
            answer_message(t, "Soll die Statistik gedruckt werden?")
            pdf = cups.wait_for_pdf()
            answer_message(t, "Die Statistik wurde gedruckt.", "Hinweis")

            pages, (width, height) = pdf_pages(pdf)
            assert pages == 3 and width < height, (pages, width, height)
            listed = 0
            for page in range(1, pages + 1):
                text = page_text(pdf, page)
                assert "Anna.dat" in text, text
                assert re.search(r"\d\d\.\d\d\.\d{4} - \d\d\.\d\d", text), text
                assert re.search(r"Datum\s+Übungstyp\s+Anzahl\s+Richtig\s+Mittelw\.\s+St\.-Abw\.\s+Falsch\s+Interfer\.",
                                 text), text
                listed += len(re.findall(r"^\s*\d\d\.\d\d\.\d{4}\s+\S", text, re.M))
            assert listed == 100, listed
            assert os.path.isfile(os.path.join(t.basis_pfad, "drucktmp.DBF"))

            # Qt Charts comes with the first chart, not before.
            def chart_libraries():
                return {n.split(".so")[0] for n in t.mapped_libraries() if n.startswith((CHART_MODULE, "libQt6Charts.so"))}
            assert not chart_libraries()
            t.click_control("TGesamtstatistikDialog", "Graphbutton")
            t.window_shown("TFilterDialog")
            assert chart_libraries() == {"libtavok_progress_chart", "libQt6Charts"}, t.mapped_libraries()
            t.click_control("TFilterDialog", "druckbutton")
            answer_message(t, "Soll die Grafik gedruckt werden?")
            wait_for(lambda: len([p for p in cups.pdfs() if os.path.getsize(p) > 0]) >= 2, timeout=60,
                     what="the printed chart")
            chart = [p for p in cups.pdfs() if p != pdf][0]
            wait_for(lambda: not cups.lp("lpstat", "-o").strip(), timeout=60, what="an empty queue")
            answer_message(t, "Die Grafik wurde gedruckt.", "Hinweis")
            pages, _ = pdf_pages(chart)
            assert pages == 1, pages
            last = subprocess.run([os.path.join(BIN_DIR, "tavok-stats"), "list", user_file], stdout=subprocess.PIPE,
                                  timeout=30).stdout.decode().splitlines()[-1].split(";")
            assert f"Anna.dat ({last[1]} - " in page_text(chart, 1), page_text(chart, 1)
            # A landscape page: the print server turns it onto the portrait sheet of the printer,
            # so the footer runs along the sheet's long side.
            width, height = word_box(chart, "Anna.dat")
            assert height > 3 * width, (width, height)

            close_with(t, "Escape", "Graph")
            close_with(t, "Escape", "Statistik")
            t.key("Escape")
            assert t.wait_exit(5) == 0


if __name__ == "__main__":
    run_tests(globals())
