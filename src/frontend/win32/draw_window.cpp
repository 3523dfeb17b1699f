#include "draw_window.h"

#include <string_view>

#include "app/draw_settings.h"
#include "app/draw_texts.h"
#include "app/window_texts.h"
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

DrawWindow::DrawWindow(HINSTANCE instance) : instance_(instance) {}

DrawWindow::~DrawWindow() {
  if (hwnd_) DestroyWindow(hwnd_);
  if (font_) DeleteObject(font_);
  if (preview_font_) DeleteObject(preview_font_);
  if (form_brush_) DeleteObject(form_brush_);
  if (memo_brush_) DeleteObject(memo_brush_);
}

bool DrawWindow::Create() {
  form_brush_ = CreateSolidBrush(kFormColor);
  memo_brush_ = CreateSolidBrush(kMemoColor);
  font_ = MakeFont(L"Tahoma", DEFAULT_CHARSET);
  preview_font_ = MakeFont(L"ＭＳ ゴシック", SHIFTJIS_CHARSET);
  if (!form_brush_ || !memo_brush_ || !font_ || !preview_font_) return false;
  if (!RegisterPanelClass(instance_, form_brush_)) return false;
  if (!RegisterFormClass(instance_, kWindowClass, WindowProc, form_brush_)) return false;
  hwnd_ = CreateForm(instance_, kWindowClass, std::u16string(app::kDrawAppTitle), kClientWidth,
                     kClientHeight, this);
  return hwnd_ && CreateControls();
}

bool DrawWindow::CreateControls() {
  for (const ControlDef& def : kControls) {
    const Native native = NativeOf(def.kind);
    HWND parent = def.kind == Kind::Panel ? hwnd_ : C(def.parent);
    HWND control =
        CreateWindowExW(native.ex_style, native.name, Wide(std::u16string(def.text)), native.style,
                        def.x, def.y, def.width, def.height, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(def.id)), instance_, nullptr);
    if (!control) return false;
    controls_[def.ctl] = control;
    SendMessageW(control, WM_SETFONT,
                 reinterpret_cast<WPARAM>(def.kind == Kind::Preview ? preview_font_ : font_),
                 FALSE);
  }
  for (std::u16string_view label : app::kDrawAlignmentLabels) {
    SendMessageW(C(kAlign), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(std::u16string(label))));
  }
  last_focus_ = C(kType);
  return true;
}

int DrawWindow::Run(int show_command) {
  form_.FormShow();
  ShowWindow(hwnd_, show_command);
  UpdateWindow(hwnd_);
  SetFocus(last_focus_);

  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    // An open drop-down list takes Enter and Escape itself.
    const bool dropped = SendMessageW(C(kType), CB_GETDROPPEDSTATE, 0, 0) ||
                         SendMessageW(C(kAlign), CB_GETDROPPEDSTATE, 0, 0);
    if (!dropped && TranslateFormKey(hwnd_, C(kCancel), msg)) continue;
    // Alt+F4 closes the window wherever the focus is (Wine's combo boxes swallow it).
    if (msg.message == WM_SYSKEYDOWN && msg.wParam == VK_F4 && hwnd_ && IsChild(hwnd_, msg.hwnd)) {
      PostMessageW(hwnd_, WM_CLOSE, 0, 0);
      continue;
    }
    if (hwnd_ && IsDialogMessageW(hwnd_, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}

LRESULT CALLBACK DrawWindow::WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lp);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<DrawWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcW(hwnd, msg, wp, lp);
  if (!self->hwnd_) self->hwnd_ = hwnd;
  return self->Handle(msg, wp, lp);
}

LRESULT DrawWindow::Handle(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_COMMAND: {
      if (closing_ || HIWORD(wp) != BN_CLICKED) return 0;
      if (LOWORD(wp) == kIdOk && IsWindowEnabled(C(kOk))) form_.OkClick();
      if (LOWORD(wp) == kIdCancel) form_.CancelClick();
      return 0;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
      HDC dc = reinterpret_cast<HDC>(wp);
      HWND control = reinterpret_cast<HWND>(lp);
      if (control == C(kPreview)) {
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, kMemoColor);
        return reinterpret_cast<LRESULT>(memo_brush_);
      }
      const bool red =
          (control == C(kSize) && problem_) || control == C(kNotice1) || control == C(kNotice2);
      SetTextColor(dc, red ? kProblemColor : GetSysColor(COLOR_WINDOWTEXT));
      SetBkColor(dc, kFormColor);
      return reinterpret_cast<LRESULT>(form_brush_);
    }
    case DM_GETDEFID:
      return MAKELRESULT(kIdOk, DC_HASDEFID);
    case WM_ACTIVATE:
      if (LOWORD(wp) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(hwnd_, focus)) last_focus_ = focus;
      } else if (!HIWORD(wp) && last_focus_) {
        SetFocus(last_focus_);
      }
      return 0;
    case WM_SETFOCUS:
      if (last_focus_) SetFocus(last_focus_);
      return 0;
    case WM_CLOSE:
      if (closing_) return 0;
      closing_ = true;
      form_.FormClose();
      DestroyWindow(hwnd_);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    case WM_NCDESTROY:
      SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
      hwnd_ = nullptr;
      return 0;
    default:
      return DefWindowProcW(hwnd_, msg, wp, lp);
  }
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
  MessageBoxW(hwnd_, Wide(message), Wide(std::u16string(app::kDrawAppTitle)), MB_OK | MB_ICONERROR);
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

app::WindowPos DrawWindow::GetPosition() { return FormPosition(hwnd_); }

void DrawWindow::MoveTo(app::WindowPos pos) { MoveForm(hwnd_, pos); }

void DrawWindow::Close() { PostMessageW(hwnd_, WM_CLOSE, 0, 0); }

}  // namespace tolvik_win
