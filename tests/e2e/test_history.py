"""A user's history on the real program under Xvfb: without a user the overall statistics only
say so."""
import time

from harness import Tavok, run_tests, wait_for
from run_screen import RUN_LOG
from test_figures import messages

ENV = dict(RUN_LOG, QT_LOGGING_RULES=RUN_LOG["QT_LOGGING_RULES"] + ";tavok.ui.info=true")


def main_screen(t):
    t.window("Valdorn")
    wait_for(lambda: "captions:" in t.stderr(), what="main screen shown")


def answer_message(t, text, timeout=30):
    """Waits for the message box with that text and confirms it with Enter (Ja / OK)."""
    wait_for(lambda: text in messages(t), timeout=timeout, what=text)
    time.sleep(0.3)
    t.key("Return")


def test_without_a_user_the_overall_statistics_say_so():
    with Tavok(["win"], env=ENV) as t:
        main_screen(t)
        t.click(*t.button_centre("Gesamtstatistikbutton"))
        answer_message(t, "Es ist noch kein Benutzer angemeldet.")
        time.sleep(0.3)
        assert t.window_count("TGesamtstatistikDialog") == 0
        t.key("Escape")
        assert t.wait_exit(5) == 0


if __name__ == "__main__":
    run_tests(globals())
