#!/usr/bin/env python3
"""Checks that every #include of Tavok's sources goes the way the layers allow.

    tools/include-directions.py [ROOT]            exit 1 and list each include against the rules
    tools/include-directions.py [ROOT] --counts   the includes between folders, as a table

The rules (docs/architecture.md explains them):
- core/ includes only core/; app/ only core/ and app/; gui/ may include app/, core/ and
  platform/; platform/ only itself; the launcher shares nothing with the program; the fuzz
  targets and the build tools take plain logic only.
- gui/common/ reads nothing of the program's state: it includes no app/ and no other gui area.
- Inside core/ and gui/ the areas stand in an order, lowest first; an area includes itself and
  areas before it, never one after it.
- In core/, app/, gui/ and platform/ an include of ours is written from the project root
  ("core/exercise/TrialPlan.h"), so every include line shows the layer it reaches.
- The tests keep the layer they test: tests/core/ includes only core/, tests/app/ core/ and app/,
  tests/gui/ what gui/ may; a piece of tests/support/ counts with every layer it reaches (through
  other pieces too), so a test of plain logic cannot take in the state by way of a helper.
"""
import collections
import pathlib
import re
import sys

CORE_AREAS = ["statistics", "devices", "files", "pictures", "exercise", "layout", "session", "startup"]
GUI_AREAS = ["common", "users", "statistics", "exercise", "main"]
LIBRARY_FOLDERS = ["core", "app", "gui", "platform"]

