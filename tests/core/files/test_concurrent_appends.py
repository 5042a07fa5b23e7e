"""Several workstations on one user file, played by several processes of a helper that uses the
program's own append, read and print-table code (statsfile_worker):

- four writers append 250 runs each at once while a fifth process reads the file over and over:
  the file then holds exactly the 1,000 runs, each whole and equal to what its writer appended,
  read back by the program's reader and by `tavok-stats csv`; the reader never met a data error;
- the same with one writer killed while it holds the file's lock: the others take the lock over
  and finish, and every run whose append had returned is in the file, whole;
- a writer appending in a loop is killed at 100 random moments: after each kill the file reads
  back as every run whose append had returned, plus at most the one in flight, never a broken one;
- two processes write and print the print table of two different users at once, each 200 times:
  each always prints its own user's table.
Nothing here waits for a time to pass before it checks: the checks follow the processes' ends."""
import csv
import io
import os
import random
import signal
import subprocess
import sys
import tempfile
import threading

WORKER = os.environ["STATSFILE_WORKER"]
STATS = os.path.join(os.environ["TAVOK_BIN_DIR"], "tavok-stats")


class Writer:
    """One appending process; keeps the numbers of the runs whose append returned."""

    def __init__(self, path, writer, count, big=False):
        args = [WORKER, "append", path, str(writer), str(count)] + (["big"] if big else [])
        self.writer = writer
        self.big = big
        self.proc = subprocess.Popen(args, stdout=subprocess.PIPE, text=True)
        self.confirmed = []
        self.busy = 0
        self.failures = []
        self.first_ok = threading.Event()
        self.thread = threading.Thread(target=self._collect, daemon=True)
        self.thread.start()

    def _collect(self):
        for line in self.proc.stdout:
            words = line.split()
            if words[0] == "ok":
                self.confirmed.append(int(words[2]))
                self.first_ok.set()
            elif words[0] == "busy":
                self.busy += 1
            else:
                self.failures.append(line.strip())

    def finish(self):
        code = self.proc.wait()
        self.thread.join()
        return code

    def kill(self):
        self.proc.send_signal(signal.SIGKILL)


def dump(path):
    """(writer, number, whole, trials, reaction time sum) of each block in file order, and the
    closing counts."""
    out = subprocess.run([WORKER, "dump", path], stdout=subprocess.PIPE, text=True, check=True).stdout.splitlines()
    blocks = []
    for line in out[:-1]:
        words = line.split()
        assert words[0] != "stray", out
        blocks.append((int(words[0]), int(words[1]), words[2] == "ok", int(words[3]), int(words[4])))
    last = out[-1].split()
    return blocks, {"blocks": int(last[1]), "dataerror": int(last[3]), "unfinished": int(last[5])}


def csv_runs(path):
    """Run number -> (trial rows, reaction time sum) from `tavok-stats csv`."""
    out = subprocess.run([STATS, "csv", path], stdout=subprocess.PIPE, check=True).stdout.decode("utf-8")
    rows = list(csv.reader(io.StringIO(out)))
    rows = rows[1:]  # user, run number, ..., reaction time (13th column), ...
    runs = {}
    for row in rows:
        n = int(row[1])
        count, total = runs.get(n, (0, 0))
        runs[n] = (count + 1, total + int(row[12]))
    return runs


def start_reader(path, stop):
    return subprocess.Popen([WORKER, "read", path, stop], stdout=subprocess.PIPE, text=True)


def stop_reader(reader, stop):
    open(stop, "w").close()
    out, _ = reader.communicate()
    return reader.returncode, out


def check_blocks_against_csv(path, blocks):
    runs = csv_runs(path)
    for n, (_, _, _, trials, total) in enumerate(blocks, start=1):
        assert runs.get(n, (0, 0)) == (trials, total), (n, runs.get(n), trials, total)
    assert set(runs) <= set(range(1, len(blocks) + 1))


def test_four_writers_and_a_reader():
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "Anna.dat")
        open(path, "wb").close()
        stop = os.path.join(tmp, "stop")
        reader = start_reader(path, stop)
        writers = [Writer(path, w, 250) for w in range(4)]
        codes = [w.finish() for w in writers]
        code, out = stop_reader(reader, stop)
        assert codes == [0, 0, 0, 0], [w.failures for w in writers]
        assert code == 0 and "error" not in out, out
        blocks, counts = dump(path)
        assert counts == {"blocks": 1000, "dataerror": 0, "unfinished": 0}, counts
        assert all(whole for _, _, whole, _, _ in blocks)
        assert sorted((w, n) for w, n, _, _, _ in blocks) == [(w, n) for w in range(4) for n in range(250)]
        # Each writer's runs stand in the order it appended them.
        for w in range(4):
            assert [n for ww, n, _, _, _ in blocks if ww == w] == list(range(250))
        check_blocks_against_csv(path, blocks)
        print(f"reader: {out.strip().splitlines()[-1]}; busy answers: {[w.busy for w in writers]}")


def lock_holder(path):
    """The process id written in the user file's lock, or None."""
    try:
        with open(path + ".lock") as f:
            return int(f.readline())
    except (OSError, ValueError):
        return None


