"""Screens smaller than the working area (800 x 600, a 1024 x 600 netbook, a 1280 x 720
projector), full screen: each window of the road shows exactly the 1024 x 768 picture scaled
down to the shown area, black around it. The same road is photographed on a 1024 x 768 screen
(the reference) and on each smaller one, with the keyboard alone: the main screen, the settings
dialog, the instruction screen, the run screen (its middle picture, drawn at random, left out),
the figures of a run whose trials all ran out, the question whether to save it (a message box)
and the user dialog. Each shot, cut to the shown area, stays within a pixel-difference bound of
the reference scaled to that size; a reference scaled by a wrong factor does not. "win" shrinks
the window to fit a smaller screen and keeps it 1:1 on a larger one. With two monitors Tavok
opens on the one that holds the pointer."""
import os
import subprocess

from harness import Display, Tavok, run_tests, wait_for
from keyboard_road import back_on, focus_lines, focused, messages, shown_with_keyboard, tab_to, wait_focus
from run_screen import RUN_LOG, wait_for_event

WORKING = (1024, 768)
SMALL_SCREENS = ((800, 600), (1024, 600), (1280, 720))
# The middle picture of the run screen (drawn at random) in working-area pixels, left out of
# both shots.
MIDDLE_PICTURE = (380, 280, 264, 210)
# Mean absolute difference per channel, 0..1: what scaling and the font's hinting at a smaller
# size leave, well below what a wrong scale gives.
BOUND = 0.03


def magick(*args):
    return subprocess.run(list(args), stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=False)


def mean_difference(a, b):
    """Normalised mean absolute error between two pictures of one size (ImageMagick)."""
    out = magick("compare", "-metric", "MAE", a, b, "null:")
    text = out.stderr.decode()
    return float(text.split("(")[1].split(")")[0])


def blank(path, rect, scale):
    x, y, w, h = (round(v * scale) for v in rect)
    magick("convert", path, "-fill", "black", "-draw", f"rectangle {x},{y},{x + w - 1},{y + h - 1}", path)


