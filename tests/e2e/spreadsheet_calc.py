#!/usr/bin/env python3
"""Pastes tolvik's clipboard text into a real spreadsheet and compares the cells.

Each table below is drawn as the host writes it (lines and texts in an exchange file), tolvik
runs on it in a fresh folder without a display (so the clipboard text comes on stdout), and
LibreOffice Calc, headless, imports every text the way a paste does: TAB separated, `"` as the
text delimiter, UTF-8. Calc imports all tables twice, once with "quoted field as text" and once
with the import's defaults; each run is one office start with a private profile. The cells Calc
keeps are compared with the texts drawn in each cell.

Usage: spreadsheet_calc.py PATH/TO/tolvik
"""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from dataclasses import dataclass, field

import calc_office

# The TAB-separated paste, as Calc's text import takes it: TAB, `"`, UTF-8 (76), from line 1,
# standard column types, Japanese number and date recognition (1041).
IMPORT_BASE = "9,34,76,1,,1041"
IMPORTS = {
    "text": IMPORT_BASE + ",true",  # quoted field as text
    "default": IMPORT_BASE,  # everything else as Calc's import does it by default
}
TOOL_TIMEOUT = 20

NS = {
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
}


def q(prefix, name):
    return "{%s}%s" % (NS[prefix], name)


# What a cell must hold. A drawn cell (a list of texts) must come back as that text, joined;
# Number/Date stand for what Calc made of a text it recognised.
@dataclass(frozen=True)
class Number:
    value: float


@dataclass(frozen=True)
class Date:
    month_day: str  # "MM-DD" of office:date-value; the year is the current one


@dataclass
class Table:
    name: str
    rows: list  # rows of cells; a cell is a list of texts drawn in it ([] = empty)
    quote: bool  # the quote option of the run
    encoding: str = "utf-8"  # of the exchange file: "utf-8" (with BOM) or "cp932"
    # per import: {(row, column): Number | Date} where Calc converts the pasted text
    converted: dict = field(default_factory=dict)


def tables():
    japanese = [
        [["品名"], ["型式"], ["備考"]],
        [["配管継手"], ["ＳＧＰ"], ["①", "要確認"]],  # two texts in one cell
        [[], ["ｶﾀｶﾅ ﾃｷｽﾄ"], ["表示", "灯"]],  # an empty first cell
        [["吉野"], [], ["終"]],  # an empty middle cell
    ]
    punctuation = [
        [["東京, 大阪"], ["a;b;c"], ["x,y;z"]],
        [["、。，；"], ["; 先頭"], ["末尾 ,"]],
        [["𠮷野家; 本店"], ["a,", ",b"], [";"]],
    ]
    return [
        Table("japanese_plain", japanese, quote=False, encoding="cp932"),
        Table("japanese_quoted", japanese, quote=True, encoding="cp932"),
        Table("punctuation_plain", punctuation, quote=False),
        Table("punctuation_quoted", punctuation, quote=True),
        # Inch marks as in pipe schedules: each text must stay in its own cell.
        Table(
            "inch_marks_quoted",
            [[["配管 1/2\""], ["3"]], [["継手 3/4\""], ["12"]]],
            quote=True,
            converted={"default": {(0, 1): Number(3), (1, 1): Number(12)}},
        ),
        Table(
            "quotes_quoted",
            [
                [["\"始め"], ["中\"間"], ["終わり\""]],
                [["\""], ["\"\""], ["a \"b\" c"]],
                [["1/2\"", "\"x"], [], ["\"", "\""]],  # joined texts
            ],
            quote=True,
        ),
        Table(
            "numbers_quoted",
            [[["007"], ["1/2"], ["1,000"], ["-5"]]],
            quote=True,
            converted={
                "default": {
                    (0, 0): Number(7),
                    (0, 1): Date("01-02"),
                    (0, 2): Number(1000),
                    (0, 3): Number(-5),
                }
            },
        ),
    ]


