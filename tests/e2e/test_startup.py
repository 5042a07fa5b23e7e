"""Start-up of the real program under Xvfb: window, working size, data folder, pictures,
language, loading errors and Escape."""
import os
import re
import subprocess
import time

from harness import Display, Tavok, docs_picture, run_tests, wait_for

LOG = {"QT_LOGGING_RULES": "tavok.startup.info=true"}


def startup_log(t, key):
    lines = [l for l in t.stderr().splitlines() if key in l]
    return lines[-1] if lines else ""


def test_win_shows_the_main_screen_and_escape_ends_at_once():
    with Tavok(["win"], screen=(1280, 1024, 24), env=LOG) as t:
        wid = t.window("Valdorn")
        assert t.geometry(wid) == (0, 0, 1024, 768), t.geometry(wid)
        assert os.path.isdir(t.basis_pfad), "BasisPfad below the temporary HOME"
        wait_for(lambda: "captions:" in t.stderr(), what="first show")
        # The frame and the panel are painted from the loaded pictures: not plain black.
        wait_for(lambda: t.pixel(512, 5) != (0, 0, 0), what="the frame painted")
        assert t.pixel(512, 384) != (0, 0, 0)
        assert "Benutzer, Einstellungen, Einzelstatistik, Gesamtstatistik, Hilfe, Ende" in startup_log(t, "captions:")
        # The faces the design names are drawn in faces of their widths, not in wider ones.
        assert startup_log(t, "faces:").endswith(
            "faces: Arial=Liberation Sans, Tahoma=Liberation Sans, MS Sans Serif=Liberation Sans"), \
            startup_log(t, "faces:")
        start = time.monotonic()
        t.key("Escape")
        assert t.wait_exit(5) == 0
        assert time.monotonic() - start < 3


def test_a_single_x11_screen_read_from_the_x_server_is_read_as_qt_would():
    # (screen, X resources, read straight from the X server): the size and depth read without
    # Qt give the same working area, scale and shown area as Qt's own answer (forced by naming
    # the display, or the platform, on the command line); where a second monitor shares the
    # screen, Qt is asked.
    # A font resolution (Xft.dpi) other than 96 changes nothing: the working area fills the
    # screen (it came out shrunk by the resolution, 960 x 720 on 1920 x 1080 at 144), and in
    # an ordinary window it is shown 1:1.
    cases = [((800, 600, 24), None, True), ((1280, 720, 24), None, True), ((3840, 2160, 24), None, True),
             ((1024, 768, 16), None, True), ((1920, 1080, 24), "Xft.dpi:\t192", True),
             ((1920, 1080, 24), "Xft.dpi: 96", True), ((1920, 1080, 24), "Xft.dpi:\t96\nXft.dpi:\t144", True),
             ((1920, 1080, 24), "long", True), ((2048, 768, 24), "monitors", False)]
    for screen, setting, direct in cases:
        display = Display(*screen)
        try:
            if setting == "monitors":
                for name, geometry in (("left", "1024/270x768/200+0+0"), ("right", "1024/270x768/200+1024+0")):
                    subprocess.run(["xrandr", "-d", display.name, "--setmonitor", name, geometry, "none"], check=True)
            elif setting == "long":
                # Resources longer than one read of the property, the resolution named last.
                lines = "".join(f"Tavok{i}.name:\tvalue{i}\n" for i in range(4000)) + "Xft.dpi:\t144\n"
                subprocess.run(["xrdb", "-display", display.name, "-nocpp", "-load", "-"], input=lines.encode(), check=True)
            elif setting:
                # As given, repeated names and all (xrdb would merge them).
                subprocess.run(["xprop", "-display", display.name, "-root", "-f", "RESOURCE_MANAGER", "8s", "-set",
                                "RESOURCE_MANAGER", setting + "\n"], check=True)
            seen = {}
            for how, extra in (("plain", []), ("named", ["-display", display.name]), ("platform", ["-platform", "xcb"]),
                               ("win", ["win"])):
                with Tavok(extra, display=display, env=LOG) as t:
                    shown = t.main_screen_ready()
                    seen[how] = (startup_log(t, "screens read"), startup_log(t, "working area").split("working area")[-1],
                                 shown)
                    t.key("Escape")
                    assert t.wait_exit(5) == 0, (screen, setting, how)
            expected = "from the X server" if direct else "through Qt"
            assert seen["plain"][0].endswith(expected), (screen, setting, seen)
            assert seen["named"][0].endswith("through Qt"), (screen, setting, seen)
            assert seen["plain"][1:] == seen["named"][1:] == seen["platform"][1:] and seen["plain"][1] != "", \
                (screen, setting, seen)
            # Full screen the working area fills the screen (its monitor) in one direction.
            monitor = (1024, 768) if setting == "monitors" else screen[:2]
            width, height = seen["plain"][2][2:]
            assert (width == monitor[0] and height <= monitor[1]) or (height == monitor[1] and width <= monitor[0]), \
                (screen, setting, seen)
            # An ordinary window on a screen at least as large as the working area: 1:1.
            if monitor[0] >= 1024 and monitor[1] >= 768:
                assert seen["win"][2][2:] == (1024, 768), (screen, setting, seen)
        finally:
            display.close()


