#include "draw_window.h"

#include <string_view>

#include "app/draw/draw_settings.h"
#include "app/draw/draw_texts.h"
#include "app/window_common.h"
#include "myfunc/myfunc.h"
#include "panel.h"
#include "window_frame.h"

namespace tolvik_win {
namespace {

constexpr wchar_t kWindowClass[] = L"TolvikDrawForm";
constexpr int kClientWidth = 493;
constexpr int kClientHeight = 336;
constexpr unsigned kProblemColor = 0x000000C0;  // dark red
constexpr int kIdType = 101;
constexpr int kIdFactor = 102;
constexpr int kIdAlign = 103;

enum class Kind { Panel, Label, Preview, Combo, Edit, DefaultButton, Button };

struct ControlDef {
  DrawWindow::Ctl ctl;
  Kind kind;
  DrawWindow::Ctl parent;
  int x, y, width, height;
  std::u16string_view text;
  int id;
};

using W = DrawWindow;
// Panels first, then each panel's children in Tab order.
constexpr ControlDef kControls[] = {
    {W::kPanel1, Kind::Panel, W::kPanel1, 0, 0, 493, 295, u"", 0},
    {W::kPanel2, Kind::Panel, W::kPanel2, 0, 295, 493, 41, u"", 0},
    {W::kLabel1, Kind::Label, W::kPanel1, 8, 4, 470, 16, app::kDrawLabel1, 0},
    {W::kLabel2, Kind::Label, W::kPanel1, 8, 22, 470, 16, app::kDrawLabel2, 0},
    {W::kSize, Kind::Label, W::kPanel1, 8, 44, 477, 16, u"", 0},
    {W::kPreviewCaption, Kind::Label, W::kPanel1, 8, 62, 300, 16, app::kDrawPreviewCaption, 0},
    {W::kPreview, Kind::Preview, W::kPanel1, 8, 80, 477, 92, u"", 0},
    {W::kNotice1, Kind::Label, W::kPanel1, 8, 176, 477, 16, u"", 0},
    {W::kNotice2, Kind::Label, W::kPanel1, 8, 194, 477, 16, u"", 0},
    {W::kTypeCaption, Kind::Label, W::kPanel1, 8, 218, 110, 16, app::kDrawTextTypeCaption, 0},
    {W::kType, Kind::Combo, W::kPanel1, 120, 214, 365, 260, u"", kIdType},
    {W::kFactorCaption, Kind::Label, W::kPanel1, 8, 244, 280, 16, app::kDrawRowFactorCaption, 0},
    {W::kFactor, Kind::Edit, W::kPanel1, 300, 240, 60, 22, u"", kIdFactor},
    {W::kAlignCaption, Kind::Label, W::kPanel1, 8, 270, 110, 16, app::kDrawAlignmentCaption, 0},
    {W::kAlign, Kind::Combo, W::kPanel1, 120, 266, 240, 120, u"", kIdAlign},
    {W::kOk, Kind::DefaultButton, W::kPanel2, 9, 5, 85, 35, app::kButtonOk, kIdOk},
    {W::kCancel, Kind::Button, W::kPanel2, 100, 4, 130, 35, app::kButtonCancel, kIdCancel},
};

struct Native {
  const wchar_t* name;
  DWORD style;
  DWORD ex_style;
};

Native NativeOf(Kind kind) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  switch (kind) {
    case Kind::Panel:
      return {kPanelClass, kChild | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
    case Kind::Label:
      return {L"STATIC", kChild | SS_NOPREFIX | SS_LEFTNOWORDWRAP, 0};
    case Kind::Preview:
      return {L"EDIT",
              kChild | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL |
                  ES_AUTOHSCROLL,
              WS_EX_CLIENTEDGE};
    case Kind::Combo:
      return {L"COMBOBOX", kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0};
    case Kind::Edit:
      return {L"EDIT", kChild | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case Kind::DefaultButton:
      return {L"BUTTON", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON | BS_NOTIFY, 0};
    case Kind::Button:
      return {L"BUTTON", kChild | WS_TABSTOP | BS_PUSHBUTTON | BS_NOTIFY, 0};
  }
  return {L"STATIC", kChild, 0};
}

std::u16string WindowText(HWND hwnd) {
  const int length = GetWindowTextLengthW(hwnd);
  std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
  GetWindowTextW(hwnd, reinterpret_cast<wchar_t*>(text.data()), length + 1);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

}  // namespace

DrawWindow::DrawWindow(HINSTANCE instance) : DialogForm(instance) {}

DrawWindow::~DrawWindow() {
  if (preview_font_) DeleteObject(preview_font_);
}

bool DrawWindow::Create() {
  preview_font_ = MakeFont(L"ＭＳ ゴシック", SHIFTJIS_CHARSET);
  if (!preview_font_) return false;
  return CreateFrame(kWindowClass, std::u16string(app::kDrawAppTitle), kClientWidth,
                     kClientHeight) &&
         CreateControls();
}

bool DrawWindow::CreateControls() {
  for (const ControlDef& def : kControls) {
    const Native native = NativeOf(def.kind);
    HWND parent = def.kind == Kind::Panel ? hwnd() : C(def.parent);
    HWND control =
        CreateWindowExW(native.ex_style, native.name, Wide(std::u16string(def.text)), native.style,
                        def.x, def.y, def.width, def.height, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(def.id)), instance(), nullptr);
    if (!control) return false;
    controls_[def.ctl] = control;
    SendMessageW(control, WM_SETFONT,
                 reinterpret_cast<WPARAM>(def.kind == Kind::Preview ? preview_font_ : font()),
                 FALSE);
  }
  for (std::u16string_view label : app::kDrawAlignmentLabels) {
    SendMessageW(C(kAlign), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(std::u16string(label))));
  }
  SetDialogControls(C(kOk), C(kCancel), C(kType));
  return true;
}

int DrawWindow::Run(int show_command) {
  RunLoop(show_command);
  return form_.failed() ? 1 : 0;
}

void DrawWindow::OnButton(int id) {
  if (id == kIdOk) form_.OkClick();
  if (id == kIdCancel) form_.CancelClick();
}

COLORREF DrawWindow::TextColour(HWND control, bool& memo) {
  memo = control == C(kPreview);
  const bool red =
      (control == C(kSize) && problem_) || control == C(kNotice1) || control == C(kNotice2);
  return red ? kProblemColor : GetSysColor(COLOR_WINDOWTEXT);
}

bool DrawWindow::ListOpen() const {
  return SendMessageW(C(kType), CB_GETDROPPEDSTATE, 0, 0) ||
         SendMessageW(C(kAlign), CB_GETDROPPEDSTATE, 0, 0);
}

void DrawWindow::SetTextTypeChoices(const std::vector<std::u16string>& labels) {
  SendMessageW(C(kType), CB_RESETCONTENT, 0, 0);
  for (const std::u16string& label : labels) {
    SendMessageW(C(kType), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(label)));
  }
}

