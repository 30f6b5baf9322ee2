#!/usr/bin/env python3
"""Checks the catalogue of the program's own words (translations/zorelad_*.ts).

- Every entry of the Russian and English files is translated: no entry left unfinished or
  empty, and each translation uses the same placeholders (%1, %2, %n) as its source text,
  so that no value goes missing from the text a pupil sees.
- The files hold exactly the texts the windows use now: lupdate run afresh over ui/ finds
  no text that a file lacks and none that a file keeps beyond them. A text added with tr()
  and not yet gathered by scripts/update-translations would show in Ukrainian.

Usage: check_catalogue.py SOURCE_ROOT LUPDATE
"""
import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:\d+|n)")


def entries(ts_file):
    """(context, source) -> list of the translations' texts (one, or the plural forms)."""
    found = {}
    for context in ET.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = translation.findall("numerusform") if message.get("numerus") == "yes" else [translation]
            state = translation.get("type")
            texts = [f.text or "" for f in forms]
            found[(name, message.findtext("source"))] = (state, texts)
    return found


def main():
    root = pathlib.Path(sys.argv[1])
    lupdate = sys.argv[2]
    faults = []

    with tempfile.TemporaryDirectory() as scratch:
        fresh = pathlib.Path(scratch) / "fresh.ts"
        subprocess.run([lupdate, "-silent", "-locations", "none", "-source-language", "uk", "-I", str(root),
                        str(root / "ui"), "-ts", str(fresh)], check=True, stderr=subprocess.DEVNULL)
        used = set(entries(fresh))

    for language in ("uk", "ru", "en"):
        ts_file = root / "translations" / f"zorelad_{language}.ts"
        catalogue = entries(ts_file)
        for context, source in sorted(used - set(catalogue)):
            faults.append(f"{ts_file.name}: [{context}] {source!r} is used but not in the file "
                          "(run scripts/update-translations)")
        for context, source in sorted(set(catalogue) - used):
            faults.append(f"{ts_file.name}: [{context}] {source!r} is no longer used "
                          "(run scripts/update-translations)")
        if language == "uk":
            continue   # the source language: its texts show as written
        for (context, source), (state, texts) in sorted(catalogue.items()):
            where = f"{ts_file.name}: [{context}] {source!r}"
            if state in ("unfinished", "vanished", "obsolete"):
                faults.append(f"{where} is {state}")
            wanted = set(PLACEHOLDER.findall(source))
            for text in texts:
                shown = set(PLACEHOLDER.findall(text))
                # A plural form may say its count in words ("one point") instead of "%n".
                if len(texts) > 1:
                    shown.add("%n")
                    wanted.add("%n")
                if not text:
                    faults.append(f"{where} has an empty translation")
                elif shown != wanted:
                    faults.append(f"{where}: the translation {text!r} has other placeholders than the source")

    for fault in faults:
        print(fault)
    if faults:
        sys.exit(1)
    print("the catalogue is complete")


if __name__ == "__main__":
    main()
