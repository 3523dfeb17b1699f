#!/usr/bin/python3
"""Sheets built in LibreOffice Calc, drawn from Calc's own HTML and pasted back: the real round
trip of a range with merged cells, two-line cells and codes.

Each sheet below is filled in a new Calc document through UNO (merges, line breaks, numbers,
codes such as 007 held as text, alignment). Calc then writes the range twice, as a user's copy
would carry it: the HTML its copy offers (the controller's transferable, `text/html`, with the
plain text beside it) and the document saved with its HTML filter. Each goes to a copy of
tolvik-draw (`--html`, and `--tsv` for the text beside it) behind a host-like exchange file; the
lines and texts it draws go to tolvik behind the header the host puts before a selection, and
tolvik's "HTML Format" bytes (`--html`) are pasted into a new Calc document. Every cell of the
range must come back as in the sheet: its text, whether it is a number or a text, its merged
area, and the alignment where the sheet sets one.

What Calc writes that a browser reads otherwise (seen with LibreOffice 7.4.7): a run of spaces
inside a text is written as it is, which a browser would read as one space; the reader keeps it in
a document Calc wrote. A cell without alignment of its own must come back without one or with the
one the spreadsheet's default shows (texts left, numbers right). Where a sheet expects a cell
back otherwise (a text ` 12.50` arrives as the number), the sheet says so.

Usage: calc_html_draw.py PATH/TO/tolvik-draw PATH/TO/tolvik
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

import uno

import calc_office
from calc_uno import Office, merged_area, store_as, transfer_data

TOOL_TIMEOUT = 30

# The host's file for a drawing: scale 1:100, current text type 2 (2.5 x 2.5 mm), the indicated
# point at (1000, 2000). The export gets the same header without the point.
HEADER = ("hq\r\nhk 0\r\nhs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100\r\n"
          "hcw 2 2.5 3 4 5 6 7 8 10 3.5\r\nhch 2 2.5 3 4 5 6 7 8 10 3.5\r\n"
          "hcd 0 0 0.5 0.5 0.5 1 1 1 1 0\r\nhcc 1 1 2 2 3 3 4 4 5 1\r\nhn 0 0 0 0\r\n")
POINT = "hp1 1000 2000\r\n"
ATTRIBUTES = "lg0\r\nly0\r\nlc1\r\nlt1\r\ncn2\r\n#\r\n"
ENTITY = re.compile(rb"^(-?[0-9.]+ |ch )")

# --- the sheets ----------------------------------------------------------------------------
# A sheet: its range, the cells (a str is entered as a text, "\n" a line break in the cell; an
# int or float as a number), merged ranges, alignment set on cells, number formats, notes (Calc
# writes a note into its cell's HTML, hidden by its style sheet: it must not be drawn).


def sheet(name, area, cells, merges=(), align=None, formats=None, notes=None, back=None,
          lines=None):
    """`lines`: a sheet without text is only drawn (tolvik copies no table without text): the
    (row lines, column lines) tolvik-draw must draw, and no text."""
    return dict(name=name, area=area, cells=cells, merges=merges, align=align or {},
                formats=formats or {}, notes=notes or {}, back=back or {}, lines=lines)


SHEETS = [
    sheet("finishing_schedule", "A1:D5", {
        "A1": "仕上表",
        "A2": "室名", "B2": "仕上",
        "B3": "床", "C3": "壁", "D3": "天井",
        "A4": "事務室", "B4": "タイルカーペット\nt=6.5", "C4": "PB t=12.5\nEP塗",
        "D4": "岩綿吸音板",
        "A5": "廊下", "B5": "長尺シート", "D5": 2700,
    }, merges=["A1:D1", "A2:A3", "B2:D2"],
        align={"A1": "CENTER", "A2": "CENTER", "B2": "CENTER", "B3": "CENTER", "C3": "CENTER",
               "D3": "CENTER"}),
    sheet("door_schedule", "A1:E7", {
        "A1": "建具表",
        "A2": "符号", "B2": "W", "C2": "H", "D2": "数量", "E2": "備考",
        "A3": "007", "B3": 900, "C3": 2100, "D3": 2,
        "A4": "AD-1", "B4": 1200, "C4": 2100, "D4": "(1)", "E4": "片開き\n戸当り付",
        "A5": "SD-10", "B5": 800, "C5": "別途\n協議", "E5": "+1",
        "A6": "0012", "B6": "1/2", "E6": "12%",
        "A7": "計", "E7": 5,
    }, merges=["A1:E1", "C5:D6", "A7:D7"],
        align={"A1": "CENTER", "C5": "CENTER", "A7": "RIGHT", "E2": "CENTER"},
        formats={"B4": "#,##0"}, notes={"A4": "メモ：戸当り要確認", "C5": "別途協議の範囲"}),
    # A merged text with more lines than its rows hold, and one wider than its columns.
    sheet("tall_and_wide", "A1:C5", {
        "A1": "項目", "B1": "内容", "C1": "備考",
        "A2": "一\n二\n三\n四", "B2": "a", "C2": "x",
        "B3": "b", "C3": "y",
        "B4": "c", "C4": "z",
        "A5": "合計欄の説明はこの一行に収まらないほど長い",
    }, merges=["A2:A4", "A5:C5"]),
    # Each alignment on texts and numbers, the widest cell of its column among them.
    sheet("alignment", "A1:C4", {
        "A1": "左寄せの見出し", "B1": "中央の見出し", "C1": "右寄せの見出し",
        "A2": 1250, "B2": "短", "C2": "x",
        "A3": "文字", "B3": 3.5, "C3": 42,
        "A4": "既定の文字", "B4": 7, "C4": "右",
    }, align={"A1": "LEFT", "B1": "CENTER", "C1": "RIGHT", "A2": "LEFT", "B2": "CENTER",
              "C2": "RIGHT", "B3": "CENTER", "C3": "LEFT", "C4": "RIGHT"},
        formats={"A2": "#,##0", "B3": "0.00"}),
    # Spaces as typed: leading, trailing and doubled in texts, and a number typed with blanks.
    sheet("spaces", "A1:B2", {
        "A1": "  a  b  ", "B1": " 12.50",
        "A2": "品名　 仕様", "B2": "末尾 ",
    }, back={"B1": ("VALUE", "12.50")}),
    # A blank form: no text at all, two merges. Row lines: 4 across, less the one inside A2:A3
    # (then drawn beside it); column lines: 4, two of them only below the merged first row.
    sheet("blank_form", "A1:C3", {}, merges=["A1:C1", "A2:A3"], lines=(4, 4)),
]


def build(office, plan):
    doc, sh = office.new_calc_document()
    for ref, value in plan["cells"].items():
        cell = sh.getCellRangeByName(ref)
        if isinstance(value, str):
            cell.setString(value)
        else:
            cell.setValue(value)
    for ref, fmt in plan["formats"].items():
        formats = doc.getNumberFormats()
        key = formats.queryKey(fmt, doc.CharLocale, False)
        if key == -1:
            key = formats.addNew(fmt, doc.CharLocale)
        sh.getCellRangeByName(ref).NumberFormat = key
    for ref, justify in plan["align"].items():
        sh.getCellRangeByName(ref).HoriJustify = justify_value(justify)
    for ref in plan["merges"]:
        sh.getCellRangeByName(ref).merge(True)
    for ref, note in plan["notes"].items():
        sh.Annotations.insertNew(sh.getCellRangeByName(ref).CellAddress, note)
    return doc, sh


def justify_value(name):
    return uno.Enum("com.sun.star.table.CellHoriJustify", name)


# --- what Calc writes ----------------------------------------------------------------------


def calc_sources(doc, sh, plan, folder):
    """[(label, html path, tsv path or None)] of the range as Calc writes it."""
    controller = doc.getCurrentController()
    controller.select(sh.getCellRangeByName(plan["area"]))
    copied = controller.getTransferable()
    html = transfer_data(copied, "text/html")
    if html is None:
        raise SystemExit("%s: Calc's copy offers no text/html" % plan["name"])
    try:
        text = transfer_data(copied, "text/plain;charset=utf-16")
    except uno.getClass("com.sun.star.datatransfer.UnsupportedFlavorException"):
        text = None  # a blank range: Calc lists the text but has none
    if text is None and plan["cells"]:
        raise SystemExit("%s: Calc's copy offers no text" % plan["name"])
    copy_html = os.path.join(folder, plan["name"] + ".copy.html")
    copy_tsv = os.path.join(folder, plan["name"] + ".copy.tsv") if text is not None else None
    with open(copy_html, "wb") as f:
        f.write(html)
    if copy_tsv:
        with open(copy_tsv, "wb") as f:
            f.write(text.encode("utf-8") if isinstance(text, str) else text)
    saved_html = os.path.join(folder, plan["name"] + ".saved.html")
    store_as(doc, saved_html, "HTML (StarCalc)")
    return [("copy", copy_html, copy_tsv), ("saved", saved_html, None)]


# --- the two tools -------------------------------------------------------------------------


def run_tool(program, folder, exchange, stdin, args):
    os.makedirs(folder)
    copy = os.path.join(folder, os.path.basename(program))
    shutil.copy2(program, copy)
    with open(os.path.join(folder, "JWC_TEMP.TXT"), "wb") as f:
        f.write(exchange)
    done = subprocess.run([copy] + args, input=stdin, env=calc_office.headless_env(),
                          capture_output=True, timeout=TOOL_TIMEOUT, check=False)
    if done.returncode != 0:
        raise SystemExit("%s failed in %s (status %d): %s" % (
            os.path.basename(program), folder, done.returncode,
            done.stderr.decode(errors="replace")))
    with open(os.path.join(folder, "JWC_TEMP.TXT"), "rb") as f:
        return f.read(), done.stderr.decode(errors="replace")


def draw(program, work, label, html, tsv):
    """tolvik-draw on Calc's HTML: the entity lines it drew, and its window."""
    args = ["--html", html] + (["--tsv", tsv] if tsv else [])
    drawn, window = run_tool(program, os.path.join(work, label + ".draw"),
                             (HEADER + POINT + ATTRIBUTES).encode("cp932"), b"ok\n", args)
    entities = [line for line in drawn.split(b"\r\n") if ENTITY.match(line)]
    if not entities:
        raise SystemExit("%s: tolvik-draw drew nothing; its window:\n%s" % (label, window))
    return entities, window


