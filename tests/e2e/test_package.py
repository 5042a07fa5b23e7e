"""The Debian package: built from this build, checked by lintian, installed into the real system
with apt-get, started through the command of its menu entry, removed and purged again.

It installs as root into the computer it runs on, so it runs alone (RUN_SERIAL) and purges the
package again whatever happens. Without root, or when a package "tavok" is installed already
(an administrator's own installation, which the test must not replace; or one that a run killed
from outside left behind: `apt purge tavok`), it is skipped."""
import glob
import os
import re
import shlex
import shutil
import subprocess
import sys
import time

from harness import Tavok, run_tests, wait_for

BUILD_DIR = os.environ["TAVOK_BUILD_DIR"]
VERSION = os.environ["TAVOK_VERSION"]
SOURCE_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
PACKAGE_DIR = os.path.join(BUILD_DIR, "package")
APP_ID = "de.valdorn.Tavok"
SKIPPED = 77

APT_ENV = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
# Every step gives up well before the test's own time limit (1200 s), so that the package is
# always purged again: CTest ends a test that overruns without letting it clean up.
APT = ["apt-get", "-o", "DPkg::Lock::Timeout=240", "-y", "-q"]
STEP_TIMEOUT = 300

# What the package puts where: (path, what it must be). "link:X" is a link that leads to X.
INSTALLED = [
    ("/usr/lib/tavok/Tavok", "program"),
    ("/usr/lib/tavok/libtavok_progress_chart.so", "file"),
    ("/usr/bin/tavok", "link:/usr/lib/tavok/Tavok"),
    ("/usr/bin/tavok-stats", "program"),
    ("/usr/lib/tavok/DATA", "link:/usr/share/tavok"),
    ("/usr/lib/tavok/DATA/1024/haupt.bml", "file"),
    ("/usr/lib/tavok/DATA/640/escheme.bml", "file"),
    ("/usr/lib/tavok/DATA/hilfe.rtf", "file"),
    ("/usr/lib/tavok/DATA/sprache.dat", "link:/etc/tavok/sprache.dat"),
    ("/etc/tavok/sprache.dat", "file"),
    (f"/usr/share/applications/{APP_ID}.desktop", "file"),
    (f"/usr/share/metainfo/{APP_ID}.metainfo.xml", "file"),
    (f"/usr/share/icons/hicolor/48x48/apps/{APP_ID}.png", "file"),
    (f"/usr/share/icons/hicolor/scalable/apps/{APP_ID}.svg", "file"),
    ("/usr/share/man/man1/tavok.1.gz", "file"),
    ("/usr/share/man/man1/tavok-stats.1.gz", "file"),
    ("/usr/share/doc/tavok/copyright", "file"),
    ("/usr/share/doc/tavok/changelog.gz", "file"),
    ("/usr/share/doc/tavok/examples/Tavok.conf", "file"),
]


def step(name, started):
    print(f"  {name}: {time.monotonic() - started:.1f}s", flush=True)
    return time.monotonic()


def run(cmd, **kw):
    r = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=STEP_TIMEOUT, **kw)
    return r.returncode, r.stdout.decode(errors="replace"), r.stderr.decode(errors="replace")


def package_state():
    """dpkg's state of the package: "installed", "config-files", or "" when it is unknown."""
    rc, out, _ = run(["dpkg-query", "-W", "-f", "${db:Status-Status}", "tavok"])
    return out.strip() if rc == 0 and out.strip() != "not-installed" else ""


def build_package():
    for old in glob.glob(os.path.join(PACKAGE_DIR, "*.deb")):
        os.remove(old)
    # What the target "package" runs once the build is up to date (the CI has built everything
    # before the tests; the target would only check that a second time).
    rc, out, err = run(["cpack", "--config", os.path.join(BUILD_DIR, "CPackConfig.cmake")], cwd=BUILD_DIR)
    assert rc == 0, out[-3000:] + err[-3000:]
    debs = glob.glob(os.path.join(PACKAGE_DIR, "*.deb"))
    arch = run(["dpkg", "--print-architecture"])[1].strip()
    assert [os.path.basename(d) for d in debs] == [f"tavok_{VERSION}_{arch}.deb"], debs
    return debs[0]


def control_field(deb, name):
    rc, out, err = run(["dpkg-deb", "-f", deb, name])
    assert rc == 0, err
    return out.strip()


def check_control(deb):
    assert control_field(deb, "Package") == "tavok"
    assert control_field(deb, "Version") == VERSION
    # The changelog's newest entry is this version.
    with open(os.path.join(SOURCE_DIR, "packaging", "deb", "changelog")) as f:
        assert re.match(r"tavok \(([^)]+)\)", f.readline()).group(1) == VERSION
    # The libraries come from the binaries (dpkg-shlibdeps ran), the fonts are named.
    depends = [d.strip().split()[0] for d in control_field(deb, "Depends").split(",")]
    for needed in ("libc6", "libqt6widgets6", "libqt6printsupport6", "libqt6charts6", "libsdl2-2.0-0", "libshp2",
                   "libcups2", "fonts-liberation2", "fonts-dejavu-core"):
        assert needed in depends, (needed, depends)
    assert "qt6-wayland" in control_field(deb, "Recommends")
    assert run(["dpkg-deb", "-I", deb, "conffiles"])[1].split() == ["/etc/tavok/sprache.dat"]