def test_debug_800_600_uses_the_middle_picture_class():
    with Tavok(["debug", "800", "600"], env=LOG) as t:
        wid = t.window("Valdorn")
        wait_for(lambda: "captions:" in t.stderr(), what="first show")
        assert t.geometry(wid) == (0, 0, 800, 600), t.geometry(wid)
        assert "pictures of class 800" in startup_log(t, "pictures of class")
        t.key("Escape")
        assert t.wait_exit(5) == 0


def test_debug_size_below_the_smallest_class_still_shows_a_main_screen_escape_ends():
    # (width, height, picture class, shown area): the class follows the size as given, the area
    # shown is never smaller than 640 x 480.
    cases = [("0", "0", 1024, (640, 480)), ("-5", "-5", 1024, (640, 480)), ("100", "100", 640, (640, 480)),
             ("800", "0", 800, (800, 480))]
    for width, height, picture_class, shown in cases:
        with Tavok(["debug", width, height], env=LOG) as t:
            wid = t.window("Valdorn")
            t.main_screen_ready()
            assert t.geometry(wid) == (0, 0) + shown, (width, height, t.geometry(wid))
            assert f"pictures of class {picture_class}" in startup_log(t, "pictures of class"), (width, height)
            assert f"shown {shown[0]} x {shown[1]}" in startup_log(t, "working area"), (width, height)
            t.key("Escape")
            assert t.wait_exit(5) == 0, (width, height)


def test_without_a_sound_device_one_line_and_nothing_of_alsa():
    # ALSA asked for a device that is not there, as on a computer without a sound card.
    no_card = {"SDL_AUDIODRIVER": "alsa", "AUDIODEV": "tavok-no-such-device"}
    with Tavok(["win"], env=dict(LOG, **no_card)) as t:
        t.main_screen_ready()
        t.key("Escape")
        assert t.wait_exit(5) == 0
        lines = t.stderr().splitlines()
        assert not [l for l in lines if l.startswith("ALSA lib")], lines
        sound = [l for l in lines if l.startswith("tavok.sound:")]
        assert len(sound) == 1 and "no sound device" in sound[0], sound
        # Nothing else but the program's own logging reached the terminal.
        assert all(re.match(r"tavok\.\w+: ", l) for l in lines), lines


def test_debug_larger_than_the_screen_is_clamped_with_a_message():
    with Tavok(["debug", "2000", "2000"], screen=(1280, 1024, 24), env=LOG) as t:
        box = t.window("Valdorn")
        x, y, w, h = t.geometry(box)
        assert w < 1280 and h < 1024, "first comes the message box"
        t.screenshot("/tmp/tavok-clamp.png") if os.environ.get("TAVOK_KEEP") else None
        t.key("Return")
        wait_for(lambda: "captions:" in t.stderr(), what="main screen after the message")
        main = wait_for(lambda: [w for w in t.windows(name="Valdorn") if t.geometry(w)[2] == 1280], what="main")[0]
        assert t.geometry(main) == (0, 0, 1280, 1024)
        assert "working area 1280 x 1024" in startup_log(t, "working area")
        t.key("Escape")
        assert t.wait_exit(5) == 0


