// Test helper run inside Wine beside tolvik.exe: reports what the window and the executable
// really are, through the Windows API, so the end-to-end tests can hold them against the design.
//
//   tolvik_probe layout   one line for the form, then one per control (creation order):
//                           form <client w> <client h> <left> <top> <style words>
//                           ctl <class> <parent> <x> <y> <w> <h> <visible> <tabstop> <checked>
//                           <text>
//                         (x, y within the parent's client area; parent "form" or "panelN")
//   tolvik_probe focus    the text of the control that has the keyboard focus
//   tolvik_probe memo     the screen point at the centre of the memo (the edit control): "x y"
//   tolvik_probe message  the message box the tool shows, if any (exit 4 when none):
//                           caption <caption>
//                           text <message text>
//                           buttons <command ids of its visible buttons, ascending>
//   tolvik_probe close    asks the window to close, as its title-bar button does (for a window
//                         Wine keeps unmapped because it lies off every screen)
//
//   tolvik_probe fit      whether every text of the window fits its control at the control's font,
//                         measured inside the tool's process by fit_hook.dll (beside the
//                         probe), one line per text: <fits|WIDE> <class> <extent> <width> <text>;
//                         exit 1 when any text is wider than its control
//
//   tolvik_probe resources EXE
//                         the version record (fixed versions and the Japanese strings), the
//                         icon sizes of icon group 1 and the manifest's settings, one per line
//
// Output is UTF-8; exit 3 when no Tolvik window exists.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "fit_hook.h"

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
      if (panels[i] == parent) parent_name = std::string("panel").append(std::to_string(i + 1));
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

std::wstring VersionString(const std::vector<BYTE>& block, const wchar_t* name) {
  std::wstring key = L"\\StringFileInfo\\041104B0\\";
  key.append(name);
  void* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(block.data(), key.c_str(), &value, &length) || !value) return L"(none)";
  return static_cast<const wchar_t*>(value);
}

int Resources(const wchar_t* exe) {
  DWORD handle = 0;
  DWORD size = GetFileVersionInfoSizeW(exe, &handle);
  std::vector<BYTE> block(size);
  if (!size || !GetFileVersionInfoW(exe, 0, size, block.data())) {
    std::puts("version (none)");
  } else {
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length)) {
      std::printf("fileversion %u.%u.%u.%u\n", HIWORD(fixed->dwFileVersionMS),
                  LOWORD(fixed->dwFileVersionMS), HIWORD(fixed->dwFileVersionLS),
                  LOWORD(fixed->dwFileVersionLS));
      std::printf("productversion %u.%u.%u.%u\n", HIWORD(fixed->dwProductVersionMS),
                  LOWORD(fixed->dwProductVersionMS), HIWORD(fixed->dwProductVersionLS),
                  LOWORD(fixed->dwProductVersionLS));
    }
    for (const wchar_t* name : {L"ProductName", L"FileDescription", L"FileVersion",
                                L"ProductVersion", L"OriginalFilename"}) {
      std::printf("%s %s\n", Utf8(name).c_str(), Utf8(VersionString(block, name)).c_str());
    }
  }

  HMODULE module = LoadLibraryExW(exe, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!module) return 2;
  // An icon group lists its images: 6-byte header, then 14-byte entries (width byte first).
  if (HRSRC group = FindResourceW(module, MAKEINTRESOURCEW(1), RT_GROUP_ICON)) {
    const BYTE* data = static_cast<const BYTE*>(LockResource(LoadResource(module, group)));
    int count = data[4] | data[5] << 8;
    std::string sizes;
    for (int i = 0; i < count; ++i) {
      int width = data[6 + 14 * i];
      sizes.append(" ").append(std::to_string(width == 0 ? 256 : width));
    }
    std::printf("icon%s\n", sizes.c_str());
  } else {
    std::puts("icon (none)");
  }
  if (HRSRC res = FindResourceW(module, MAKEINTRESOURCEW(1), RT_MANIFEST)) {
    std::string manifest(static_cast<const char*>(LockResource(LoadResource(module, res))),
                         SizeofResource(module, res));
    auto has = [&](const char* s) { return manifest.find(s) != std::string::npos ? "yes" : "no"; };
    std::printf("manifest common-controls-6 %s\n",
                has("Microsoft.Windows.Common-Controls\" version=\"6.0.0.0"));
    std::printf("manifest dpiAware-false %s\n", has(">false</dpiAware>"));
    std::printf("manifest activeCodePage %s\n", has("<activeCodePage"));
  } else {
    std::puts("manifest (none)");
  }
  FreeLibrary(module);
  return 0;
}