def check_lines_only(label, plan, entities, window):
    """A sheet without text: the lines it must have and no text, and the window's notice."""
    failures = []
    rows = sum(1 for e in entities if not e.startswith(b"ch ") and e.split()[1] == e.split()[3])
    columns = sum(1 for e in entities if not e.startswith(b"ch ") and e.split()[0] == e.split()[2])
    if (rows, columns) != plan["lines"]:
        failures.append("%s: %d row and %d column lines, expected %r" % (
            label, rows, columns, plan["lines"]))
    if any(e.startswith(b"ch ") for e in entities):
        failures.append("%s: a text drawn" % label)
    if "文字のない表です" not in window:
        failures.append("%s: the window does not say the table holds no text" % label)
    return failures


def draw_and_export(draw_program, tolvik, work, label, html, tsv):
    """tolvik-draw on Calc's HTML, tolvik on what it drew: tolvik's "HTML Format" bytes."""
    entities, _ = draw(draw_program, work, label, html, tsv)
    exported = os.path.join(work, label + ".export.html")
    run_tool(tolvik, os.path.join(work, label + ".export"),
             (HEADER + ATTRIBUTES).encode("cp932") + b"\r\n".join(entities) + b"\r\n",
             b"ok\n\n", ["--html", exported])
    if not os.path.exists(exported):
        raise SystemExit("%s: tolvik wrote no HTML" % label)
    with open(exported, "rb") as f:
        return f.read()


