"""The installation medium: built by the build, installed by Setup_Tavok into a prefix, the
installed Tavok started from there with a fresh HOME, updated in place and removed again."""
import os
import shutil
import struct
import subprocess
from xml.etree import ElementTree

from harness import Tavok, run_tests, wait_for

BUILD_DIR = os.environ["TAVOK_BUILD_DIR"]
MEDIUM = os.path.join(BUILD_DIR, "medium")
APP_ID = "de.valdorn.Tavok"


def build_medium():
    subprocess.run(["cmake", "--build", BUILD_DIR, "--target", "medium"], check=True, stdout=subprocess.DEVNULL)
    for name in ("TavokAutostart", "Setup_Tavok", "tavok/bin/Tavok", "tavok/bin/tavok-stats"):
        assert os.access(os.path.join(MEDIUM, name), os.X_OK), name
    for name in ("tavok/bin/DATA/sprache.dat", "tavok/bin/DATA/1024/haupt.bml", "tavok/bin/libtavok_progress_chart.so",
                 f"tavok/share/applications/{APP_ID}.desktop", f"tavok/share/metainfo/{APP_ID}.metainfo.xml",
                 f"tavok/share/icons/hicolor/48x48/apps/{APP_ID}.png",
                 f"tavok/share/icons/hicolor/scalable/apps/{APP_ID}.svg", "tavok/share/man/man1/tavok-stats.1"):
        assert os.path.isfile(os.path.join(MEDIUM, name)), name
    # Every icon has the size its folder says; the scalable one is an SVG document.
    hicolor = os.path.join(MEDIUM, "tavok", "share", "icons", "hicolor")
    sizes = [d for d in os.listdir(hicolor) if d != "scalable"]
    assert len(sizes) >= 6, sizes
    for folder in sizes:
        with open(os.path.join(hicolor, folder, "apps", f"{APP_ID}.png"), "rb") as f:
            head = f.read(24)
        assert head[:8] == b"\x89PNG\r\n\x1a\n", folder
        width, height = struct.unpack(">II", head[16:24])
        assert folder == f"{width}x{height}" and width == height, (folder, width, height)
    svg = ElementTree.parse(os.path.join(hicolor, "scalable", "apps", f"{APP_ID}.svg")).getroot()
    assert svg.tag == "{http://www.w3.org/2000/svg}svg" and len(svg) > 0


