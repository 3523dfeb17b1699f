// The Windows clipboard: text and the spreadsheets' "HTML Format" placed in one session, with
// patience for a clipboard another program holds open, and read back.
#include <algorithm>
#include <cstring>

#include "platform/win32_internal.h"

namespace platform {

ClipboardBlock::ClipboardBlock(std::size_t room) {
  if (room == 0) return;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, room);
  char* data = block ? static_cast<char*>(GlobalLock(block)) : nullptr;
  if (!data) {
    if (block) GlobalFree(block);
    return;
  }
  handle_ = block;
  data_ = data;
  room_ = room;
}

void ClipboardBlock::Free() {
  if (handle_) {
    if (data_) GlobalUnlock(static_cast<HGLOBAL>(handle_));
    GlobalFree(static_cast<HGLOBAL>(handle_));
  }
  Release();
}

}  // namespace platform

namespace platform::win32 {

namespace {

// How long a copy waits for a clipboard that another program (a clipboard manager, a
// remote-desktop client) holds open, and the longest pause between two tries.
constexpr ULONGLONG kClipboardPatienceMs = 2000;
constexpr DWORD kClipboardLongestPauseMs = 200;

// Waits up to `ms` while handling the thread's window messages, so its windows keep painting
// and answering. False when the message loop was asked to end (the quit request is put back
// for it).
bool WaitHandlingMessages(DWORD ms) {
  const ULONGLONG until = GetTickCount64() + ms;
  for (;;) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(msg.wParam));
        return false;
      }
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    const ULONGLONG now = GetTickCount64();
    if (now >= until) return true;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(until - now), QS_ALLINPUT);
  }
}

// Opens the clipboard, trying again with doubling pauses until kClipboardPatienceMs passed.
bool OpenClipboardPatiently(HWND owner) {
  const ULONGLONG deadline = GetTickCount64() + kClipboardPatienceMs;
  DWORD pause = 10;
  for (;;) {
    if (OpenClipboard(owner)) return true;
    const ULONGLONG now = GetTickCount64();
    if (now >= deadline) return false;
    const DWORD wait = static_cast<DWORD>((std::min<ULONGLONG>)(pause, deadline - now));
    if (!WaitHandlingMessages(wait)) return OpenClipboard(owner) != 0;
    pause = (std::min)(pause * 2, kClipboardLongestPauseMs);
  }
}

// Opens the clipboard for reading; another program may hold it for a moment.
bool OpenClipboardToRead() {
  for (int attempt = 0; attempt < 10; ++attempt) {
    if (OpenClipboard(nullptr)) return true;
    Sleep(20);
  }
  return false;
}

// The registered format spreadsheets exchange tables in; 0 when Windows refused it.
UINT HtmlFormat() {
  static const UINT format = RegisterClipboardFormatW(L"HTML Format");
  return format;
}

// A moveable block holding `size` bytes from `data`, as the clipboard takes it; null when the
// memory could not be had.
HGLOBAL FilledBlock(const void* data, std::size_t size) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
  void* locked = memory ? GlobalLock(memory) : nullptr;
  if (!locked) {
    if (memory) GlobalFree(memory);
    return nullptr;
  }
  std::memcpy(locked, data, size);
  GlobalUnlock(memory);
  return memory;
}

// Hands `block` to the open clipboard as `format`; on success the clipboard owns it and `block`
// is cleared.
bool PlaceOnClipboard(UINT format, HGLOBAL& block) {
  if (format == 0 || !block || !SetClipboardData(format, block)) return false;
  block = nullptr;
  return true;
}

// The HTML block unlocked and ready to place: the NUL after the document, the block cut to it
// (a reader may take the block's size for the document's). Null for none.
HGLOBAL ReadyHtmlBlock(platform::ClipboardBlock& html) {
  if (html.empty()) return nullptr;
  html.data()[html.size()] = '\0';
  auto block = static_cast<HGLOBAL>(html.handle());
  GlobalUnlock(block);
  const std::size_t used = html.size() + 1;
  if (used < html.room()) {
    if (HGLOBAL cut = GlobalReAlloc(block, used, GMEM_MOVEABLE)) block = cut;
  }
  return block;
}

// `block` (null when the clipboard took it) locked again as the caller's `html`.
void KeepHtmlBlock(HGLOBAL block, platform::ClipboardBlock& html) {
  const std::size_t size = html.size();
  const std::size_t room = block ? GlobalSize(block) : 0;
  html.Release();
  if (!block) return;
  char* data = static_cast<char*>(GlobalLock(block));
  if (!data) {
    GlobalFree(block);
    return;
  }
  html.Adopt(block, data, room, size);
}

}  // namespace

bool CopyToClipboardWithHtml(const std::u16string& text, platform::ClipboardBlock& html) {
  if (text.empty()) return true;  // nothing to place
  // The blocks are ready before the clipboard is opened: a large table's copy then does not
  // keep every other program off the clipboard meanwhile. The HTML was written into its block.
  HGLOBAL html_block = ReadyHtmlBlock(html);
  const bool with_html = html_block != nullptr;
  HGLOBAL text_block = FilledBlock(text.c_str(), (text.size() + 1) * sizeof(wchar_t));
  bool placed = false;
  if (text_block) {
    // SetClipboardData needs an owner window; a message-only window of our own serves, and the
    // data (not rendered on demand) stays on the clipboard after it is gone.
    HWND owner = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    if (OpenClipboardPatiently(owner)) {
      if (EmptyClipboard()) {
        // The richer format first, as spreadsheets list what they place.
        placed = (!with_html || PlaceOnClipboard(HtmlFormat(), html_block)) &&
                 PlaceOnClipboard(CF_UNICODETEXT, text_block);
        // Half a table is worse than none: a reader would paste the one format it finds. (A
        // document the clipboard took goes with it: the caller writes it again.)
        if (!placed) EmptyClipboard();
      }
      CloseClipboard();
    }
    if (owner) DestroyWindow(owner);
  }
  if (text_block) GlobalFree(text_block);
  // What the clipboard did not take is still the caller's.
  if (with_html) KeepHtmlBlock(html_block, html);
  return placed;
}

bool ReadClipboardHtml(std::string& bytes) {
  if (!OpenClipboardToRead()) return false;
  bool read = false;
  if (HANDLE data = GetClipboardData(HtmlFormat())) {
    if (const auto* locked = static_cast<const char*>(GlobalLock(data))) {
      // The block ends at its NUL, but never past the memory block.
      const std::size_t size = GlobalSize(data);
      std::size_t n = 0;
      while (n < size && locked[n] != '\0') ++n;
      bytes.assign(locked, n);
      GlobalUnlock(data);
      read = !bytes.empty();
    }
  }
  CloseClipboard();
  return read;
}

bool ReadClipboardText(std::u16string& text) {
  if (!OpenClipboardToRead()) return false;
  bool read = false;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* locked = static_cast<const wchar_t*>(GlobalLock(data))) {
      // The text ends at its NUL, but never past the memory block.
      const std::size_t units = GlobalSize(data) / sizeof(wchar_t);
      std::size_t n = 0;
      while (n < units && locked[n] != L'\0') ++n;
      text.assign(reinterpret_cast<const char16_t*>(locked), n);
      GlobalUnlock(data);
      read = true;
    }
  }
  CloseClipboard();
  return read;
}

}  // namespace platform::win32
