"""A headless LibreOffice driven through UNO: new Calc documents, and pastes of exact bytes
offered as Windows' "HTML Format" flavour, the way a paste from the clipboard reaches Calc.
Needs Debian's /usr/bin/python3, which has the uno module (python3-uno)."""
import contextlib
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time

import uno
import unohelper
from com.sun.star.beans import PropertyValue
from com.sun.star.datatransfer import DataFlavor, XTransferable
from com.sun.star.datatransfer import UnsupportedFlavorException

import calc_office

HTML_FLAVOUR = 'application/x-openoffice-html-simple;windows_formatname="HTML Format"'
CONNECT_DEADLINE = 120  # seconds for the office to accept the connection


class Transferable(unohelper.Base, XTransferable):
    """Offers exactly the given bytes under the HTML Format flavour, as the clipboard does."""

    def __init__(self, data):
        self.data = data

    def _flavour(self):
        f = DataFlavor()
        f.MimeType = HTML_FLAVOUR
        f.HumanPresentableName = "HTML Format"
        f.DataType = uno.getTypeByName("[]byte")
        return f

    def getTransferData(self, flavor):
        if flavor.MimeType != HTML_FLAVOUR:
            raise UnsupportedFlavorException()
        return uno.ByteSequence(self.data)

    def getTransferDataFlavors(self):
        return (self._flavour(),)

    def isDataFlavorSupported(self, flavor):
        return flavor.MimeType == HTML_FLAVOUR


def _free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def _property(name, value):
    p = PropertyValue()
    p.Name, p.Value = name, value
    return p


class Office:
    """One office process with a private profile under `work`; close() ends it."""

    def __init__(self, work):
        calc_office.require_soffice()
        port = _free_port()
        profile = calc_office.new_profile(os.path.join(work, "profile"))
        self.process = subprocess.Popen(
            ["soffice", profile, "--headless", "--invisible", "--norestore", "--nologo",
             "--nodefault",
             "--accept=socket,host=127.0.0.1,port=%d;urp;StarOffice.ComponentContext" % port],
            env=calc_office.headless_env(), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        local = uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext(
            "com.sun.star.bridge.UnoUrlResolver", local)
        url = "uno:socket,host=127.0.0.1,port=%d;urp;StarOffice.ComponentContext" % port
        deadline = time.monotonic() + CONNECT_DEADLINE
        while True:
            try:
                self.ctx = resolver.resolve(url)
                break
            except Exception:  # NoConnectException until the office listens
                if self.process.poll() is not None:
                    raise SystemExit("soffice exited (%d) before accepting" %
                                     self.process.returncode)
                if time.monotonic() > deadline:
                    self.process.kill()
                    raise SystemExit("soffice did not accept a connection in %d s" %
                                     CONNECT_DEADLINE)
                time.sleep(0.5)
        self.desktop = self.ctx.ServiceManager.createInstanceWithContext(
            "com.sun.star.frame.Desktop", self.ctx)

    def new_calc_document(self):
        """A hidden, empty Calc document and its first sheet."""
        doc = self.desktop.loadComponentFromURL("private:factory/scalc", "_blank", 0,
                                                (_property("Hidden", True),))
        return doc, doc.Sheets.getByIndex(0)

    def paste_html(self, data):
        """A new document with `data` pasted at A1 as "HTML Format"; returns (doc, sheet)."""
        doc, sheet = self.new_calc_document()
        controller = doc.getCurrentController()
        controller.select(sheet.getCellRangeByName("A1"))
        controller.insertTransferable(Transferable(data))
        return doc, sheet

    def close(self):
        try:
            self.desktop.terminate()
        except Exception:  # the bridge closes as the office quits
            pass
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.process.kill()


def store_as(doc, path, filter_name):
    doc.storeToURL(uno.systemPathToFileUrl(path), (_property("FilterName", filter_name),))


def transfer_data(transferable, mime_type):
    """What a transferable holds under `mime_type` (bytes, or str for text), or None."""
    for flavour in transferable.getTransferDataFlavors():
        if flavour.MimeType == mime_type:
            data = transferable.getTransferData(flavour)
            if isinstance(data, str):  # text flavours come as a string
                return data
            return bytes(data.value if hasattr(data, "value") else data)
    return None


def merged_area(sheet, cell):
    """(row, column, rows, columns) of the merged area holding `cell`, or of the cell alone."""
    cursor = sheet.createCursorByRange(cell)
    cursor.collapseToMergedArea()
    a = cursor.getRangeAddress()
    return (a.StartRow, a.StartColumn, a.EndRow - a.StartRow + 1,
            a.EndColumn - a.StartColumn + 1)


@contextlib.contextmanager
def office_in_temp(prefix):
    """(office, work folder): an office with its profile in a fresh folder, both gone after."""
    work = tempfile.mkdtemp(prefix=prefix)
    office = None
    try:
        office = Office(work)
        yield office, work
    finally:
        if office is not None:
            office.close()
        shutil.rmtree(work, ignore_errors=True)


def report(failures, failed_line, passed_line):
    """Prints the failures and `failed_line`, or `passed_line`; the exit code."""
    if failures:
        print("\n".join("FAIL " + f for f in failures), file=sys.stderr)
        print(failed_line)
        return 1
    print(passed_line)
    return 0
