// Test helper run inside Wine next to a running tolvik.exe: reports what the window really is,
// so the end-to-end tests can hold it against the designed layout.
//
//   window_probe layout   one line for the form, then one per control (creation order):
//                           form <client w> <client h> <left> <top> <style words>
//                           ctl <class> <parent> <x> <y> <w> <h> <visible> <tabstop> <checked>
//                           <text>
//                         (x, y within the parent's client area; parent "form" or "panelN")
//   window_probe focus    the text of the control that has the keyboard focus
//   window_probe close    asks the window to close, as its title-bar button does (for a window
//                         Wine keeps unmapped because it lies off every screen)
//
// Output is UTF-8, LF; exit 3 when no Tolvik window exists.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring& w) {
  if (w.empty()) return {};
  int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr,
                              nullptr);
  std::string s(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr,
                      nullptr);
  return s;
}

// WM_GETTEXT is marshalled across processes, unlike GetWindowText for other processes' controls.
std::wstring TextOf(HWND hwnd) {
  LRESULT n = SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0);
  std::wstring text(static_cast<size_t>(n) + 1, L'\0');
  n = SendMessageW(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(n));
  return text;
}

std::string ClassOf(HWND hwnd) {
  wchar_t name[64] = {};
  GetClassNameW(hwnd, name, 64);
  return Utf8(name);
}

// Control rows show line breaks as "\n" so that one control stays on one line.
std::string Escaped(const std::wstring& text) {
  std::string out;
  for (char c : Utf8(text)) {
    if (c == '\r') continue;
    if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

std::vector<HWND> Descendants(HWND root) {
  std::vector<HWND> all;
  EnumChildWindows(
      root,
      [](HWND hwnd, LPARAM lp) -> BOOL {
        reinterpret_cast<std::vector<HWND>*>(lp)->push_back(hwnd);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&all));
  return all;
}

int Layout(HWND form) {
  RECT client = {}, frame = {};
  GetClientRect(form, &client);
  GetWindowRect(form, &frame);
  LONG style = GetWindowLongW(form, GWL_STYLE);
  std::printf("form %ld %ld %ld %ld%s%s%s%s%s\n", client.right, client.bottom, frame.left,
              frame.top, (style & WS_CAPTION) == WS_CAPTION ? " caption" : "",
              style & WS_SYSMENU ? " sysmenu" : "", style & WS_MINIMIZEBOX ? " minimize" : "",
              style & WS_MAXIMIZEBOX ? " maximize" : "", style & WS_THICKFRAME ? " sizable" : "");
  std::vector<HWND> panels;
  for (HWND child : Descendants(form)) {
    HWND parent = GetParent(child);
    std::string parent_name = "form";
    for (size_t i = 0; i < panels.size(); ++i) {
      if (panels[i] == parent) parent_name = "panel" + std::to_string(i + 1);
    }
    if (parent == form) panels.push_back(child);
    RECT rc = {};
    GetWindowRect(child, &rc);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rc), 2);
    LONG cs = GetWindowLongW(child, GWL_STYLE);
    std::string cls = ClassOf(child);
    bool checked = cls == "Button" && SendMessageW(child, BM_GETCHECK, 0, 0) == BST_CHECKED;
    std::printf("ctl %s %s %ld %ld %ld %ld %d %d %d %s\n", cls.c_str(), parent_name.c_str(),
                rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                IsWindowVisible(child) ? 1 : 0, cs & WS_TABSTOP ? 1 : 0, checked ? 1 : 0,
                Escaped(TextOf(child)).c_str());
  }
  return 0;
}

int Focus(HWND form) {
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(form, nullptr), &info) || !info.hwndFocus) {
    std::puts("(none)");
    return 0;
  }
  std::printf("%s\n", Escaped(TextOf(info.hwndFocus)).c_str());
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::wstring cmd = argc == 2 ? argv[1] : L"";
  if (cmd != L"layout" && cmd != L"focus" && cmd != L"close") {
    std::fputs("usage: window_probe layout | focus | close\n", stderr);
    return 2;
  }
  HWND form = FindWindowW(L"TolvikForm", nullptr);
  if (!form) {
    std::fputs("no Tolvik window\n", stderr);
    return 3;
  }
  if (cmd == L"close") return PostMessageW(form, WM_CLOSE, 0, 0) ? 0 : 2;
  return cmd == L"layout" ? Layout(form) : Focus(form);
}