void DrawWindow::ShowTable(const std::u16string& size_line,
                           const std::vector<std::u16string>& preview) {
  problem_ = false;
  SetWindowTextW(C(kSize), Wide(size_line));
  std::u16string text;
  for (const std::u16string& row : preview) text += row + u"\r\n";
  SetWindowTextW(C(kPreview), Wide(text));
}

void DrawWindow::ShowProblem(const std::u16string& message) {
  problem_ = true;
  SetWindowTextW(C(kSize), Wide(message));
  SetWindowTextW(C(kPreview), L"");
}

void DrawWindow::ShowNotices(const std::vector<std::u16string>& notices) {
  SetWindowTextW(C(kNotice1), Wide(notices.size() > 0 ? notices[0] : u""));
  SetWindowTextW(C(kNotice2), Wide(notices.size() > 1 ? notices[1] : u""));
}

void DrawWindow::ShowError(const std::u16string& message) {
  MessageBoxW(hwnd(), Wide(message), Wide(std::u16string(app::kDrawAppTitle)),
              MB_OK | MB_ICONERROR);
}

void DrawWindow::SetOkEnabled(bool enabled) {
  EnableWindow(C(kOk), enabled ? TRUE : FALSE);
  // The focus starts on the text type; Enter presses OK from there when it can.
}

app::DrawOptions DrawWindow::GetOptions() {
  app::DrawOptions o;
  o.text_type = static_cast<int>(SendMessageW(C(kType), CB_GETCURSEL, 0, 0));
  o.row_factor = app::ParseRowFactor(WindowText(C(kFactor)));
  const auto align = SendMessageW(C(kAlign), CB_GETCURSEL, 0, 0);
  o.alignment =
      align >= 0 && align <= 3 ? static_cast<app::Alignment>(align) : app::Alignment::kAuto;
  return o;
}

void DrawWindow::SetOptions(const app::DrawOptions& o) {
  SendMessageW(C(kType), CB_SETCURSEL, static_cast<WPARAM>(o.text_type), 0);
  SetWindowTextW(C(kFactor), Wide(DblToTxt(o.row_factor)));
  SendMessageW(C(kAlign), CB_SETCURSEL, static_cast<WPARAM>(o.alignment), 0);
}

app::WindowPos DrawWindow::GetPosition() { return FormPosition(hwnd()); }

void DrawWindow::MoveTo(app::WindowPos pos) { MoveForm(hwnd(), pos); }

void DrawWindow::Close() { PostClose(); }

}  // namespace tolvik_win
