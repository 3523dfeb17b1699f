#!/usr/bin/python3
"""Tables drawn as people draw them, read by tolvik with the shape box ticked and pasted into
LibreOffice Calc through its own paste handler; what Calc shows must be the table a person reads.

Two sets of drawings go through the same path:
- drawn here in the host's exchange-file form, one trouble each: a door schedule with a door
  elevation row, a legend with symbols, a doubled column line, a frame drawn again outside, a
  column line a little off in the lower rows, tick marks, rules stopping short, a shadowed text,
  a framed list, a blank form, chamfered boxes of a title block;
- three of the real tables kept beside the project (../shared/realtables, or the folder named by
  TOLVIK_REALTABLES_DIR), each with what a person reads in it (expect.json); without the folder
  they are skipped and the script says so.

Each drawing is copied with tolvik into a fresh folder (settings: the shape box ticked), tolvik
answers OK with `--html FILE`, and the "HTML Format" bytes it wrote are pasted at A1 of a new
Calc document (insertTransferable, as a paste from the clipboard reaches Calc). Calc's cells are
read back (a merged area's text in its top-left cell) and compared as the real tables' index
says: empty rows and columns left out, white space ignored, a cell's lines as a set.

Runs under Debian's /usr/bin/python3, which has the uno module (python3-uno).
Usage: calc_drawn_tables.py PATH/TO/tolvik SOURCE_DIR
"""
import json
import os
import shutil
import subprocess
import sys

from calc_uno import office_in_temp, report

TOOL_TIMEOUT = 30
REAL_TABLES = ["05", "09", "12"]

# --- drawings in the host's form -----------------------------------------------------------

HEADER = "hq\r\nhk 0\r\nhs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\nlg0\r\nly0\r\nlc1\r\nlt1\r\ncn3\r\n#\r\n"
HEIGHT = 2.5  # texts' height; a half-width character is 0.6 of it wide, a full-width one 1


class Drawing:
    def __init__(self):
        self.lines, self.texts = [], []

    def line(self, x1, y1, x2, y2):
        self.lines.append((x1, y1, x2, y2))

    def h(self, y, x1, x2):
        self.line(x1, y, x2, y)

    def v(self, x, y1, y2):
        self.line(x, y1, x, y2)

    def grid(self, xs, ys):
        for y in ys:
            self.h(y, xs[0], xs[-1])
        for x in xs:
            self.v(x, ys[0], ys[-1])

    def box(self, x0, y0, x1, y1):
        self.grid([x0, x1], [y0, y1])

    def text(self, x, y, s):
        run = sum(0.6 if ord(ch) < 0x80 else 1.0 for ch in s) * HEIGHT
        self.texts.append((x, y, run, s))

    def exchange_file(self):
        out = [HEADER]
        out += ["%g %g %g %g\r\n" % l for l in self.lines]
        out += ['ch %g %g %g 0 "%s\r\n' % t for t in self.texts]
        return "".join(out).encode("cp932")


def filled_grid(d, xs, ys, rows):
    """Texts of `rows` (top row first) two units in from each cell's left and bottom."""
    for r, row in enumerate(rows):
        for c, s in enumerate(row):
            if s:
                d.text(xs[c] + 2, ys[-1 - r - 1] + 3, s)


