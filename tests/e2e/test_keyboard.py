"""The whole road with the keyboard alone on a real X11 desktop (Xvfb with openbox and a panel),
no mouse click: the main screen's focus ring and its Tab and arrow moves, a run of 4 trials from
Enter on Tor1 to a new user's file, then the overall statistics with Details and Graph, the
help and the options; after every dialog and run the main screen is the active window again
with the focus on the button that opened it, and Escape ends Tavok. At 3840 x 2160 the run
screen's middle picture is drawn for the screen's pixels."""
import ctypes
import ctypes.util
import os
import time

from harness import Desktop, Tavok, run_tests
from keyboard_road import (back_on, details_and_graph, focus_lines, main_screen_keys, open_and_close, run_of_four,
                           save_to_new_user, shown_with_keyboard, stats_list, tab_to)
from run_screen import RUN_LOG, timing_events, wait_for_event
from sharpness import assert_middle_picture_sharp


def grab_region(display_name, region, path):
    """The pixels of `region` (x, y, w, h) of the root window of a 24-bit display, read with one
    XGetImage and written as a PPM file; returns `path`."""
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XGetImage.restype = ctypes.c_void_p
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                              ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class XImage(ctypes.Structure):  # the leading fields of Xlib's XImage
        _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                    ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                    ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                    ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]

    display = x11.XOpenDisplay(display_name.encode())
    x, y, w, h = region
    image = XImage.from_address(x11.XGetImage(display, x11.XDefaultRootWindow(display), x, y, w, h, 0xFFFFFFFF, 2))
    assert image.bits_per_pixel == 32 and image.byte_order == 0, (image.bits_per_pixel, image.byte_order)
    raw = ctypes.string_at(image.data, image.bytes_per_line * h)
    x11.XCloseDisplay(display)
    rgb = bytearray(w * h * 3)
    for row in range(h):
        line = raw[row * image.bytes_per_line:row * image.bytes_per_line + w * 4]
        out = row * w * 3
        rgb[out:out + w * 3:3] = line[2::4]
        rgb[out + 1:out + w * 3:3] = line[1::4]
        rgb[out + 2:out + w * 3:3] = line[0::4]
    with open(path, "wb") as f:
        f.write(b"P6 %d %d 255\n" % (w, h) + bytes(rgb))
    return path


def test_the_road_with_the_keyboard_alone_on_a_desktop():
    with Desktop() as desktop, Tavok([], env=RUN_LOG, display=desktop) as t:
        main_screen_keys(t)
        run_of_four(t, lambda step: None)
        moves = len(focus_lines(t))
        user_file = save_to_new_user(t, "Tom")
        back_on(t, "Tor1", moves)
        assert len(stats_list(os.environ.get("TAVOK_BIN_DIR", "../../build/bin"), user_file)) == 1

        open_and_close(t, "Gesamtstatistikbutton", "TGesamtstatistikDialog", [details_and_graph])
        open_and_close(t, "Hilfebutton", "THilfeDialog")
        open_and_close(t, "Einstellungenbutton", "TOptionenDialog")
        # A dropped run (Escape on the instruction screen) gives Tor2 the keyboard back too.
        tab_to(t, "Tor2")
        before = t.window_count("TBeschreibungDialog")
        t.key("Return")
        shown_with_keyboard(t, "TParameterDialog", after=0)
        t.key("Return")
        shown_with_keyboard(t, "TBeschreibungDialog", after=before)
        moves = len(focus_lines(t))
        t.key("Escape")
        back_on(t, "Tor2", moves)

        t.key("Escape")
        assert t.wait_exit() == 0
        assert os.path.isfile(os.path.join(t.basis_pfad, "optionen.cfg"))


def test_pictures_drawn_for_a_3840_by_2160_screen():
    with Tavok([], env=RUN_LOG, screen=(3840, 2160, 24)) as t:
        t.main_screen_ready()
        assert "drawn for the device pixels" in t.stderr(), t.stderr()
        left, top, width, height = t.window_shown("THaupt")
        scale = height / 768
        t.key("Return")
        t.window_shown("TParameterDialog")
        t.key("Return")
        t.window_shown("TBeschreibungDialog")
        t.key("space")
        # The picture is on the display once it is logged (after the round trip to the server);
        # the part of the screen round it is taken at once (the server's pixels, no encoding:
        # a PNG of the whole 3840 x 2160 screen took more than the picture's 3 s on a busy
        # machine), and must have been taken before those 3 s were over.
        shown = wait_for_event(t, "stimulus painted", 1)
        crop = (left + round(330 * scale), top + round(240 * scale), round(380 * scale), round(300 * scale))
        shot = grab_region(t.display.name, crop, os.path.join(t.tmp, "dense.ppm"))
        taken_ns = time.monotonic_ns()
        ended = [e for kind, e in timing_events(t.stderr())
                 if kind == "phase end" and e["trial"] == 1 and e["phase"] == "Stimulus"]
        assert not ended or ended[0]["mono_ns"] > taken_ns, (ended, taken_ns)
        assert_middle_picture_sharp(shot, shown["picture"], scale, (left - crop[0], top - crop[1]), t.tmp)
        t.key("Escape")


if __name__ == "__main__":
    run_tests(globals())