def test_missing_or_damaged_picture_list_reports_and_ends():
    for damage in ("missing", "damaged"):
        with Tavok(["win"], copy_program=True, start=False) as t:
            path = t.data_path("1024", "scheme.bml")
            if damage == "missing":
                os.remove(path)
            else:
                with open(path, "r+b") as f:
                    f.truncate(os.path.getsize(path) // 2)
            t.start()
            box = t.window("Valdorn")
            assert t.geometry(box)[2] < 1024, f"{damage}: a message box, not the main screen"
            assert t.running()
            t.key("Return")
            rc = t.wait_exit(5)
            assert rc is not None and rc != 0, f"{damage}: the program ends after the message ({rc})"


def test_english_language_file_gives_english_captions():
    with Tavok(["win"], copy_program=True, start=False, env=LOG) as t:
        with open(t.data_path("sprache.dat"), "wb") as f:
            f.write(b"english\r\n")
        t.start()
        t.window("Valdorn")
        wait_for(lambda: "captions:" in t.stderr(), what="first show")
        assert "Users, Settings, Single statistics, Global statistics, Help, Quit" in startup_log(t, "captions:")
        t.key("Escape")
        assert t.wait_exit(5) == 0


def test_full_screen_scales_the_working_area():
    # A 4:3 screen larger than the working area: the whole area is scaled up uniformly.
    with Tavok([], screen=(1280, 960, 24), env=LOG) as t:
        wid = t.window("Valdorn")
        wait_for(lambda: "captions:" in t.stderr(), what="first show")
        assert t.geometry(wid) == (0, 0, 1280, 960), t.geometry(wid)
        assert "scale 1.25" in startup_log(t, "working area")
        t.key("Escape")
        assert t.wait_exit(5) == 0


UI_LINE = re.compile(r"tavok\.ui: (window \S+ -?\d+ -?\d+ \d+ \d+|control \S+ \S+ -?\d+ -?\d+ [01])")


def test_window_map_at_a_scaled_working_area():
    # 1280 x 960 shows the 1024 x 768 working area scaled by 1.25: the map is in screen pixels.
    with Tavok([], screen=(1280, 960, 24)) as t:
        assert t.main_screen_ready() == (0, 0, 1280, 960)
        t.click_control("THaupt", "Einstellungenbutton")
        left, top, width, height = t.window_shown("TOptionenDialog")
        assert t.geometry(t.window("Optionen")) == (left, top, width, height)
        # 438 x 231 centred on the working area, times 1.25.
        assert (left, top, width, height) == (366, 335, 548, 289), (left, top, width, height)
        controls = {r[2]: (int(r[3]), int(r[4]), r[5]) for r in t.ui_lines() if r[0] == "control" and r[1] == "TOptionenDialog"}
        assert {"cancelbutton", "okbutton", "Joycheck"} <= set(controls), controls
        for name, (x, y, visible) in controls.items():
            assert left < x < left + width and top < y < top + height and visible == "1", (name, x, y)
        # Every window and control line has its form.
        lines = [l for l in t.stderr().splitlines() if l.startswith(("tavok.ui: window", "tavok.ui: control"))]
        assert lines and all(UI_LINE.fullmatch(l) for l in lines), [l for l in lines if not UI_LINE.fullmatch(l)]
        # The logged centre hits the control: "Abbrechen" closes the dialog.
        t.click_control("TOptionenDialog", "okbutton")
        assert t.wait_no_window("Optionen")
        t.key("Escape")
        assert t.wait_exit(5) == 0


def test_screenshots_for_the_readme():
    if not os.environ.get("TAVOK_SCREENSHOTS"):
        return
    for lang, name in ((b"deutsch\r\n", "main-screen-de.png"), (b"english\r\n", "main-screen-en.png")):
        with Tavok(["win"], copy_program=True, start=False, env=LOG) as t:
            with open(t.data_path("sprache.dat"), "wb") as f:
                f.write(lang)
            t.start()
            t.window("Valdorn")
            wait_for(lambda: "captions:" in t.stderr(), what="first show")
            wait_for(lambda: t.pixel(512, 384) != (0, 0, 0), what="the main screen painted")
            t.screenshot(docs_picture(t, name), crop=(0, 0, 1024, 768))
            t.key("Escape")
            t.wait_exit(5)


if __name__ == "__main__":
    run_tests(globals())