def fixtures():
    out = []
    xs, ys = [0, 20, 40, 60], [0, 10, 20, 30]
    rows3 = [["a0", "a1", "a2"], ["b0", "b1", "b2"], ["c0", "c1", "c2"]]

    # A door schedule: the row of door elevations holds pictures, not rules.
    d = Drawing()
    d.grid([0, 20, 50, 80, 110], [0, 30, 40])
    d.text(2, 33, "符号")
    d.text(22, 33, "AD-1")
    d.text(52, 33, "WD-2")
    d.text(82, 33, "SD-3")
    d.text(2, 13, "姿図")
    for left in (25, 55, 85):
        d.box(left, 4, left + 18, 26)
        d.v(left + 9, 4, 26)
        d.h(15, left + 11, left + 14)
    out.append(("door_schedule_elevations", d,
                [["符号", "AD-1", "WD-2", "SD-3"], ["姿図", "", "", ""]]))

    # A legend: symbols beside their names, rows without rules.
    d = Drawing()
    d.box(0, 0, 60, 30)
    d.v(15, 0, 30)
    for k, name in enumerate(["Door", "Window", "Wall"]):
        y = 22 - 9 * k
        d.box(4, y, 10, y + 4)
        d.text(18, y + 0.5, name)
    out.append(("legend_with_symbols", d, [["", "Door"], ["", "Window"], ["", "Wall"]]))

    d = Drawing()
    d.grid(xs, ys)
    d.v(20.5, 0, 30)
    filled_grid(d, xs, ys, rows3)
    out.append(("double_vertical_line", d, rows3))

    d = Drawing()
    d.grid(xs, ys)
    d.box(-0.5, -0.5, 60.5, 30.5)
    filled_grid(d, xs, ys, rows3)
    out.append(("frame_drawn_again_outside", d, rows3))

    d = Drawing()
    d.grid([0, 60], ys)
    d.v(20, 10, 30)
    d.v(20.3, 0, 10)
    d.v(40, 0, 30)
    filled_grid(d, xs, ys, rows3)
    out.append(("column_line_off_below", d, rows3))

    d = Drawing()
    d.grid(xs, ys)
    for y in ys:
        d.h(y, -2, 0)
    filled_grid(d, xs, ys, rows3)
    out.append(("tick_marks", d, rows3))

    d = Drawing()
    d.box(0, 0, 80, 30)
    d.h(10, 4, 76)
    d.h(20, 4, 76)
    d.text(2, 23, "one")
    d.text(2, 13, "two")
    d.text(2, 3, "three")
    out.append(("rules_four_short", d, [["one"], ["two"], ["three"]]))

    d = Drawing()
    d.grid(xs, ys)
    filled_grid(d, xs, ys, rows3)
    d.text(2.1, 22.9, "a0")
    out.append(("shadowed_text", d, rows3))

    d = Drawing()
    d.box(0, 0, 60, 40)
    for y, s in ((33, "first"), (25, "second"), (17, "third"), (5, "last")):
        d.text(2, y, s)
    out.append(("framed_list", d, [["first"], ["second"], ["third"], ["last"]]))

    # A blank form: every cell empty; Calc shows nothing, so only its paste is checked.
    d = Drawing()
    d.grid(xs, ys)
    out.append(("blank_form", d, []))

    # Boxes with their corners cut off, stacked with room between them.
    d = Drawing()
    for x0, y0, x1, y1 in ((0, 20, 60, 40), (0, 0, 60, 16)):
        c = 4
        d.h(y0, x0 + c, x1 - c)
        d.h(y1, x0 + c, x1 - c)
        d.v(x0, y0 + c, y1 - c)
        d.v(x1, y0 + c, y1 - c)
        d.line(x0, y0 + c, x0 + c, y0)
        d.line(x1 - c, y0, x1, y0 + c)
        d.line(x0, y1 - c, x0 + c, y1)
        d.line(x1 - c, y1, x1, y1 - c)
    d.v(30, 0, 16)
    d.text(2, 33, "firm")
    d.text(2, 25, "address")
    d.text(2, 8, "project")
    d.text(32, 8, "sheet")
    out.append(("chamfered_boxes", d, [["firm\naddress", ""], ["project", "sheet"]]))
    return out


# --- running tolvik and reading Calc back --------------------------------------------------


