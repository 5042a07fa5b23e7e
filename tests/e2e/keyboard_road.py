"""The road through Tavok with the keyboard alone, for any driver that sends real key presses
(xdotool on X11, wtype on Wayland) and reads the program's tavok.ui log: where the keyboard
focus is (`focus <window> <control>` lines), which windows were shown, the message box texts."""
import os
import subprocess
import time

from harness import wait_for
from run_screen import finished_runs, wait_for_event

MAIN_ORDER = ["Benutzerbutton", "Einstellungenbutton", "Einzelstatistikbutton", "Gesamtstatistikbutton",
              "Hilfebutton", "Tor1", "Tor2", "Exitbutton"]


def focus_lines(t):
    """[(window, control)] of every focus move logged so far."""
    return [(r[1], r[2]) for r in t.ui_lines() if len(r) == 3 and r[0] == "focus"]


def focused_window(t):
    lines = focus_lines(t)
    return lines[-1][0] if lines else None


def shown_with_keyboard(t, name, after=0, settle=0.25):
    """Waits until window `name` has been shown (more than `after` times) and holds the
    keyboard, and still holds it a moment later (a window closing beneath may take it back
    for a moment before the new one asks again)."""
    t.window_shown(name, after=after)
    for _ in range(20):
        wait_for(lambda: focused_window(t) == name, timeout=10, what=f"the keyboard on {name} (now {focus_lines(t)[-1:]})")
        time.sleep(settle)
        if focused_window(t) == name:
            return
    raise AssertionError(f"{name} does not keep the keyboard: {focus_lines(t)[-6:]}")


def focused(t):
    lines = focus_lines(t)
    return lines[-1][1] if lines else None


def wait_focus(t, control, after=0, timeout=10):
    """Waits until the focus has moved to `control` in a move later than the first `after`."""
    def find():
        lines = focus_lines(t)[after:]
        return any(c == control for _, c in lines) and focused(t) == control
    wait_for(find, timeout, what=f"focus on {control} (now {focused(t)})")


def press_and_follow(t, key):
    """Presses `key` and returns the control that has the focus after it."""
    before = len(focus_lines(t))
    t.key(key)
    wait_for(lambda: len(focus_lines(t)) > before, timeout=10, what=f"a focus move after {key}")
    # Until no more moves come in (one logged late from an earlier key must not count for this one).
    count = len(focus_lines(t))
    while True:
        time.sleep(0.15)
        now = len(focus_lines(t))
        if now == count:
            return focused(t)
        count = now


def tab_to(t, control, key="Tab", limit=15):
    """Presses Tab (or `key`) until `control` has the focus."""
    for _ in range(limit):
        if focused(t) == control:
            return
        press_and_follow(t, key)
    assert focused(t) == control, (control, focus_lines(t)[-limit:])


def messages(t):
    return [line[len("tavok.ui: message "):] for line in t.stderr().splitlines()
            if line.startswith("tavok.ui: message ")]


def main_screen_keys(t):
    """On a freshly shown main screen: Tor1 holds the focus; Tab goes round in reading order,
    Shift+Tab back; the arrows go to the neighbour; ends on Tor1."""
    t.window_shown("THaupt")
    wait_focus(t, "Tor1")
    ring = [press_and_follow(t, "Tab") for _ in range(len(MAIN_ORDER))]
    start = MAIN_ORDER.index("Tor1")
    assert ring == MAIN_ORDER[start + 1:] + MAIN_ORDER[:start + 1], ring
    assert press_and_follow(t, "shift+Tab") == "Hilfebutton"
    assert press_and_follow(t, "shift+Tab") == "Gesamtstatistikbutton"
    assert press_and_follow(t, "Down") == "Tor2"
    assert press_and_follow(t, "Left") == "Tor1"
    assert press_and_follow(t, "Down") == "Exitbutton"
    assert press_and_follow(t, "Up") == "Tor1"


