#!/usr/bin/env python3
"""Adds or updates English translations in one of Tavok's .ts files.

    tools/i18n/ts.py translations/tavok_shell_en.ts Context 'German text' 'English text' [...]

Arguments after the file come in threes: context, German source, English translation.
Backslash escapes (\\n) in the texts are turned into real characters."""
import sys
import xml.etree.ElementTree as ET


def unescape(text):
    return text.encode("utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8")


def main():
    path, rest = sys.argv[1], sys.argv[2:]
    if len(rest) % 3:
        sys.exit("arguments after the file come in threes: context source translation")
    tree = ET.parse(path)
    root = tree.getroot()
    for i in range(0, len(rest), 3):
        ctx_name, source, translation = rest[i], unescape(rest[i + 1]), unescape(rest[i + 2])
        ctx = next((c for c in root.findall("context") if c.findtext("name") == ctx_name), None)
        if ctx is None:
            ctx = ET.SubElement(root, "context")
            ET.SubElement(ctx, "name").text = ctx_name
        msg = next((m for m in ctx.findall("message") if m.findtext("source") == source), None)
        if msg is None:
            msg = ET.SubElement(ctx, "message")
            ET.SubElement(msg, "source").text = source
            ET.SubElement(msg, "translation")
        msg.find("translation").text = translation
    ET.indent(tree, space="    ")
    with open(path, "wb") as f:
        f.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(f, encoding="utf-8", xml_declaration=False)
        f.write(b"\n")


if __name__ == "__main__":
    main()
