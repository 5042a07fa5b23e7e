"""A print server of the test's own: cupsd with its own configuration, spool and socket in a
temporary folder, and one PDF printer (cups-pdf) as its default. The program reaches it through
CUPS_SERVER, so the machine's own print setup is neither used nor changed, and tests running side
by side never share a server. Needs root (cups-pdf runs only as root).

    with PrintServer() as cups:
        env = {"CUPS_SERVER": cups.socket}
        ...
        pdf = cups.wait_for_pdf()
"""
import glob
import os
import shutil
import subprocess
import tempfile
import time

PPD = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"


class PrintServer:
    def __init__(self, printer="TavokPDF"):
        self.dir = tempfile.mkdtemp(prefix="tavok-cups-")
        os.chmod(self.dir, 0o755)
        self.socket = os.path.join(self.dir, "cups.sock")
        self.out = os.path.join(self.dir, "out")
        self.printer = printer
        # cups-pdf reads /etc/cups/cups-pdf-<name>.conf for a device cups-pdf:/<name>.
        self.device = f"tavok{os.getpid()}"
        self.pdf_conf = f"/etc/cups/cups-pdf-{self.device}.conf"
        for d in ("etc", "etc/ppd", "spool", "spool/tmp", "cache", "state", "log", "out"):
            os.makedirs(os.path.join(self.dir, d), exist_ok=True)
        os.chmod(self.out, 0o1777)
        shutil.chown(os.path.join(self.dir, "spool"), group="lp")
        os.chmod(os.path.join(self.dir, "spool"), 0o710)
        os.chmod(os.path.join(self.dir, "spool/tmp"), 0o1777)
        with open(os.path.join(self.dir, "etc/cupsd.conf"), "w") as f:
            f.write(f"Listen {self.socket}\nLogLevel warn\nBrowsing No\nWebInterface No\n"
                    "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                    "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                    "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
        with open(os.path.join(self.dir, "etc/cups-files.conf"), "w") as f:
            d = self.dir
            f.write(f"ServerRoot {d}/etc\nRequestRoot {d}/spool\nTempDir {d}/spool/tmp\nStateDir {d}/state\n"
                    f"CacheDir {d}/cache\nAccessLog {d}/log/access_log\nErrorLog {d}/log/error_log\n"
                    f"PageLog {d}/log/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                    "User lp\nGroup lp\nSystemGroup root\nFileDevice No\n")
        with open(self.pdf_conf, "w") as f:
            f.write(f"Out {self.out}\nAnonDirName {self.out}\nUserUMask 0022\nLog {self.dir}/log\n")
        self.proc = subprocess.Popen(["cupsd", "-f", "-c", os.path.join(self.dir, "etc/cupsd.conf"),
                                      "-s", os.path.join(self.dir, "etc/cups-files.conf")],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 15
        while "is running" not in self.lp("lpstat", "-r"):
            if time.monotonic() > deadline or self.proc.poll() is not None:
                self.close()
                raise RuntimeError("private cupsd did not start")
            time.sleep(0.05)
        self.lp("lpadmin", "-p", printer, "-E", "-v", f"cups-pdf:/{self.device}", "-P", PPD,
                "-o", "pdftops-renderer-default=pdftocairo", check=True)
        self.lp("lpadmin", "-d", printer, check=True)

    def lp(self, *cmd, check=False):
        env = dict(os.environ, CUPS_SERVER=self.socket)
        r = subprocess.run(list(cmd), env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=30)
        if check and r.returncode != 0:
            raise RuntimeError(f"{cmd}: {r.stdout.decode(errors='replace')}")
        return r.stdout.decode(errors="replace")

    def pdfs(self):
        return sorted(glob.glob(os.path.join(self.out, "**", "*.pdf"), recursive=True))

    def wait_for_pdf(self, timeout=60):
        """The first PDF the printer wrote, once it is complete (non-empty, queue empty, the same
        size at two polls in a row)."""
        deadline = time.monotonic() + timeout
        last_size = None
        while time.monotonic() < deadline:
            done = [p for p in self.pdfs() if os.path.getsize(p) > 0]
            if done and not self.lp("lpstat", "-o").strip():
                size = os.path.getsize(done[0])
                if size == last_size:
                    return done[0]
                last_size = size
            time.sleep(0.1)
        raise AssertionError("no PDF from the printer; log:\n" + self.log())

    def log(self):
        try:
            with open(os.path.join(self.dir, "log/error_log"), errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def close(self):
        if self.proc and self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        try:
            os.remove(self.pdf_conf)
        except OSError:
            pass
        if not os.environ.get("TAVOK_KEEP"):
            shutil.rmtree(self.dir, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
        return False