def run_of_four(t, answer):
    """From the main screen with Tor1 focused: Enter opens the settings dialog; 4 trials typed
    into the count edit reached with Tab; Enter starts; the instruction screen; Space starts
    the run, answered with arrow keys. `answer(step)` is called with "settings" once the
    settings dialog holds the keyboard, "instructions" once the instruction screen does, and
    k before trial k's key. Returns the finished run as logged."""
    settings_before = t.window_count("TParameterDialog")
    instructions_before = t.window_count("TBeschreibungDialog")
    figures_before = t.window_count("TEinzelstatistikDialog")
    runs_before = len(finished_runs(t.stderr()))
    pictures_before = t.stderr().count("stimulus painted")
    assert focused(t) == "Tor1"
    t.key("Return")
    shown_with_keyboard(t, "TParameterDialog", after=settings_before)
    answer("settings")
    tab_to(t, "Durchspin")
    t.key("ctrl+a")
    t.type("4")
    t.key("Return")
    shown_with_keyboard(t, "TBeschreibungDialog", after=instructions_before)
    answer("instructions")
    t.key("space")
    for k in range(1, 5):
        wait_for_event(t, "stimulus painted", pictures_before + k)
        answer(k)
        t.key(("Up", "Left", "Right", "Down")[k % 4])
    wait_for(lambda: len(finished_runs(t.stderr())) > runs_before, timeout=15, what="the finished run")
    shown_with_keyboard(t, "TEinzelstatistikDialog", after=figures_before)
    run = finished_runs(t.stderr())[-1]
    assert len(run["trials"]) == 4, run
    return run


def save_to_new_user(t, name):
    """After a run's figures with no user open: Escape closes the figures (Enter would offer to
    print them), Enter answers the save question with yes, and in the user dialog Tab and Space make a new user, Tab and Enter
    open it, Enter closes the notice. Returns the user file's path."""
    boxes_before = t.window_count("TMeldungDialog")
    users_before = t.window_count("TBenutzerDialog")
    t.key("Escape")
    shown_with_keyboard(t, "TMeldungDialog", after=boxes_before)
    assert "Es ist noch kein Benutzer angemeldet" in messages(t)[-1], messages(t)[-1:]
    t.key("Return")
    shown_with_keyboard(t, "TBenutzerDialog", after=users_before)
    tab_to(t, "NeuUserButton")
    entries_before = t.window_count("TTextEingabeDialog")
    t.key("space")
    shown_with_keyboard(t, "TTextEingabeDialog", after=entries_before)
    wait_focus(t, "NameEdit")
    t.type(name)
    t.key("Return")
    user_file = os.path.join(t.basis_pfad, name + ".dat")
    wait_for(lambda: os.path.isfile(user_file), what=f"user file {name}.dat")
    wait_focus(t, "NeuUserButton")
    tab_to(t, "okbutton")
    boxes_before = t.window_count("TMeldungDialog")
    t.key("Return")
    shown_with_keyboard(t, "TMeldungDialog", after=boxes_before)
    t.key("Return")
    wait_for(lambda: os.path.getsize(user_file) > 0, what="the run appended to the user's file")
    return user_file


def back_on(t, control, after):
    """The main screen is active again with the focus on `control` (a focus move after the
    first `after` ones)."""
    wait_focus(t, control, after=after)


def stats_list(program_dir, path, run_as=()):
    out = subprocess.run(list(run_as) + [os.path.join(program_dir, "tavok-stats"), "list", path],
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=30)
    assert out.returncode == 0, out.stderr
    return [line.split(";") for line in out.stdout.decode("utf-8").splitlines()]


def open_and_close(t, control, dialog, inside=(), close="Escape"):
    """From the main screen: the focus to `control`, Enter opens `dialog`, `inside(t)` works in
    it, `close` closes it; the main screen has the keyboard back on `control`."""
    tab_to(t, control)
    before = t.window_count(dialog)
    t.key("Return")
    shown_with_keyboard(t, dialog, after=before)
    for step in inside:
        step(t)
    moves = len(focus_lines(t))
    t.key(close)
    back_on(t, control, moves)


def details_and_graph(t):
    # The list holds the run; Tab leads to Details, Space opens the run's figures.
    assert focused(t) == "StatistikListBox", focus_lines(t)[-3:]
    t.key("Down")
    for button, dialog in (("DetailButton", "TEinzelstatistikDialog"), ("Graphbutton", "TFilterDialog")):
        tab_to(t, button)
        before = t.window_count(dialog)
        t.key("space")
        shown_with_keyboard(t, dialog, after=before)
        t.key("Escape")
        shown_with_keyboard(t, "TGesamtstatistikDialog", after=0)