int MemoCentre(HWND form) {
  for (HWND child : Descendants(form)) {
    if (ClassOf(child) != "Edit") continue;
    RECT rc = {};
    GetWindowRect(child, &rc);
    std::printf("%ld %ld\n", (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    return 0;
  }
  std::fputs("no memo\n", stderr);
  return 4;
}

struct BoxSearch {
  DWORD process;
  HWND box;
};

// A message box is a visible top-level dialog (class #32770) of the tool's process.
int Message(HWND form) {
  BoxSearch search = {0, nullptr};
  GetWindowThreadProcessId(form, &search.process);
  EnumWindows(
      [](HWND hwnd, LPARAM lp) -> BOOL {
        auto* s = reinterpret_cast<BoxSearch*>(lp);
        DWORD process = 0;
        GetWindowThreadProcessId(hwnd, &process);
        if (process != s->process || !IsWindowVisible(hwnd) || ClassOf(hwnd) != "#32770")
          return TRUE;
        s->box = hwnd;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  if (!search.box) {
    std::fputs("no message box\n", stderr);
    return 4;
  }
  std::printf("caption %s\n", Escaped(TextOf(search.box)).c_str());
  std::string text;
  std::vector<int> ids;
  for (HWND child : Descendants(search.box)) {
    const std::string cls = ClassOf(child);
    // The message is the one static control with text; an icon is a static without.
    if (cls == "Static" && text.empty()) text = Escaped(TextOf(child));
    if (cls == "Button" && IsWindowVisible(child)) ids.push_back(GetDlgCtrlID(child));
  }
  std::sort(ids.begin(), ids.end());
  std::printf("text %s\nbuttons", text.c_str());
  for (int id : ids) std::printf(" %d", id);
  std::printf("\n");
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

// Loads fit_hook.dll from the probe's folder, hooks the window's thread with it and asks it to
// measure; the report comes back through a shared mapping.
int Fit(HWND form) {
  wchar_t path[MAX_PATH] = {};
  DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring dll(path, n);
  dll.erase(dll.find_last_of(L"\\/") + 1).append(L"fit_hook.dll");
  HMODULE module = LoadLibraryW(dll.c_str());
  auto proc = module ? reinterpret_cast<HOOKPROC>(
                           reinterpret_cast<void*>(GetProcAddress(module, fit_hook::kHookProc)))
                     : nullptr;
  if (!proc) {
    std::fprintf(stderr, "cannot load the hook from fit_hook.dll (error %lu)\n", GetLastError());
    return 2;
  }
  HANDLE mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                      fit_hook::kReportBytes, fit_hook::kReportName);
  char* view = mapping ? static_cast<char*>(MapViewOfFile(mapping, FILE_MAP_READ | FILE_MAP_WRITE,
                                                          0, 0, fit_hook::kReportBytes))
                       : nullptr;
  if (!view) {
    std::fprintf(stderr, "cannot share memory with the hook (error %lu)\n", GetLastError());
    return 2;
  }
  view[0] = '\0';
  HHOOK hook =
      SetWindowsHookExW(WH_CALLWNDPROC, proc, module, GetWindowThreadProcessId(form, nullptr));
  if (!hook) {
    std::fprintf(stderr, "cannot hook the window (error %lu)\n", GetLastError());
    return 2;
  }
  DWORD_PTR result = 0;
  // The hook runs before the window handles the message, so the report is complete once the
  // call returns.
  SendMessageTimeoutW(form, RegisterWindowMessageW(fit_hook::kMeasureMessage), 0, 0,
                      SMTO_ABORTIFHUNG, 20000, &result);
  UnhookWindowsHookEx(hook);
  const std::string report(view, strnlen(view, fit_hook::kReportBytes));
  UnmapViewOfFile(view);
  CloseHandle(mapping);
  if (report.size() < 4 || report.compare(report.size() - 4, 4, "end\n") != 0) {
    std::fputs("the hook did not report (it did not run in the tool's process)\n", stderr);
    return 2;
  }
  const std::string lines = report.substr(0, report.size() - 4);
  std::fputs(lines.c_str(), stdout);
  int wide = 0, total = 0;
  for (size_t at = 0; at < lines.size(); at = lines.find('\n', at) + 1) {
    ++total;
    if (lines.compare(at, 5, "WIDE ") == 0) ++wide;
  }
  std::printf("%d of %d texts too wide\n", wide, total);
  if (total == 0) return 2;
  return wide ? 1 : 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc == 3 && std::wstring(argv[1]) == L"resources") return Resources(argv[2]);
  std::wstring cmd = argc == 2 ? argv[1] : L"";
  if (cmd != L"layout" && cmd != L"focus" && cmd != L"close" && cmd != L"memo" &&
      cmd != L"message" && cmd != L"fit") {
    std::fputs(
        "usage: tolvik_probe layout | focus | close | memo | message | fit | resources EXE\n",
        stderr);
    return 2;
  }
  // Either tool's window: the export's, else the drawing tool's.
  HWND form = FindWindowW(L"TolvikForm", nullptr);
  if (!form) form = FindWindowW(L"TolvikDrawForm", nullptr);
  if (!form) {
    std::fputs("no Tolvik window\n", stderr);
    return 3;
  }
  if (cmd == L"close") return PostMessageW(form, WM_CLOSE, 0, 0) ? 0 : 2;
  if (cmd == L"memo") return MemoCentre(form);
  if (cmd == L"message") return Message(form);
  if (cmd == L"fit") return Fit(form);
  return cmd == L"layout" ? Layout(form) : Focus(form);
}