# --- comparing -----------------------------------------------------------------------------


def cell_state(sh, column, row):
    cell = sh.getCellByPosition(column, row)
    return (cell.getType().value, cell.getString(), merged_area(sh, cell))


def side(sheet, column, row, kind):
    """Where a cell shows: its alignment, or the default's (numbers right, texts left)."""
    justify = sheet.getCellByPosition(column, row).HoriJustify.value
    if justify != "STANDARD":
        return justify
    return "RIGHT" if kind == "VALUE" else "LEFT"


def compare(label, plan, original, pasted):
    failures = []
    area = original.getCellRangeByName(plan["area"]).getRangeAddress()
    for row in range(area.StartRow, area.EndRow + 2):  # one row and column past the range
        for column in range(area.StartColumn, area.EndColumn + 2):
            want = shown_as = cell_state(original, column, row)
            got = cell_state(pasted, column, row)
            ref = original.getCellByPosition(column, row).AbsoluteName.split(".")[-1]
            ref = ref.replace("$", "")
            if ref in plan["back"]:
                want = plan["back"][ref] + (want[2],)
            where = "%s %s" % (label, ref)
            if want != got:
                failures.append("%s: (kind, text, merged area) %r, expected %r" % (
                    where, got, want))
            if ref in plan["align"] or got[0] == "EMPTY":
                continue
            # No alignment of its own: it must show on the side the sheet showed it.
            want_side = side(original, column, row, shown_as[0])
            got_side = side(pasted, column, row, got[0])
            if got_side != want_side:
                failures.append("%s: shown %s, the sheet showed it %s" % (
                    where, got_side, want_side))
    for ref, justify in plan["align"].items():
        got = pasted.getCellRangeByName(ref).HoriJustify.value
        if got != justify:
            failures.append("%s %s: alignment %s, expected %s" % (label, ref, got, justify))
    return failures


