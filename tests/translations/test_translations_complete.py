#!/usr/bin/env python3
"""Every text the sources give to tr() has its English in translations/tavok_en.ts.

    test_translations_complete.py LUPDATE TS_FILE SOURCE_ROOT -- LUPDATE_OPTIONS...

lupdate runs over the sources into a copy of the .ts (the file itself stays as it is). The check
fails on every entry of the copy that has no finished English: a text the .ts lacks comes in as
an unfinished entry, and so does one whose English was never written or was left unfinished.
It fails too on a text lupdate cannot give a context (a tr() outside a class it knows), for such
a text is looked up at run time in a context the .ts never gets."""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

# lupdate's complaints about a text it cannot place: "<file>:<line>: <what>".
PLACE_WARNING = re.compile(r"^\S+:\d+: ")


def untranslated(ts_path):
    """(context, source) of every entry without finished English."""
    missing = []
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = translation.findall("numerusform") if message.get("numerus") == "yes" else [translation]
            empty = any(not (form.text or "").strip() for form in forms)
            if translation.get("type") == "unfinished" or empty:
                missing.append((name, message.findtext("source")))
    return missing


def main():
    if len(sys.argv) < 5 or sys.argv[4] != "--":
        sys.exit(__doc__)
    lupdate, ts_file, root, options = sys.argv[1], Path(sys.argv[2]), sys.argv[3], sys.argv[5:]
    with tempfile.TemporaryDirectory() as folder:
        copy = Path(folder) / ts_file.name
        shutil.copyfile(ts_file, copy)
        done = subprocess.run([lupdate, *options, "-ts", str(copy)], cwd=root, capture_output=True, text=True)
        output = done.stdout + done.stderr
        if done.returncode != 0:
            sys.exit(f"lupdate failed ({done.returncode}):\n{output}")
        unplaced = [line for line in output.splitlines() if PLACE_WARNING.match(line)]
        missing = untranslated(copy)
        count = sum(1 for _ in ET.parse(copy).getroot().iter("message"))
    for line in unplaced:
        print(f"lupdate cannot place a text: {line}")
    for context, source in missing:
        print(f"no English for {context}: \"{source}\"")
    if count == 0:
        sys.exit("lupdate found no texts at all")
    if unplaced or missing:
        sys.exit(f"{len(missing)} texts without English, {len(unplaced)} texts lupdate cannot place; "
                 f"run the tavok_lupdate target and write the English into {ts_file.name}")
    print(f"{count} texts, each with its English")


if __name__ == "__main__":
    main()