def setup(t, *args):
    """Runs the medium's installer as the user of the temporary HOME, without a display."""
    env = {k: v for k, v in t.env.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    # The menu entry goes below the temporary HOME, for root too (whose default is the system's).
    env["XDG_DATA_HOME"] = os.path.join(t.home, ".local", "share")
    r = subprocess.run([os.path.join(MEDIUM, "Setup_Tavok")] + list(args), env=env, cwd=t.tmp,
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)
    return r.returncode, r.stdout.decode(), r.stderr.decode()


def files_below(folder):
    out = set()
    for root, dirs, files in os.walk(folder):
        for name in dirs + files:
            out.add(os.path.relpath(os.path.join(root, name), folder))
    return out


def test_install_start_update_uninstall():
    build_medium()
    with Tavok(["win"], start=False, env={"QT_LOGGING_RULES": "tavok.startup.info=true"}) as t:
        prefix = os.path.join(t.tmp, "Programme Tavok")  # a blank in the path, as users have them
        menu = os.path.join(t.home, ".local", "share")
        entry = os.path.join(menu, "applications", f"{APP_ID}.desktop")

        rc, out, err = setup(t, "--prefix", prefix)
        assert rc == 0, err
        assert prefix in out, out
        for name in ("bin/Tavok", "bin/tavok-stats", "bin/DATA/sprache.dat", "bin/DATA/640/scheme.bml",
                     "bin/libtavok_progress_chart.so",
                     f"share/applications/{APP_ID}.desktop", "share/man/man1/tavok-stats.1"):
            assert os.path.isfile(os.path.join(prefix, name)), name
        # The menu entry lies where the desktop looks, starts the installed program and passes
        # the validator with its quoted path.
        with open(entry) as f:
            text = f.read()
        assert f'Exec="{prefix}/bin/Tavok"' in text, text
        assert subprocess.run(["desktop-file-validate", entry]).returncode == 0
        assert os.path.isfile(os.path.join(menu, "icons", "hicolor", "256x256", "apps", f"{APP_ID}.png"))
        assert os.path.isfile(os.path.join(menu, "icons", "hicolor", "scalable", "apps", f"{APP_ID}.svg"))

        # The installed program reads its installed DATA: an English language file there
        # gives English captions.
        with open(os.path.join(prefix, "bin", "DATA", "sprache.dat"), "wb") as f:
            f.write(b"english\r\n")
        t.program_dir = os.path.join(prefix, "bin")
        t.binary = os.path.join(prefix, "bin", "Tavok")
        t.start()
        t.window("Valdorn")
        wait_for(lambda: "captions:" in t.stderr(), what="main screen")
        assert "Users, Settings" in t.stderr()
        assert "pictures of class 1024" in t.stderr()
        t.main_screen_ready()
        # The main screen is painted from the pictures.
        wait_for(lambda: t.pixel(512, 384) != (0, 0, 0), timeout=5, what="the main screen painted from the pictures")
        t.key("Escape")
        assert t.wait_exit(5) == 0
        user_file = os.path.join(t.basis_pfad, "anna.dat")
        with open(user_file, "wb") as f:
            f.write(b"user data\r\n")
        basis_before = files_below(t.basis_pfad)

        # Run again: an update in place. A file the earlier version installed and this one
        # no longer has goes; the language chosen in DATA stays.
        stale = os.path.join(prefix, "bin", "DATA", "old.bml")
        open(stale, "wb").close()
        with open(os.path.join(prefix, "share", "tavok", "installed-files"), "a") as f:
            f.write(stale + "\n")
        rc, out, err = setup(t, "--prefix", prefix)
        assert rc == 0, err
        assert not os.path.exists(stale)
        with open(os.path.join(prefix, "bin", "DATA", "sprache.dat"), "rb") as f:
            assert f.read() == b"english\r\n"
        assert os.path.isfile(os.path.join(prefix, "bin", "Tavok"))

        rc, out, err = setup(t, "--uninstall", "--prefix", prefix)
        assert rc == 0, err
        assert not os.path.exists(prefix), files_below(prefix)
        assert not os.path.exists(entry)
        assert not os.path.exists(os.path.join(menu, "icons")), files_below(os.path.join(menu, "icons"))
        assert files_below(t.basis_pfad) == basis_before, "the users' data is untouched"
        with open(user_file, "rb") as f:
            assert f.read() == b"user data\r\n"

        rc, out, err = setup(t, "--uninstall", "--prefix", prefix)
        assert rc != 0 and "not installed" in err, (rc, err)


def test_default_prefix_is_the_users_local_folder():
    build_medium()
    with Tavok(start=False) as t:
        # As root the default is /opt/tavok; the installer then runs as an ordinary user
        # (nobody) who owns the temporary HOME. That user may not enter the folders above the
        # build (a checkout in a private folder), so the installer runs from a copy of the
        # medium inside the test's own folder, as from a medium the user was handed.
        medium = os.path.join(t.tmp, "medium")
        shutil.copytree(MEDIUM, medium, symlinks=True)
        as_user = []
        if os.getuid() == 0:
            for root, dirs, files in os.walk(t.tmp):
                for name in [root] + [os.path.join(root, n) for n in dirs + files]:
                    os.chown(name, 65534, 65534)
            as_user = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]
        env = {k: v for k, v in t.env.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_DATA_HOME")}

        def run(*args):
            r = subprocess.run(as_user + [os.path.join(medium, "Setup_Tavok")] + list(args), env=env, cwd=t.tmp,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)
            return r.returncode, r.stdout.decode(), r.stderr.decode()

        local = os.path.join(t.home, ".local")
        rc, out, err = run()
        assert rc == 0, err
        assert local in out, out
        assert os.access(os.path.join(local, "bin", "Tavok"), os.X_OK)
        with open(os.path.join(local, "share", "applications", f"{APP_ID}.desktop")) as f:
            assert f'Exec="{local}/bin/Tavok"' in f.read()
        rc, out, err = run("--uninstall")
        assert rc == 0, err
        assert not os.path.exists(local), files_below(local)


if __name__ == "__main__":
    run_tests(globals())
