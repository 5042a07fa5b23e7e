"""Helpers for driving exercise runs of the real program: where the main screen's group
buttons are, how a run is opened through the settings dialog and the instruction screen,
and what the run screen logs on tavok.timing / tavok.run."""
import os
import re
import time

from harness import wait_for

RUN_LOG = {"QT_LOGGING_RULES": "tavok.timing.debug=true;tavok.run.debug=true;tavok.startup.info=true"}


def group_button_centre(t, group):
    """Screen position of the middle of Tor1 (group 1) or Tor2 (group 2) on the main screen."""
    return t.button_centre("Tor1" if group == 1 else "Tor2")


def open_run(t, group):
    """Tor1 (group 1) or Tor2 (group 2), Start in the settings dialog with what it holds, and
    Space on the instruction screen: the run screen opens."""
    settings_before = t.window_count("TParameterDialog")
    instructions_before = t.window_count("TBeschreibungDialog")
    t.click(*group_button_centre(t, group))
    t.window_shown("TParameterDialog", after=settings_before)
    t.key("Return")
    t.window_shown("TBeschreibungDialog", after=instructions_before)
    t.key("space")


class AfterRun:
    """What follows a finished run when no user is open: the run's figures, then the question
    whether to choose a user. Made before the run opens (it counts the windows shown so far);
    close() closes the figures with their close button, answers the question No and waits
    until the main screen is back."""

    def __init__(self, t):
        self.t = t
        self.figures = t.window_count("TEinzelstatistikDialog")
        self.boxes = t.window_count("TMeldungDialog")
        self.maps = t.window_count("THaupt")

    def close(self):
        self.t.window_shown("TEinzelstatistikDialog", after=self.figures)
        self.t.click_control("TEinzelstatistikDialog", "cancelbutton")
        self.t.window_shown("TMeldungDialog", after=self.boxes)
        self.t.key("n")
        back_on_main_screen(self.t, self.maps)


def messages(t):
    """Texts of the message boxes asked so far."""
    return [" ".join(r[1:]) for r in t.ui_lines() if r and r[0] == "message"]


def message_on_screen(t, number):
    """Waits until message box `number` (counted from 1 over the program's life) is asked and on
    the screen, so that a key reaches it."""
    wait_for(lambda: len(messages(t)) >= number, what=f"message {number}")
    t.window_shown("TMeldungDialog", after=number - 1)


def answer_next(t, key, expected, asked):
    """Waits for message box number asked + 1 (counted over the program's life), checks that
    `expected` is in its text and answers it with `key` (Return or "j" yes, Escape or "n" no).
    Returns asked + 1, the count to give for the message that follows."""
    message_on_screen(t, asked + 1)
    text = messages(t)[asked]
    assert expected in text, (expected, text)
    t.key(key)
    return asked + 1


def end_dropping_unsaved(t, runs=1):
    """Escape on the main screen while `runs` runs are unsaved: Tavok asks about each (No, it is
    not saved; Yes, it is dropped and Tavok ends) and ends."""
    asked = len(messages(t))
    t.key("Escape")
    for _ in range(runs):
        asked = answer_next(t, "n", "Der Durchgang vom", asked)
        asked = answer_next(t, "Return", "verworfen und Tavok beendet werden?", asked)
    assert t.wait_exit(10) == 0


def shown_texts(t, window, control):
    """Every text the window logged for the control, in order; lines split at carriage returns."""
    prefix = f"tavok.ui: text {window} {control} "
    return [line[len(prefix):].split("\\r") for line in t.stderr().splitlines() if line.startswith(prefix)]


TIMING = re.compile(r"(stimulus painted|answer received|phase end) (.*)")


def timing_events(stderr):
    """[(kind, {field: int})] of the tavok.timing lines, in order."""
    events = []
    for line in stderr.splitlines():
        m = TIMING.search(line)
        if not m:
            continue
        fields = {}
        for part in m.group(2).split():
            key, _, value = part.partition("=")
            fields[key] = int(value) if re.fullmatch(r"-?\d+", value) else value
        events.append((m.group(1), fields))
    return events


def finished_runs(stderr):
    """Every finished run logged on tavok.run: {"header": {...}, "trials": [(correct, given, rt, other)]}."""
    runs = []
    for line in stderr.splitlines():
        if "run finished " in line:
            header = dict(p.split("=", 1) for p in line.split("run finished ", 1)[1].split() if "=" in p)
            runs.append({"header": header, "trials": []})
        m = re.search(r"trial (\d+) correct=(\d+) given=(\d+) rt_ms=(\d+) other=(\d+)", line)
        if m and runs:
            runs[-1]["trials"].append(tuple(int(v) for v in m.groups()[1:]))
    return runs


def answer_after(t, shown, key, delay_ms):
    """Presses `key` `delay_ms` after the picture `shown` was logged on the screen (Qt's
    monotonic clock is Python's), as a participant answering after that reaction time."""
    due = shown["mono_ns"] + delay_ms * 1_000_000
    while time.monotonic_ns() < due:
        time.sleep(0.005)
    t.key(key)


def back_on_main_screen(t, maps_before):
    """Waits until the main screen has logged its map again after a run (more than
    `maps_before` maps in all)."""
    t.window_shown("THaupt", after=maps_before)


def wait_for_event(t, kind, count, timeout=15):
    """Waits until the timing log holds `count` events of `kind`; returns the last one."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = [e for e in timing_events(t.stderr()) if e[0] == kind]
        if len(found) >= count:
            return found[count - 1][1]
        if not t.running():
            raise AssertionError(f"Tavok ended while waiting for {kind} #{count}\n" + t.stderr())
        time.sleep(0.01)
    raise AssertionError(f"no {kind} #{count} within {timeout}s\n" + t.stderr()[-3000:])
