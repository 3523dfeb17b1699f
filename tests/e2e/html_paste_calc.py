#!/usr/bin/python3
"""Pastes the HTML clipboard block into LibreOffice Calc through UNO and compares the cells.

Each table below is a TableModel; html_fixture (tests/support/html_fixture.cpp) prints its
"HTML Format" bytes for both quote settings. A headless office with its own profile accepts a
UNO connection; every block is pasted at A1 of a new Calc document through the controller's
insertTransferable, offering exactly those bytes as Windows' "HTML Format" flavour, the way a
paste from the clipboard reaches Calc. Every cell is read back: the shown text, the content
type (a number must be a VALUE, a text a TEXT), the merged area and the horizontal alignment.

What Calc shows for control characters (LibreOffice 7.4.7, seen in this script's output): a
TAB written as &#9; comes back as a space, and the other C0 controls checked (&#1;, &#31;) as
"?"; the "controls" table below expects exactly that, so a change in Calc shows up here.
Spaces written as &nbsp; come back as spaces; a drawn U+00A0 stays U+00A0.

Runs under Debian's /usr/bin/python3, which has the uno module (python3-uno).
Usage: html_paste_calc.py PATH/TO/html_fixture
"""
import os
import subprocess
import sys

from calc_uno import merged_area, office_in_temp, report

TOOL_TIMEOUT = 20


# --- the tables ----------------------------------------------------------------------------


def cell(r, c, lines, rs=1, cs=1, align="l", borders="", italic=False, font="", number=False,
         calc_shows=None):
    """`number`: Calc must hold it as a value when the quote option is off. `calc_shows`: the
    text Calc makes of it where that is not the drawn text (control characters)."""
    return dict(r=r, c=c, rs=rs, cs=cs, lines=lines, align=align, borders=borders,
                italic=italic, font=font, number=number, calc_shows=calc_shows)


def finishing_schedule():
    box = "tblr"
    return "finishing_schedule", 5, 4, [
        cell(0, 0, ["仕上表"], cs=4, align="c", borders=box),
        cell(1, 0, ["室名"], rs=2, align="c", borders=box),
        cell(1, 1, ["仕上"], cs=3, align="c", borders=box),
        cell(2, 1, ["床"], align="c", borders=box),
        cell(2, 2, ["壁"], align="c", borders=box),
        cell(2, 3, ["天井"], align="c", borders=box),
        cell(3, 0, ["事務室"], borders=box),
        cell(3, 1, ["タイルカーペット", "t=6.5"], borders=box),
        cell(3, 2, ["PB t=12.5", "EP塗"], borders=box, font="ＭＳ 明朝"),
        cell(3, 3, ["岩綿吸音板"], borders=box, italic=True),
        cell(4, 0, ["廊下"], borders=box),
        cell(4, 1, ["長尺シート"], borders=box),
        cell(4, 2, [], borders=box),
        cell(4, 3, ["2,700"], align="r", borders=box, number=True),
    ]


# (text, pasted as a number without the quote option)
DOOR_VALUES = [
    ("120", True), ("0", True), ("-5", True), ("1,000", True), ("-1,234,567.890", True),
    ("3.50", True), ("0.5", True), ("0.00", True), ("123456789012345", True),
    ("1,234,567,890.12345", True), ("0.000000000000001", True),
    ("1234567890123456", False), ("007", False), ("1/2", False), ("(1)", False), ("+1", False),
    ("12%", False), ("TRUE", False), ("=A1", False), ("1e3", False),
    ("1,23", False), ("-0", False), ("1.", False), (".5", False), ("12:30", False),
    ("2024/1/1", False), ("¥100", False), ("００７", False), ("１２３４５６７８９０１２３４５６", False),
]
# Numbers typed the Japanese way: (text, what Calc shows of the number it pastes).
DOOR_TYPED = [("１２", "12"), ("１２．５０", "12.50"), ("－１，２００", "-1,200"), ("＋５", "5"),
              (" 12.50", "12.50"), ("12.50 ", "12.50"), ("\u30008.00", "8.00")]
DOOR_TEXTS = ['"引用"', 'a "b" c', "A&B", "<>", "<b>x</b>", "&amp;", "two  spaces",
              " lead", "trail ", "   ", "𠮷野家", "\ud842", "ＭＳ ゴシック", "a\u00a0b"]


def door_schedule():
    cells = [cell(0, 0, ["建具表"], cs=3, align="c"),
             cell(1, 0, ["符号"]), cell(1, 1, ["値"]), cell(1, 2, ["備考"])]
    r = 2
    for i, (text, number) in enumerate(DOOR_VALUES):
        cells += [cell(r, 0, ["AD-%d" % (i + 1)]),
                  cell(r, 1, [text], align="r", number=number), cell(r, 2, [])]
        r += 1
    for i, (text, shows) in enumerate(DOOR_TYPED):
        cells += [cell(r, 0, ["AT-%d" % (i + 1)]),
                  cell(r, 1, [text], align="r", number=True, calc_shows=shows), cell(r, 2, [])]
        r += 1
    for i, text in enumerate(DOOR_TEXTS):
        cells += [cell(r, 0, ["SD-%d" % (i + 1)]), cell(r, 1, []),
                  cell(r, 2, [text], align="c")]
        r += 1
    return "door_schedule", r, 3, cells