# --- drawing the tables -------------------------------------------------------------------

COLUMN_WIDTH = 40.0
ROW_HEIGHT = 10.0


def exchange_file(table):
    rows = len(table.rows)
    columns = max(len(r) for r in table.rows)
    width, height = columns * COLUMN_WIDTH, rows * ROW_HEIGHT
    lines = ["hq", "hk", "hs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1", "lg0", "ly0", "lc1", "lt1", "cn3",
             "#"]
    for r in range(rows + 1):
        lines.append(" 0 %g %g %g" % (-r * ROW_HEIGHT, width, -r * ROW_HEIGHT))
    for c in range(columns + 1):
        lines.append(" %g 0 %g %g" % (c * COLUMN_WIDTH, c * COLUMN_WIDTH, -height))
    for r, row in enumerate(table.rows):
        for c, texts in enumerate(row):
            for k, text in enumerate(texts):
                x = c * COLUMN_WIDTH + 2 + 10 * k
                y = -(r + 1) * ROW_HEIGHT + 2
                lines.append('ch %g %g 8 0 "%s' % (x, y, text))
    body = "\r\n".join(lines) + "\r\n"
    if table.encoding == "cp932":
        return body.encode("cp932")
    return b"\xef\xbb\xbf" + body.encode("utf-8")


def run_tolvik(tolvik, work, table):
    """Runs a copy of tolvik on the drawn table; returns the clipboard text (its stdout)."""
    folder = os.path.join(work, "tool_" + table.name)
    os.makedirs(folder)
    shutil.copy2(tolvik, os.path.join(folder, "tolvik"))
    with open(os.path.join(folder, "JWC_TEMP.TXT"), "wb") as f:
        f.write(exchange_file(table))
    with open(os.path.join(folder, "tolvik.dat"), "wb") as f:
        f.write(("\ufeff50\r\n50\r\n%d\r\n" % table.quote).encode("utf-8"))
    done = subprocess.run([os.path.join(folder, "tolvik")], input=b"ok\n\n",
                          env=calc_office.headless_env(),
                          capture_output=True, timeout=TOOL_TIMEOUT, check=False)
    if done.returncode != 0:
        raise SystemExit("tolvik failed on %s (status %d): %s" %
                         (table.name, done.returncode, done.stderr.decode(errors="replace")))
    if not done.stdout:
        raise SystemExit("tolvik copied nothing for " + table.name)
    return done.stdout


# --- the office run -------------------------------------------------------------------------


def import_all(inputs, work, mode, version):
    """One office start imports every input; returns the folder of the .fods files."""
    profile = calc_office.new_profile(os.path.join(work, "profile_" + mode), version)
    out = os.path.join(work, "calc_" + mode)
    cmd = ["soffice", profile, "--headless", "--norestore",
           "--convert-to", "fods",
           "--infilter=Text - txt - csv (StarCalc):" + IMPORTS[mode], "--outdir", out] + inputs
    done = subprocess.run(cmd, env=calc_office.headless_env(), capture_output=True, text=True,
                          timeout=calc_office.OFFICE_TIMEOUT, check=False)
    if done.returncode != 0:
        raise SystemExit("soffice failed (%d): %s%s" % (done.returncode, done.stdout,
                                                        done.stderr))
    return out


# --- reading Calc's cells -------------------------------------------------------------------


def paragraph_text(p):
    parts = [p.text or ""]
    for child in p:
        if child.tag == q("text", "s"):
            parts.append(" " * int(child.get(q("text", "c"), "1")))
        elif child.tag == q("text", "tab"):
            parts.append("\t")
        elif child.tag == q("text", "line-break"):
            parts.append("\n")
        else:
            parts.append(paragraph_text(child))
        parts.append(child.tail or "")
    return "".join(parts)


