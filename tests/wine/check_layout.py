#!/usr/bin/env python3
"""Compares tolvik_probe's report with the designed layout (expected_layout.txt).

    check_layout.py EXPECTED ACTUAL LEFT TOP CHECKED

Every field must match exactly, except a "*" width or height: those belong to labels that size
themselves to their text in whatever font the system has, so they need only be plausible
(a line of 13-pixel text, inside the panel)."""
import sys


def fields(line):
    # The text is the rest of the line after the fixed fields; it may contain blanks.
    head = line.split(" ", 10)
    return head


def main():
    expected_path, actual_path, left, top, checked = sys.argv[1:6]
    expected = open(expected_path, encoding="utf-8").read()
    expected = expected.replace("$LEFT", left).replace("$TOP", top).replace("$CHECKED", checked)
    want = expected.rstrip("\n").split("\n")
    got = open(actual_path, encoding="utf-8").read().replace("\r", "").rstrip("\n").split("\n")
    errors = []
    if len(want) != len(got):
        errors.append(f"{len(got)} lines, expected {len(want)}")
    for w, g in zip(want, got):
        if w.startswith("form "):
            if w != g:
                errors.append(f"form: {g!r}, expected {w!r}")
            continue
        wf, gf = fields(w), fields(g)
        if len(gf) != len(wf):
            errors.append(f"malformed: {g!r}")
            continue
        for i, (a, b) in enumerate(zip(wf, gf)):
            if a == "*":
                value, x = int(b), int(gf[3])
                ok = 12 <= value <= 18 if i == 6 else 0 < value and x + value <= 491
                if not ok:
                    errors.append(f"implausible label size {b} in {g!r}")
            elif a != b:
                errors.append(f"field {i}: {b!r}, expected {a!r}\n    in {g!r}")
    for e in errors:
        print("layout:", e)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