def controls():
    return "controls", 1, 3, [cell(0, 0, ["a\tb"], calc_shows="a b"),
                              cell(0, 1, ["x\x01y"], calc_shows="x?y"),
                              cell(0, 2, ["p\x1fq"], calc_shows="p?q")]


TABLES = [finishing_schedule(), door_schedule(), controls()]


# --- the fixture bytes ---------------------------------------------------------------------


def hex_units(text):
    if text == "":
        return "-"
    data = text.encode("utf-16-le", "surrogatepass")
    return "".join("%02X%02X" % (data[i + 1], data[i]) for i in range(0, len(data), 2))


def description(rows, columns, cells):
    out = ["table %d %d" % (rows, columns)]
    for c in cells:
        out.append("cell %d %d %d %d %s %s %d %s %s" % (
            c["r"], c["c"], c["rs"], c["cs"], c["align"], c["borders"] or "-",
            1 if c["italic"] else 0, hex_units(c["font"]),
            " ".join(hex_units(line) for line in c["lines"])))
    return "\n".join(out) + "\n"


def fixture_bytes(tool, rows, columns, cells, quote):
    done = subprocess.run([tool, "1" if quote else "0"],
                          input=description(rows, columns, cells).encode("ascii"),
                          capture_output=True, timeout=TOOL_TIMEOUT, check=False)
    if done.returncode != 0:
        raise SystemExit("html_fixture failed: " + done.stderr.decode(errors="replace"))
    return done.stdout


# --- comparing -----------------------------------------------------------------------------

JUSTIFY = {"l": "LEFT", "c": "CENTER", "r": "RIGHT"}


def shown(lines):
    text = "\n".join(lines)
    # A lone surrogate is written as U+FFFD.
    return "".join("\ufffd" if 0xD800 <= ord(ch) <= 0xDFFF else ch for ch in text)


def compare(name, rows, columns, cells, quote, sheet):
    failures = []
    top_left = {(c["r"], c["c"]): c for c in cells}
    covered = set()
    for c in cells:
        for y in range(c["r"], c["r"] + c["rs"]):
            for x in range(c["c"], c["c"] + c["cs"]):
                if (y, x) != (c["r"], c["c"]):
                    covered.add((y, x))
    for r in range(rows + 1):
        for col in range(columns + 1):
            got = sheet.getCellByPosition(col, r)
            kind = got.getType().value
            where = "%s quote=%d %s" % (name, quote, got.AbsoluteName.split(".")[-1])
            want = top_left.get((r, col))
            if want is None:
                if kind != "EMPTY":
                    failures.append("%s: expected nothing, got %s %r" % (where, kind,
                                                                         got.getString()))
                continue
            text = want["calc_shows"] or shown(want["lines"])
            if want["number"] and quote:  # held as text: shown as written
                text = shown(want["lines"])
            want_kind = ("EMPTY" if text == "" else
                         "VALUE" if want["number"] and not quote else "TEXT")
            if kind != want_kind or got.getString() != text:
                failures.append("%s: got %s %r, expected %s %r" % (
                    where, kind, got.getString(), want_kind, text))
            area = merged_area(sheet, got)
            if area != (r, col, want["rs"], want["cs"]):
                failures.append("%s: merged area (row, column, rows, columns) %r, expected %r" %
                                (where, area, (r, col, want["rs"], want["cs"])))
            justify = got.HoriJustify.value
            if text != "" and justify != JUSTIFY[want["align"]]:
                failures.append("%s: alignment %s, expected %s" % (where, justify,
                                                                  JUSTIFY[want["align"]]))
    return failures


def main():
    if len(sys.argv) != 2:
        raise SystemExit("usage: html_paste_calc.py PATH/TO/html_fixture")
    tool = os.path.abspath(sys.argv[1])
    with office_in_temp("tolvik-html-calc.") as (office, _):
        failures, pasted = [], 0
        for name, rows, columns, cells in TABLES:
            for quote in (False, True):
                data = fixture_bytes(tool, rows, columns, cells, quote)
                doc, sheet = office.paste_html(data)
                problems = compare(name, rows, columns, cells, quote, sheet)
                if problems:
                    print("pasted %s quote=%d: %r" % (name, quote, data.decode("utf-8")),
                          file=sys.stderr)
                failures += problems
                pasted += 1
                doc.close(True)
        return report(failures, "%d pasted, %d failed" % (pasted, len(failures)),
                      "%d pastes of %d tables match the models cell for cell" %
                      (pasted, len(TABLES)))


if __name__ == "__main__":
    sys.exit(main())