def read_cells(path):
    """The first sheet as rows of (value type, value, shown text); trailing empties dropped."""
    sheet = ET.parse(path).getroot().find(".//" + q("table", "table"))
    rows = []
    for row in sheet.iter(q("table", "table-row")):
        cells = []
        for cell in row:
            if cell.tag not in (q("table", "table-cell"), q("table", "covered-table-cell")):
                continue
            kind = cell.get(q("office", "value-type"))
            value = cell.get(q("office", "value")) or cell.get(q("office", "date-value"))
            shown = "\n".join(paragraph_text(p) for p in cell.findall(q("text", "p")))
            repeat = int(cell.get(q("table", "number-columns-repeated"), "1"))
            cells.extend([(kind, value, shown)] * min(repeat, 64))
        while cells and cells[-1][0] is None:
            cells.pop()
        repeat = int(row.get(q("table", "number-rows-repeated"), "1"))
        rows.extend([cells] * min(repeat, 64))
    while rows and not rows[-1]:
        rows.pop()
    return rows


def expected_cell(drawn, conversion):
    if conversion is not None:
        return conversion
    text = "".join(drawn)
    return None if text == "" else text


def cell_matches(want, got):
    kind, value, shown = got
    if want is None:
        return kind is None
    if isinstance(want, str):
        return kind == "string" and shown == want
    if isinstance(want, Number):
        return kind == "float" and float(value) == want.value
    if isinstance(want, Date):
        return kind == "date" and value[5:10] == want.month_day
    raise TypeError(want)


def compare(table, mode, cells):
    failures = []
    conversions = table.converted.get(mode, {})
    if len(cells) != len(table.rows):
        failures.append("%d rows, expected %d" % (len(cells), len(table.rows)))
    for r, row in enumerate(table.rows):
        got_row = cells[r] if r < len(cells) else []
        want_row = [expected_cell(texts, conversions.get((r, c))) for c, texts in enumerate(row)]
        while want_row and want_row[-1] is None:
            want_row.pop()
        if len(got_row) != len(want_row):
            failures.append("row %d: %d cells %r, expected %r" % (r, len(got_row), got_row,
                                                                   want_row))
            continue
        for c, (want, got) in enumerate(zip(want_row, got_row)):
            if not cell_matches(want, got):
                failures.append("row %d column %d: got %r, expected %r" % (r, c, got, want))
    return failures


def main():
    if len(sys.argv) != 2:
        raise SystemExit("usage: spreadsheet_calc.py PATH/TO/tolvik")
    tolvik = os.path.abspath(sys.argv[1])
    calc_office.require_soffice()
    work = tempfile.mkdtemp(prefix="tolvik-calc.")
    keep = False
    try:
        version = calc_office.office_version()
        pasted = os.path.join(work, "pasted")
        os.makedirs(pasted)
        inputs = []
        for table in tables():
            clipboard = run_tolvik(tolvik, work, table)
            path = os.path.join(pasted, table.name + ".txt")
            with open(path, "wb") as f:
                f.write(clipboard)
            inputs.append(path)
        failures = []
        checked = 0
        for mode in IMPORTS:
            out = import_all(inputs, work, mode, version)
            for table in tables():
                fods = os.path.join(out, table.name + ".fods")
                if not os.path.exists(fods):
                    failures.append("%s/%s: Calc wrote no result" % (mode, table.name))
                    continue
                for problem in compare(table, mode, read_cells(fods)):
                    failures.append("%s/%s: %s" % (mode, table.name, problem))
                checked += 1
        if failures:
            keep = True
            for table in tables():
                with open(os.path.join(pasted, table.name + ".txt"), "rb") as f:
                    print("pasted %s: %r" % (table.name, f.read().decode("utf-8")),
                          file=sys.stderr)
            print("\n".join("FAIL " + f for f in failures), file=sys.stderr)
            print("work folder kept: " + work, file=sys.stderr)
            return 1
        print("%d imports of %d tables match the drawn cells" % (checked, len(inputs)))
        return 0
    finally:
        if not keep:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
