"""The keyboard's focus ring on Wayland: Tavok under a headless sway, driven by a virtual
keyboard. The options dialog opens with no button focused (no ring on OK); Tab moves the focus to
OK and a screenshot of the output shows the white ring round it; a second Tab goes to
Abbrechen (the ring goes round), and Escape closes the dialog."""
import os
import subprocess

from harness import run_tests, wait_for
from keyboard_road import focus_lines, focused, press_and_follow, shown_with_keyboard, wait_focus
from wayland import WaylandTavok

# The picture buttons of the dialogs: 138 x 34 pixels at scale 1.
BUTTON = (138, 34)


def content_rect(t, title):
    """(x, y) of the client area of the floating window `title` on the output."""
    def walk(node):
        if node.get("app_id") == "Tavok" and node.get("name") == title:
            return node
        for child in node.get("nodes", []) + node.get("floating_nodes", []):
            found = walk(child)
            if found:
                return found
        return None
    node = wait_for(lambda: walk(t.tree()), what=f"window {title}")
    return node["rect"]["x"] + node["window_rect"]["x"], node["rect"]["y"] + node["window_rect"]["y"]


def control_offset(t, window, name):
    """The centre of control `name` from the top-left corner of `window`, as its map logged it."""
    rows = t.ui_lines()
    frame = [r for r in rows if len(r) == 6 and r[0] == "window" and r[1] == window][-1]
    control = [r for r in rows if len(r) == 6 and r[0] == "control" and r[1] == window and r[2] == name][-1]
    return int(control[3]) - int(frame[2]), int(control[4]) - int(frame[3])


def white_pixels(shot, left, top):
    """Pure white pixels of the button-sized area at (left, top): the ring's middle line is
    white, a button's face and caption are not."""
    out = subprocess.run(["convert", shot, "-crop", f"{BUTTON[0]}x{BUTTON[1]}+{left}+{top}", "+repage",
                          "-fill", "black", "+opaque", "white", "-format", "%[fx:round(mean*w*h)]", "info:"],
                         stdout=subprocess.PIPE, check=True)
    return int(out.stdout.decode())


def test_focus_ring_of_a_dialog_button():
    with WaylandTavok(output="1024x768") as t:
        t.window_shown("THaupt")
        wait_focus(t, "Tor1")
        # Up from Tor1 to Einzelstatistik, left to Einstellungen, Enter opens the options.
        assert press_and_follow(t, "Up") == "Einzelstatistikbutton"
        assert press_and_follow(t, "Left") == "Einstellungenbutton"
        t.key("Return")
        shown_with_keyboard(t, "TOptionenDialog")
        origin = content_rect(t, "Optionen")

        def button_area(name):
            cx, cy = control_offset(t, "TOptionenDialog", name)
            return origin[0] + cx - BUTTON[0] // 2, origin[1] + cy - BUTTON[1] // 2

        def ring_pixels(name, shot_name):
            shot = t.screenshot(os.path.join(t.tmp, shot_name))
            return white_pixels(shot, *button_area(name))

        assert ring_pixels("cancelbutton", "before.png") == 0
        assert press_and_follow(t, "Tab") == "cancelbutton", focus_lines(t)[-3:]
        # The ring: a line round the whole button.
        assert ring_pixels("cancelbutton", "ok.png") > BUTTON[0] + BUTTON[1]
        assert press_and_follow(t, "Tab") == "okbutton"
        shot = t.screenshot(os.path.join(t.tmp, "cancel.png"))
        assert white_pixels(shot, *button_area("okbutton")) > BUTTON[0] + BUTTON[1]
        assert white_pixels(shot, *button_area("cancelbutton")) == 0
        moves = len(focus_lines(t))
        t.key("Escape")
        wait_focus(t, "Einstellungenbutton", after=moves)
        assert focused(t) == "Einstellungenbutton"
        t.key("Escape")
        assert t.wait_exit() == 0


if __name__ == "__main__":
    run_tests(globals())