def html_of(tool, exchange_bytes, work, name):
    folder = os.path.join(work, name)
    os.makedirs(folder)
    shutil.copy(tool, os.path.join(folder, "tolvik"))
    with open(os.path.join(folder, "tolvik.dat"), "wb") as f:
        f.write(b"50\r\n50\r\n0\r\n1\r\n")  # left, top, quote option off, shape box ticked
    with open(os.path.join(folder, "JWC_TEMP.TXT"), "wb") as f:
        f.write(exchange_bytes)
    html = os.path.join(folder, "clip.html")
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    done = subprocess.run([os.path.join(folder, "tolvik"), "--html", html], input=b"ok\n",
                          capture_output=True, timeout=TOOL_TIMEOUT, env=env, check=False)
    if done.returncode != 0 or not os.path.exists(html):
        raise SystemExit("tolvik failed on %s (%d): %s" % (
            name, done.returncode, done.stderr.decode(errors="replace")))
    with open(html, "rb") as f:
        return f.read()


def calc_grid(sheet):
    """The used area row by row; a merged area's text in its top-left cell, covered cells ""."""
    cursor = sheet.createCursor()
    cursor.gotoEndOfUsedArea(False)
    end = cursor.getRangeAddress()
    return [[sheet.getCellByPosition(c, r).getString() for c in range(end.EndColumn + 1)]
            for r in range(end.EndRow + 1)]


def normalised(grid):
    """Empty rows and columns left out, white space ignored, a cell's lines sorted."""
    def cell(text):
        return sorted(l for l in ("".join(x.split()) for x in text.split("\n")) if l)
    cells = [[cell(t) for t in row] for row in grid]
    width = max((len(r) for r in cells), default=0)
    cells = [r + [[]] * (width - len(r)) for r in cells]
    keep_columns = [c for c in range(width) if any(r[c] for r in cells)]
    return [[r[c] for c in keep_columns] for r in cells if any(r)]


def same_line(expected, got):
    """A '?' in the drawing stands for a character its code page lacks."""
    return len(expected) == len(got) and all(g == e or g == "?" for e, g in zip(expected, got))


def same_cell(expected, got):
    got = list(got)
    for e in expected:
        match = next((g for g in got if same_line(e, g)), None)
        if match is None:
            return False
        got.remove(match)
    return not got


def same_grid(expected, got):
    return len(expected) == len(got) and all(
        len(er) == len(gr) and all(same_cell(e, g) for e, g in zip(er, gr))
        for er, gr in zip(expected, got))


def show(grid):
    return "\n".join(" | ".join("/".join(c) for c in row) for row in grid)


def check(office, tool, work, name, exchange_bytes, expected):
    data = html_of(tool, exchange_bytes, work, name)
    doc, sheet = office.paste_html(data)
    try:
        got = normalised(calc_grid(sheet))
    finally:
        doc.close(True)
    want = normalised(expected)
    if same_grid(want, got):
        return []
    return ["%s: Calc shows\n%s\nexpected\n%s" % (name, show(got), show(want))]


def main():
    if len(sys.argv) != 3:
        raise SystemExit("usage: calc_drawn_tables.py PATH/TO/tolvik SOURCE_DIR")
    tool = os.path.abspath(sys.argv[1])
    real = os.environ.get("TOLVIK_REALTABLES_DIR") or os.path.join(sys.argv[2], "..", "shared",
                                                                   "realtables")
    with office_in_temp("tolvik-calc-drawn.") as (office, work):
        failures, checked = [], 0
        for name, drawing, expected in fixtures():
            failures += check(office, tool, work, name, drawing.exchange_file(), expected)
            checked += 1
        if os.path.isdir(real):
            for name in REAL_TABLES:
                folder = os.path.join(real, name)
                with open(os.path.join(folder, "JWC_TEMP.TXT"), "rb") as f:
                    exchange = f.read()
                with open(os.path.join(folder, "expect.json"), encoding="utf-8") as f:
                    expected = json.load(f)["grid"]
                failures += check(office, tool, work, "real_" + name, exchange, expected)
                checked += 1
        else:
            print("SKIPPED the real tables: no folder %s (or TOLVIK_REALTABLES_DIR)" % real)
        return report(failures, "%d drawings pasted, %d differ" % (checked, len(failures)),
                      "%d drawings pasted into Calc read as a person reads them" % checked)


if __name__ == "__main__":
    sys.exit(main())