def test_a_writer_killed_while_it_holds_the_lock():
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "Anna.dat")
        open(path, "wb").close()
        stop = os.path.join(tmp, "stop")
        reader = start_reader(path, stop)
        others = [Writer(path, w, 250) for w in (1, 2, 3)]
        killed = []
        # Writer 0's processes are killed until one dies holding the lock; each new one writes
        # under a new number, so a run that was in flight is never written twice.
        for attempt in range(200):
            victim = Writer(path, 100 + attempt, 1000, big=True)
            victim.first_ok.wait()
            while victim.proc.poll() is None and lock_holder(path) != victim.proc.pid:
                pass
            victim.kill()
            # Until it is reaped, the dead writer still counts as running: the lock is its own.
            held = lock_holder(path) == victim.proc.pid
            victim.finish()
            killed.append(victim)
            if held:
                break
        assert held, "no writer could be killed while holding the lock"
        codes = [w.finish() for w in others]
        code, out = stop_reader(reader, stop)
        assert codes == [0, 0, 0], [w.failures for w in others]
        assert code == 0 and "error" not in out, out
        blocks, counts = dump(path)
        assert counts["dataerror"] == 0 and counts["unfinished"] == 0, counts
        assert all(whole for _, _, whole, _, _ in blocks)
        present = [(w, n) for w, n, _, _, _ in blocks]
        assert len(set(present)) == len(present)
        for w in others:
            assert [n for ww, n in present if ww == w.writer] == list(range(250))
        for v in killed:
            mine = [n for ww, n in present if ww == v.writer]
            # Every run whose append returned, and at most the one in flight.
            assert mine[:len(v.confirmed)] == v.confirmed, (v.writer, mine, v.confirmed)
            assert mine[len(v.confirmed):] in ([], [len(v.confirmed)]), (v.writer, mine, v.confirmed)
        check_blocks_against_csv(path, blocks)
        print(f"killed {len(killed)} writer(s), the last while holding the lock; reader: "
              f"{out.strip().splitlines()[-1]}; busy answers: {[w.busy for w in others]}")


def test_killed_at_100_random_moments():
    rnd = random.Random(int(os.environ.get("TAVOK_KILL_SEED", "20")))
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "Anna.dat")
        open(path, "wb").close()
        expected = []  # (writer, number) of every run that must be in the file, in order
        cut_off = 0
        for k in range(100):
            writer = Writer(path, k, 100000, big=rnd.random() < 0.7)
            # A random moment: after a random number of the writer's own appends returned, and a
            # random spin within the next one.
            wanted = rnd.randrange(0, 4)
            while writer.proc.poll() is None and len(writer.confirmed) < wanted:
                pass
            for _ in range(rnd.randrange(0, 200000)):
                pass
            writer.kill()
            writer.finish()
            blocks, counts = dump(path)
            assert counts["dataerror"] == 0, (k, counts)
            assert all(whole for _, _, whole, _, _ in blocks), (k, blocks[-3:])
            present = [(w, n) for w, n, _, _, _ in blocks]
            mine = [(w, n) for w, n in expected + [(k, n) for n in writer.confirmed]]
            assert present in (mine, mine + [(k, len(writer.confirmed))]), (k, present[-5:], mine[-5:])
            cut_off += counts["unfinished"]
            expected = present
        blocks, _ = dump(path)
        check_blocks_against_csv(path, blocks)
        print(f"100 kills; {len(blocks)} runs in the file; {cut_off} kills left half a block behind "
              "(left out by the reader, cut away by the next writer)")


def test_a_writer_dying_halfway_leaves_nothing_broken():
    """A writer stopped by the system in the middle of its write (the file size limit ends it
    there, as a kill would) leaves half a block: readers leave it out, the next writer cuts it
    away and appends its own run after the last whole one."""
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "Anna.dat")
        open(path, "wb").close()
        assert Writer(path, 1, 3).finish() == 0
        before = os.path.getsize(path)
        for allowed in (1, 30, 500, 4000):
            cut = subprocess.run([WORKER, "append-cut", path, "2", str(allowed)], stdout=subprocess.PIPE, text=True)
            assert cut.returncode == -signal.SIGXFSZ, (cut.returncode, cut.stdout)
            assert before < os.path.getsize(path) <= before + 1 + allowed + 4000
            blocks, counts = dump(path)
            assert [(w, n) for w, n, _, _, _ in blocks] == [(1, 0), (1, 1), (1, 2)], blocks
            assert counts == {"blocks": 3, "dataerror": 0, "unfinished": 1}, counts
        assert Writer(path, 3, 1, big=True).finish() == 0
        blocks, counts = dump(path)
        assert [(w, n, whole) for w, n, whole, _, _ in blocks] == [(1, 0, True), (1, 1, True), (1, 2, True),
                                                                  (3, 0, True)], blocks
        assert counts == {"blocks": 4, "dataerror": 0, "unfinished": 0}, counts
        check_blocks_against_csv(path, blocks)


def test_two_workstations_print_at_once():
    with tempfile.TemporaryDirectory() as tmp:
        procs = [subprocess.Popen([WORKER, "print", tmp, name, "200"], stdout=subprocess.PIPE, text=True)
                 for name in ("Anna", "Bert")]
        outs = [p.communicate()[0] for p in procs]
        assert [p.returncode for p in procs] == [0, 0], outs
        assert all("error" not in out for out in outs), outs
        print("; ".join(out.strip() for out in outs))


if __name__ == "__main__":
    tests = [(n, f) for n, f in sorted(globals().items()) if n.startswith("test_") and callable(f)]
    passed = failed = 0
    for name, func in tests:
        try:
            func()
            passed += 1
            print(f"PASS {name}", flush=True)
        except Exception:
            import traceback
            traceback.print_exc()
            failed += 1
            print(f"FAIL {name}", flush=True)
    print(f"{passed} passed, {failed} failed")
    sys.exit(1 if failed else 0)
