// The tool's window behaviour: start-up, OK, Cancel, close, the table export and the settings.
// It decides what happens and in which order and tells a View (view.h) what to show.
#pragma once

#include <memory>
#include <string>

#include "app/export/table_export.h"
#include "app/export/view.h"
#include "app/table/table_model.h"
#include "jwwgaibu/jwwgaibu.h"

namespace app {

class TForm1 {
 public:
  explicit TForm1(View& view) : view_(view) {}

  // Before the window first shows: finds the tool folder and the settings file, loads the
  // settings, places the window and loads the exchange file into JG.
  void FormShow();
  // OK: close with the export (the text; with the shape box checked, its HTML beside it).
  void Button1Click();
  // Cancel: close without touching the clipboard, the exchange file or the settings.
  void Button2Click();
  // The shape box changed: the memo explains the reading it now selects.
  void CheckBox2Click();
  // Every way of closing ends here. After OK: export, then save the window's position and the
  // option. In every case JG is freed; a second call does nothing more.
  void FormClose();

  // The export: counters and status, clipboard, completion message, comment to the host and
  // the exchange file written back. When the table cannot be copied and the user gives up, the
  // host is told so instead and no completion message is shown.
  void RunGaibuProc();
  // Fmx, Fmy and the check boxes from the settings file, or the defaults 50, 50, quote
  // unchecked, shape checked.
  void OpenDatFile();
  // Fmx, Fmy and the check boxes into the settings file.
  void SaveDatFile();

  // The data object of this run: created by FormShow, freed by FormClose.
  std::unique_ptr<TJGdata> JG;
  // The executable's folder with its trailing separator; set by FormShow.
  std::u16string ToolDir;

  // Read-only views of the private state, for the front ends and tests.
  const std::u16string& datFile() const { return DatFile; }
  bool okFlag() const { return OKflag; }

 private:
  // Copies the table (with the HTML written from `model` when there is one), asking the user
  // whether to try again for as long as it fails; true once it is on the clipboard, false when
  // the user cancelled.
  bool CopyTable(const std::u16string& text, const TableModel* model, bool quote);
  void ShowLabel(Label label, const std::u16string& text);
  // The counters and status steps of an export, in the order the window shows them.
  void ShowProgress(const ExportCounts& counts);

  View& view_;
  std::u16string DatFile;
  std::u16string ExchangeFile;
  bool OKflag = false;
  Integer Fmx = 0;
  Integer Fmy = 0;
};

}  // namespace app
