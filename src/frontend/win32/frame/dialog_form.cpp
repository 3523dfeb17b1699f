/*
 * Builds a window from its FormDesign and keeps the handles that later calls work through. Create
 * makes the brushes and fonts first, then registers the window classes, creates the form and its
 * controls, and finally calls OnCreated. CreateControls files each handle and kind under the
 * control's table index, which SetText and IndexOf rely on. The object owns the window, fonts and
 * brushes and releases them in its destructor.
 */
#include "frame/dialog_form.h"

#include <algorithm>

#include "frame/native_classes.h"

namespace tolvik_win {

// The window goes first because its controls still use the fonts and brushes; the null checks
// cover a Create that stopped halfway.
DialogForm::~DialogForm() {
  if (hwnd_) DestroyWindow(hwnd_);
  if (font_) DeleteObject(font_);
  if (gothic_font_) DeleteObject(gothic_font_);
  if (form_brush_) DeleteObject(form_brush_);
  if (memo_brush_) DeleteObject(memo_brush_);
}

bool DialogForm::Create() {
  title_ = design_.title;
  form_brush_ = CreateSolidBrush(kFormColor);
  memo_brush_ = CreateSolidBrush(kMemoColor);
  font_ = MakeFont(L"Tahoma", DEFAULT_CHARSET);
  gothic_font_ = MakeFont(L"ＭＳ ゴシック", SHIFTJIS_CHARSET);
  if (!form_brush_ || !memo_brush_ || !font_ || !gothic_font_) return false;
  if (!RegisterPanelClass(instance_, form_brush_)) return false;
  if (!RegisterFormClass(instance_, design_.class_name, WindowProc, form_brush_)) return false;
  // The designed position is (0, 0); start-up moves the window to the stored one.
  hwnd_ = CreateFormWindow(instance_, design_.class_name, Wide(title_), design_.client_width,
                           design_.client_height, this);
  if (!hwnd_ || !CreateControls()) return false;
  // Runs only once every control exists, so a derived window can fill its lists here.
  OnCreated();
  return true;
}

bool DialogForm::CreateControls() {
  // Sized up front because a panel's handle is read back from this array as the parent of later
  // controls; that is why panels come first in the table.
  controls_.assign(design_.controls.size(), nullptr);
  kinds_.assign(design_.controls.size(), Kind::Label);
  for (const ControlDef& def : design_.controls) {
    const NativeControl native = NativeOf(def.kind);
    HWND parent = def.kind == Kind::Panel ? hwnd_ : Control(def.parent);
    HWND control =
        CreateWindowExW(native.ex_style, native.class_name, Wide(std::u16string(def.text)),
                        native.style, def.x, def.y, def.width, def.height, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(def.id)), instance_, nullptr);
    if (!control) return false;
    const auto at = static_cast<std::size_t>(def.ctl);
    controls_[at] = control;
    kinds_[at] = def.kind;
    HFONT font = def.face == Face::Gothic ? gothic_font_ : font_;
    // The font must be set before FitToText, which measures with the font the control reports.
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (def.kind == Kind::AutoSizeLabel) FitToText(control);
    if (def.id == kIdOk) ok_ = control;
    if (def.id == kIdCancel) cancel_ = control;
    if (!last_focus_ && (native.style & WS_TABSTOP)) last_focus_ = control;
  }
  return true;
}

void DialogForm::SetText(int ctl, std::u16string_view text) {
  HWND control = Control(ctl);
  SetWindowTextW(control, Wide(std::u16string(text)));
  if (kinds_[static_cast<std::size_t>(ctl)] == Kind::AutoSizeLabel) FitToText(control);
}

void DialogForm::FitToText(HWND label) {
  int length = GetWindowTextLengthW(label);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  GetWindowTextW(label, text.data(), length + 1);
  text.resize(static_cast<size_t>(length));
  if (text.empty()) text = L" ";  // an empty label keeps the height of a line

  HDC dc = GetDC(label);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
  RECT rc = {0, 0, 0, 0};
  // DT_CALCRECT only measures and draws nothing; DT_NOPREFIX counts an ampersand as an ordinary
  // character.
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rc,
            DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
  SelectObject(dc, old);
  ReleaseDC(label, dc);
  SetWindowPos(label, nullptr, 0, 0, rc.right - rc.left, rc.bottom - rc.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Gives -1 for a window that is not in the table, such as the form itself.
int DialogForm::IndexOf(HWND control) const {
  const auto found = std::find(controls_.begin(), controls_.end(), control);
  return found == controls_.end() ? -1 : static_cast<int>(found - controls_.begin());
}

app::WindowPos DialogForm::FormPosition() const {
  // For a minimized window GetWindowRect reports a place off the screen, so the restored position
  // is taken from its placement instead.
  if (IsIconic(hwnd_)) {
    // The placement is kept in work-area coordinates, which differ from screen coordinates by
    // the taskbar's room.
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof placement;
    GetWindowPlacement(hwnd_, &placement);
    POINT pt = {placement.rcNormalPosition.left, placement.rcNormalPosition.top};
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(MonitorFromRect(&placement.rcNormalPosition, MONITOR_DEFAULTTOPRIMARY),
                        &info)) {
      // With a 40-pixel taskbar along the top, rcWork.top - rcMonitor.top is 40, so a stored top
      // of 100 becomes 140 on the screen.
      pt.x += info.rcWork.left - info.rcMonitor.left;
      pt.y += info.rcWork.top - info.rcMonitor.top;
    }
    return {static_cast<std::int32_t>(pt.x), static_cast<std::int32_t>(pt.y)};
  }
  RECT rc = {};
  GetWindowRect(hwnd_, &rc);
  return {static_cast<std::int32_t>(rc.left), static_cast<std::int32_t>(rc.top)};
}

void DialogForm::MoveForm(app::WindowPos pos) {
  SetWindowPos(hwnd_, nullptr, pos.left, pos.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int DialogForm::ShowBox(const std::u16string& text, UINT type) {
  return MessageBoxW(hwnd_, Wide(text), Wide(title_), type);
}

// Posted, not sent, so the caller finishes before the close is handled.
void DialogForm::PostClose() { PostMessageW(hwnd_, WM_CLOSE, 0, 0); }

COLORREF DialogForm::TextColour(int) { return GetSysColor(COLOR_WINDOWTEXT); }

}  // namespace tolvik_win