# Which top folders a file in a top folder may include (besides its own files).
MAY_INCLUDE = {
    "core": {"core"},
    "app": {"core", "app"},
    "gui": {"core", "app", "gui", "platform"},
    "platform": {"platform"},
    "main.cpp": {"core", "app", "gui", "platform"},
    "launcher": set(),
    "fuzz": {"core"},
    "tools": {"core"},
}
# Which top folders the tests of a folder under tests/ may reach, directly or through a piece
# of tests/support/. A folder of tests not named here includes nothing of ours.
TEST_MAY_INCLUDE = {
    "tests/core": {"core"},
    "tests/core_alone.cpp": {"core"},
    "tests/app": {"core", "app"},
    "tests/gui": {"core", "app", "gui", "platform"},
    "tests/support": {"core", "app", "gui", "platform"},
    "tests/tools": {"core"},
}
SOURCE_SUFFIXES = {".h", ".cpp"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def folder_of(path):
    """The folder a file counts under: core/<area>, gui/<area>, or its top folder."""
    parts = path.split("/")
    if parts[0] in ("core", "gui") and len(parts) > 2:
        return "/".join(parts[:2])
    return parts[0] if len(parts) > 1 else path


def checked_files(root):
    for top in list(MAY_INCLUDE) + ["tests"]:
        base = root / top
        if base.is_file():
            yield base
        elif base.is_dir():
            for path in sorted(base.rglob("*")):
                if path.suffix in SOURCE_SUFFIXES and path.is_file():
                    yield path


def includes(root):
    """(file, line number, included path) for every quoted include of the checked files."""
    for path in checked_files(root):
        rel = path.relative_to(root).as_posix()
        with open(path, encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                if match:
                    yield rel, number, match.group(1)


def area_rank(folder):
    top, _, area = folder.partition("/")
    order = CORE_AREAS if top == "core" else GUI_AREAS if top == "gui" else None
    if order is None or not area:
        return None
    return order.index(area) if area in order else -1


def test_folder(path):
    """The folder of tests/ whose rules hold for path: tests/<folder> or tests/<file>."""
    return "/".join(path.split("/")[:2])


def library_include(target):
    return target.split("/")[0] in LIBRARY_FOLDERS and "/" in target


def support_path(source, target):
    """The file of tests/support/ that an include in a test names, or None."""
    if target.startswith("support/"):
        return "tests/" + target
    if source.startswith("tests/support/") and "/" not in target:
        return "tests/support/" + target
    return None


def support_reach(found):
    """For each piece of tests/support/: the top folders of ours it reaches, following the
    pieces it includes in turn."""
    direct = collections.defaultdict(set)
    uses = collections.defaultdict(set)
    for source, _, target in found:
        if not source.startswith("tests/support/"):
            continue
        direct[source]  # a piece that includes nothing of ours reaches nothing
        if library_include(target):
            direct[source].add(target.split("/")[0])
        elif support_path(source, target):
            uses[source].add(support_path(source, target))
    reach = {piece: set(tops) for piece, tops in direct.items()}
    changed = True
    while changed:
        changed = False
        for piece, used in uses.items():
            for other in used:
                more = reach.get(other, set()) - reach[piece]
                if more:
                    reach[piece] |= more
                    changed = True
    return reach


def test_violation(source, target, reach):
    """Why the test file source may not include target, or None."""
    folder = test_folder(source)
    allowed = TEST_MAY_INCLUDE.get(folder, set())
    if library_include(target):
        top = target.split("/")[0]
        if top not in allowed:
            return f"{folder}/ may not include {top}/ (it tests {', '.join(sorted(allowed)) or 'nothing of ours'})"
        return None
    piece = support_path(source, target)
    if piece:
        beyond = sorted(reach.get(piece, set()) - allowed)
        if beyond:
            return (f"{folder}/ may not include {target}: it reaches "
                    f"{', '.join(top + '/' for top in beyond)}")
    return None


def violation(source, target, reach=None):
    """Why source may not include target, or None."""
    if source.startswith("tests/"):
        return test_violation(source, target, reach or {})
    top = source.split("/")[0]
    target_top = target.split("/")[0]
    library_include = target_top in LIBRARY_FOLDERS and "/" in target
    if not library_include:
        # Ours are written from the project root; the launcher and the tools include their own
        # files beside them.
        if top in LIBRARY_FOLDERS:
            return "an include of ours is written from the project root"
        return None
    if target_top not in MAY_INCLUDE[top]:
        return f"{top}/ may not include {target_top}/"
    source_folder, target_folder = folder_of(source), folder_of(target)
    if source_folder == "gui/common" and target_top == "app":
        return "gui/common/ takes what it needs of the state at start-up and includes no app/"
    if source_folder == target_folder or target_top != top:
        if source_folder == "gui/common" and target_top == "gui" and target_folder != "gui/common":
            return "gui/common/ includes no other gui area"
        return None
    source_rank, target_rank = area_rank(source_folder), area_rank(target_folder)
    if source_rank == -1 or target_rank == -1:
        return f"{source_folder if source_rank == -1 else target_folder} is not an area in the order"
    if source_rank is not None and target_rank is not None and target_rank > source_rank:
        return f"{source_folder} stands below {target_folder} and may not include it"
    return None


def main(argv):
    args = [a for a in argv if not a.startswith("--")]
    root = pathlib.Path(args[0] if args else pathlib.Path(__file__).resolve().parent.parent)
    if "--counts" in argv:
        counts = collections.Counter()
        for source, _, target in includes(root):
            if library_include(target) and not source.startswith("tests/"):
                a, b = folder_of(source), folder_of(target)
                if a != b:
                    counts[(a, b)] += 1
        rows = collections.defaultdict(list)
        for (a, b), n in sorted(counts.items()):
            rows[a].append(f"{b} ({n})")
        print("| from | to |\n|---|---|")
        for a in sorted(rows):
            print(f"| {a} | {', '.join(rows[a])} |")
        return 0
    wrong = 0
    found = list(includes(root))
    reach = support_reach(found)
    for source, number, target in found:
        reason = violation(source, target, reach)
        if reason:
            print(f"{source}:{number}: #include \"{target}\": {reason}", file=sys.stderr)
            wrong += 1
    if wrong:
        print(f"{wrong} include(s) against the layers (see docs/architecture.md)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