def main():
    if len(sys.argv) != 3:
        raise SystemExit("usage: calc_html_draw.py PATH/TO/tolvik-draw PATH/TO/tolvik")
    draw_program, tolvik = (os.path.abspath(p) for p in sys.argv[1:])
    work = tempfile.mkdtemp(prefix="tolvik-calc-draw.")
    office, keep, failures, checked = None, False, [], 0
    try:
        office = Office(work)
        for plan in SHEETS:
            doc, original = build(office, plan)
            for source, html, tsv in calc_sources(doc, original, plan, work):
                label = "%s/%s" % (plan["name"], source)
                if plan["lines"] and source != "copy":
                    continue  # Calc saves a sheet without content without a table
                if plan["lines"]:
                    entities, window = draw(draw_program, work, label.replace("/", "."), html, tsv)
                    problems = check_lines_only(label, plan, entities, window)
                    keep = keep or bool(problems)
                    failures += problems
                    checked += 1
                    continue
                exported = draw_and_export(draw_program, tolvik, work, label.replace("/", "."),
                                           html, tsv)
                pasted_doc, pasted = office.paste_html(exported)
                problems = compare(label, plan, original, pasted)
                if problems:
                    keep = True
                    failures += problems
                pasted_doc.close(True)
                checked += 1
            doc.close(True)
        if failures:
            print("\n".join("FAIL " + f for f in failures), file=sys.stderr)
            print("work folder kept (Calc's HTML, the drawings, the exports): " + work,
                  file=sys.stderr)
            return 1
        print("%d round trips of %d Calc sheets give the sheets back cell for cell" %
              (checked, len(SHEETS)))
        return 0
    finally:
        if office is not None:
            office.close()
        if not keep:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
