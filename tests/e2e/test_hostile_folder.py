"""The real program under Xvfb with entries another account of the practice put into the data
folder: optionen.cfg as a link to the account's own private file, and as a FIFO. Tavok starts
as always (with the default options), leaves the private file and the FIFO as they are, and
at its end says in one message that the options were not saved, naming the entry; in German
and in English."""
import os
import stat

from harness import Tavok, run_tests, wait_for
from test_figures import messages


def options_entry_at_close(make_entry, english, expected_text):
    with Tavok(["win"], copy_program=english, start=False) as t:
        if english:
            with open(t.data_path("sprache.dat"), "wb") as f:
                f.write(b"english\r\n")
        os.makedirs(t.basis_pfad)
        options = os.path.join(t.basis_pfad, "optionen.cfg")
        check = make_entry(t, options)
        t.start()
        t.main_screen_ready()
        t.key("Escape")
        wait_for(lambda: any(m.startswith(expected_text) for m in messages(t)), what="the message at the end")
        said = next(m for m in messages(t) if m.startswith(expected_text))
        assert options in said, said
        t.window_shown("TMeldungDialog")
        t.key("Return")
        assert t.wait_exit(10) == 0
        check()
        assert len([m for m in messages(t) if m.startswith(expected_text)]) == 1


def link_to_a_private_file(t, options):
    private = os.path.join(t.home, "private.txt")
    with open(private, "wb") as f:
        f.write(b"my own notes, not Tavok's\n")
    os.chmod(private, 0o600)
    os.symlink(private, options)
    before = os.stat(private)

    def check():
        after = os.stat(private)
        with open(private, "rb") as f:
            assert f.read() == b"my own notes, not Tavok's\n"
        assert (after.st_mode, after.st_mtime_ns, after.st_ino) == (before.st_mode, before.st_mtime_ns, before.st_ino)
        assert os.readlink(options) == private
    return check


def fifo(t, options):
    os.mkfifo(options, 0o666)

    def check():
        assert stat.S_ISFIFO(os.lstat(options).st_mode)
    return check


def test_options_file_a_link_to_a_private_file():
    options_entry_at_close(link_to_a_private_file, False, "Die Einstellungen konnten nicht gespeichert werden.")


def test_options_file_a_fifo_in_english():
    options_entry_at_close(fifo, True, "The settings could not be saved.")


if __name__ == "__main__":
    run_tests(globals())