def check_lintian(deb):
    """No error; every warning is one the README explains."""
    rc, out, err = run(["lintian", "--fail-on", "error", deb])
    tags = [line.split() for line in out.splitlines() if line[:2] in ("E:", "W:")]
    assert rc == 0 and not [t for t in tags if t[0] == "E:"], out + err
    with open(os.path.join(SOURCE_DIR, "README.md")) as f:
        readme = f.read()
    unexplained = [t[2] for t in tags if t[2] not in readme]
    assert not unexplained, f"lintian warnings the README does not explain: {unexplained}\n{out}"


def package_paths(deb):
    """Every path in the package, folders ending with "/"."""
    rc, out, err = run(["dpkg-deb", "-c", deb])
    assert rc == 0, err
    paths = []
    for line in out.splitlines():
        name = line.split(None, 5)[5].split(" -> ")[0]
        paths.append(name[1:] if name.startswith("./") else name)
    return [p for p in paths if p not in ("/", "")]


def check_installed():
    for path, kind in INSTALLED:
        assert os.path.lexists(path), path
        if kind == "program":
            assert os.path.isfile(path) and os.access(path, os.X_OK), path
        elif kind.startswith("link:"):
            assert os.path.islink(path) and os.path.realpath(path) == kind[5:], (path, os.path.realpath(path))
        else:
            assert os.path.isfile(path), path
    assert shutil.which("tavok") == "/usr/bin/tavok" and shutil.which("tavok-stats") == "/usr/bin/tavok-stats"


def menu_command():
    """The command line of the installed menu entry's Exec key, without field codes."""
    with open(f"/usr/share/applications/{APP_ID}.desktop") as f:
        execs = [line[5:].strip() for line in f if line.startswith("Exec=")]
    assert len(execs) == 1, execs
    return [a for a in shlex.split(execs[0]) if not re.fullmatch(r"%[fFuUdDnNickvm]", a)]


def start_from_menu(captions):
    """Starts the menu entry's command with a fresh HOME on its own display and waits for the
    main screen, painted from the installed pictures, with the captions of the chosen language."""
    command = menu_command()
    with Tavok(command[1:], start=False) as t:
        t.binary = command[0]
        t.start()
        assert t.main_screen_ready() == (0, 0, 1024, 768), "the whole screen"
        wait_for(lambda: "captions:" in t.stderr(), what="main screen captions")
        assert captions in t.stderr(), t.stderr()
        assert "pictures of class 1024" in t.stderr()
        wait_for(lambda: t.pixel(512, 384) != (0, 0, 0), timeout=5, what="the main screen painted")
        t.key("Escape")
        assert t.wait_exit(10) == 0


def check_stats_help():
    rc, out, err = run(["tavok-stats", "--help"])
    assert rc == 0 and out.startswith("usage: tavok-stats"), (rc, out, err)


def left_over(paths, existed_before):
    """The package's paths still there, leaving out folders that were there before it came."""
    return [p for p in paths if os.path.lexists(p.rstrip("/")) and p not in existed_before]


def test_package_builds_installs_starts_and_goes_away():
    started = time.monotonic()
    deb = build_package()
    started = step("package built", started)
    check_control(deb)
    check_lintian(deb)
    started = step("lintian", started)
    paths = package_paths(deb)
    existed_before = {p for p in paths if p.endswith("/") and os.path.isdir(p)}
    assert not [p for p in paths if p.startswith("/etc/xdg")], "the example settings are documentation only"
    try:
        rc, out, err = run(APT + ["install", "./" + os.path.basename(deb)], cwd=PACKAGE_DIR, env=APT_ENV)
        assert rc == 0, out + err
        assert package_state() == "installed"
        started = step("installed", started)
        check_installed()
        start_from_menu("captions: Benutzer, Einstellungen")
        # The language of every account is the configuration file's.
        with open("/etc/tavok/sprache.dat", "wb") as f:
            f.write(b"english\r\n")
        start_from_menu("captions: Users, Settings")
        check_stats_help()
        started = step("started twice", started)

        # Removing keeps only the changed configuration file, as Debian does; purging takes it too.
        rc, out, err = run(APT + ["remove", "tavok"], env=APT_ENV)
        assert rc == 0, out + err
        assert package_state() == "config-files"
        assert left_over(paths, existed_before) == ["/etc/tavok/", "/etc/tavok/sprache.dat"], \
            left_over(paths, existed_before)
        # Only the configuration file is left to purge: dpkg does it as apt would, without apt's
        # reading of every package list (seconds on the CI machine).
        rc, out, err = run(["dpkg", "--purge", "tavok"], env=APT_ENV)
        assert rc == 0, out + err
        assert package_state() == ""
        assert left_over(paths, existed_before) == []
        step("removed and purged", started)
    finally:
        if package_state():
            run(APT + ["purge", "tavok"], env=APT_ENV)
        if package_state():
            run(["dpkg", "--purge", "tavok"], env=APT_ENV)


if __name__ == "__main__":
    if os.getuid() != 0:
        print("SKIP: installing the package needs root")
        sys.exit(SKIPPED)
    if package_state():
        print("SKIP: a package tavok is installed on this computer; the test would replace it")
        sys.exit(SKIPPED)
    run_tests(globals())
