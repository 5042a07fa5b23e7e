"""The include check stops exactly the includes that go against the layers.

Each case is one file in a small tree of its own with one include line (beside a few pieces of
tests/support/ that reach one layer each, directly or through another); the check must accept
the allowed directions and name the file of every wrong one. The last case runs the check on
the real tree, which must hold to the rules."""
import os
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
CHECK = ROOT / "tools" / "include-directions.py"

# (file, included path, allowed)
CASES = [
    ("core/files/UserStatisticsFile.cpp", "core/statistics/RunResult.h", True),
    ("core/layout/RunScreenLayout.cpp", "core/exercise/TrialPlan.h", True),
    ("core/statistics/RunEvaluation.cpp", "core/files/Windows1252.h", False),  # an area below one above it
    ("core/exercise/TrialPlan.cpp", "core/session/SessionState.h", False),
    ("core/files/PrintTable.cpp", "app/ProgramState.h", False),  # plain logic reads no state
    ("core/files/PrintTable.cpp", "gui/common/WindowMap.h", False),
    ("core/pictures/TDaten.cpp", "platform/WindowSystem.h", False),
    ("core/files/PrintTable.cpp", "PrintTable.h", False),  # not written from the project root
    ("core/elsewhere/Thing.cpp", "core/files/Windows1252.h", False),  # an area outside the order
    ("app/ProgramSteps.cpp", "core/files/OptionsFile.h", True),
    ("app/ProgramSteps.cpp", "gui/main/THaupt.h", False),
    ("app/ProgramSteps.cpp", "platform/WindowSystem.h", False),
    ("gui/common/TOwnFenster.cpp", "core/layout/FrameLayout.h", True),
    ("gui/common/TOwnFenster.cpp", "platform/WindowSystem.h", True),
    ("gui/common/TOwnFenster.cpp", "app/ProgramState.h", False),  # the frame gets its context at start-up
    ("gui/common/TOwnFenster.cpp", "gui/users/FolderTree.h", False),
    ("gui/statistics/TGesamtstatistikDialog.cpp", "app/ProgramState.h", True),
    ("gui/statistics/TGesamtstatistikDialog.cpp", "gui/users/TBenutzerDialog.h", True),
    ("gui/users/TBenutzerDialog.cpp", "gui/statistics/TFilterDialog.h", False),
    ("gui/main/THaupt.cpp", "gui/exercise/ExerciseFlow.h", True),
    ("platform/WindowSystem.cpp", "core/pictures/TDaten.h", False),
    ("main.cpp", "gui/main/THaupt.h", True),
    ("launcher/THaupt.cpp", "THaupt.h", True),
    ("launcher/THaupt.cpp", "core/files/Windows1252.h", False),  # the launcher shares no code
    ("tools/tavok-stats/main.cpp", "core/files/UserStatisticsFile.h", True),
    ("fuzz/fuzz_statsfile.cpp", "gui/common/WindowMap.h", False),
    ("tests/core/files/test_x.cpp", "core/files/Windows1252.h", True),
    ("tests/core/files/test_x.cpp", "app/ProgramState.h", False),  # a test of plain logic
    ("tests/core/files/test_x.cpp", "gui/common/WindowMap.h", False),
    ("tests/core/files/test_x.cpp", "support/PlainPiece.h", True),
    ("tests/core/files/test_x.cpp", "support/StatePiece.h", False),  # the state through a helper
    ("tests/core/files/test_x.cpp", "support/ViaPiece.h", False),  # ... or through two
    ("tests/core_alone.cpp", "app/ProgramState.h", False),
    ("tests/app/test_x.cpp", "app/ProgramSteps.h", True),
    ("tests/app/test_x.cpp", "support/StatePiece.h", True),
    ("tests/app/test_x.cpp", "gui/main/THaupt.h", False),
    ("tests/app/test_x.cpp", "support/WindowPiece.h", False),
    ("tests/gui/main/test_x.cpp", "gui/main/THaupt.h", True),
    ("tests/gui/main/test_x.cpp", "support/WindowPiece.h", True),
    ("tests/tools/test_x.cpp", "app/ProgramState.h", False),
    ("tests/elsewhere/test_x.cpp", "core/files/Windows1252.h", False),  # a folder without rules
]

# Pieces of tests/support/ in every case's tree, each reaching the layers its name says.
SUPPORT = {
    "tests/support/PlainPiece.h": "core/files/Windows1252.h",
    "tests/support/StatePiece.h": "app/ProgramState.h",
    "tests/support/ViaPiece.h": "support/StatePiece.h",
    "tests/support/WindowPiece.h": "gui/common/WindowMap.h",
}


def write_include(path, target):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(f'#include "{target}"\n\nint x;\n')


def run_check(root):
    return subprocess.run([sys.executable, str(CHECK), str(root)], capture_output=True, text=True)


def main():
    failures = []
    for source, target, allowed in CASES:
        with tempfile.TemporaryDirectory() as tmp:
            for piece, reached in SUPPORT.items():
                write_include(pathlib.Path(tmp, piece), reached)
            write_include(pathlib.Path(tmp, source), target)
            result = run_check(tmp)
            named = source in result.stderr
            if allowed and (result.returncode != 0 or named):
                failures.append(f"{source} -> {target}: refused but allowed\n{result.stderr}")
            if not allowed and (result.returncode == 0 or not named):
                failures.append(f"{source} -> {target}: let through")
    real = run_check(ROOT)
    if real.returncode != 0:
        failures.append("the project's own tree:\n" + real.stderr)
    for failure in failures:
        print("FAIL", failure)
    print(f"{len(CASES) + 1 - len(failures)} of {len(CASES) + 1} cases as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
