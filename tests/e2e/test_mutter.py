"""Tavok as a native Wayland client of GNOME's compositor (headless mutter), driven with the
keyboard alone through mutter's remote-desktop keys: the main screen with Tor1 focused, Enter
opens the settings dialog with the keyboard, a run of 4 trials answered with arrow keys to its
end, the figures, the save question answered yes, a new user made in the user dialog (the name
typed), the run in that user's file as tavok-stats reads it, and Escape ends Tavok."""

from harness import run_tests
from keyboard_road import back_on, focus_lines, run_of_four, save_to_new_user, stats_list, wait_focus
from mutter import MutterTavok


def test_the_road_with_mutters_keys():
    with MutterTavok() as t:
        t.window_shown("THaupt")
        assert "window system Wayland" in t.stderr()
        wait_focus(t, "Tor1")
        run = run_of_four(t, lambda step: None)
        assert len(run["trials"]) == 4
        moves = len(focus_lines(t))
        user_file = save_to_new_user(t, "Mira")
        back_on(t, "Tor1", moves)
        t.key("Escape")
        assert t.wait_exit() == 0
        lines = stats_list(t.program_dir, user_file)
        assert len(lines) == 1 and lines[0][3] == "4", lines


if __name__ == "__main__":
    run_tests(globals())