def shown_area(screen):
    scale = min(screen[0] / WORKING[0], screen[1] / WORKING[1])
    w, h = round(WORKING[0] * scale), round(WORKING[1] * scale)
    return scale, ((screen[0] - w) // 2, (screen[1] - h) // 2, w, h)


def photograph_road(screen, folder):
    """Drives the road on a full screen of `screen` size; returns {step: png of the shown area}."""
    os.makedirs(folder, exist_ok=True)
    scale, area = shown_area(screen)
    shots = {}

    def shot(step, masked=None):
        path = os.path.join(folder, step + ".png")
        t.settled_screenshot(path, crop=area)
        if masked:
            blank(path, masked, scale)
        shots[step] = path

    with Tavok([], screen=screen + (24,), env=RUN_LOG) as t:
        t.main_screen_ready()
        wait_focus(t, "Tor1")
        shot("main")
        t.key("Return")
        shown_with_keyboard(t, "TParameterDialog")
        shot("settings")
        # Four trials of 500 ms, left to run out: the figures are the same every time.
        for control, value in (("ZeitSpin", "500"), ("Durchspin", "4")):
            tab_to(t, control)
            t.key("ctrl+a")
            t.type(value)
        t.key("Return")
        shown_with_keyboard(t, "TBeschreibungDialog")
        shot("instructions")
        t.key("space")
        wait_for_event(t, "stimulus painted", 1)
        shot("run", MIDDLE_PICTURE)
        shown_with_keyboard(t, "TEinzelstatistikDialog")
        shot("figures")
        t.key("Escape")
        shown_with_keyboard(t, "TMeldungDialog")
        assert "Es ist noch kein Benutzer angemeldet" in messages(t)[-1]
        shot("message")
        t.key("j")
        shown_with_keyboard(t, "TBenutzerDialog")
        wait_for(lambda: focused(t), what="a control with the focus")
        shot("users")
    return shots


def test_small_screens_show_the_working_area_scaled_down():
    tmp = os.environ.get("TMPDIR", "/tmp")
    folder = subprocess.run(["mktemp", "-d", os.path.join(tmp, "tavok-small-XXXXXX")], stdout=subprocess.PIPE,
                            check=True).stdout.decode().strip()
    try:
        reference = photograph_road(WORKING, os.path.join(folder, "1024x768"))
        # Rows: the screen, the scale the reference is shrunk by, whether the shots must match.
        rows = [(screen, shown_area(screen)[0], True) for screen in SMALL_SCREENS]
        rows.append(((800, 600), shown_area((1280, 720))[0], False))  # the projector's scale on 800 x 600
        taken = {}
        failures = []
        for screen, reference_scale, match in rows:
            if screen not in taken:
                taken[screen] = photograph_road(screen, os.path.join(folder, "%dx%d" % screen))
            _, (_, _, w, h) = shown_area(screen)
            for step, path in taken[screen].items():
                expected = os.path.join(folder, "%dx%d-%s-%.4f.png" % (screen + (step, reference_scale)))
                rw, rh = round(WORKING[0] * reference_scale), round(WORKING[1] * reference_scale)
                magick("convert", reference[step], "-resize", f"{rw}x{rh}!", "-background", "black", "-gravity",
                       "center", "-extent", f"{w}x{h}", expected)
                difference = mean_difference(path, expected)
                print(f"  {screen[0]}x{screen[1]} {step:12} reference scale {reference_scale:.4f}: "
                      f"difference {difference:.4f}", flush=True)
                if (difference <= BOUND) != match:
                    failures.append((screen, step, reference_scale, difference))
        assert not failures, failures
    finally:
        if not os.environ.get("TAVOK_KEEP"):
            subprocess.run(["rm", "-rf", folder], check=False)


def test_win_fits_a_smaller_screen_and_stays_1_to_1_on_a_larger_one():
    # "win": an ordinary window at the top-left, shrunk to fit a smaller screen, never enlarged.
    for screen, expected in (((800, 600), (0, 0, 800, 600)), ((1024, 600), (0, 0, 800, 600)),
                             ((1280, 1024), (0, 0, 1024, 768))):
        with Tavok(["win"], screen=screen + (24,)) as t:
            assert t.main_screen_ready() == expected, (screen, t.window_shown("THaupt"))
            # A dialog opened and closed leaves the main screen one window: a native window of
            # its own inside it (its panel) would take the shrunk paints and show a stale picture.
            wait_focus(t, "Tor1")
            tab_to(t, "Hilfebutton")
            t.key("Return")
            shown_with_keyboard(t, "THilfeDialog")
            moves = len(focus_lines(t))
            t.key("Escape")
            back_on(t, "Hilfebutton", moves)
            tree = t.x("xwininfo", "-children", "-id", str(t.window("Valdorn")))
            assert "0 children" in tree, (screen, tree)
            t.key("Escape")
            assert t.wait_exit() == 0


def test_two_x11_monitors_full_screen_on_the_one_holding_the_pointer():
    # One X screen of two monitors side by side (RandR monitors, as Qt reads them), the pointer
    # on the right one, a 1280 x 720 projector: Tavok covers that one, scaled to it, and its
    # dialogs are centred there.
    display = Display(3200, 1080)
    try:
        env = dict(os.environ, DISPLAY=display.name)
        for monitor in (["L", "1920/508x1080/286+0+0", "screen"], ["R", "1280/338x720/190+1920+0", "none"]):
            subprocess.run(["xrandr", "--setmonitor"] + monitor, env=env, check=True, stdout=subprocess.DEVNULL)
        subprocess.run(["xdotool", "mousemove", "2400", "300"], env=env, check=True)
        with Tavok([], display=display) as t:
            assert t.window_shown("Backdrop") == (1920, 0, 1280, 720), t.window_shown("Backdrop")
            main = t.main_screen_ready()
            assert abs(main[0] - (1920 + 170 * 0.9375)) <= 1 and main[1:] == (0, 960, 720), main
            wait_focus(t, "Tor1")
            t.key("Return")
            left, top, width, height = t.window_shown("TParameterDialog")
            assert abs(left + width / 2 - 2560) <= 2 and abs(top + height / 2 - 360) <= 2, (left, top, width, height)
    finally:
        display.close()


if __name__ == "__main__":
    run_tests(globals())
