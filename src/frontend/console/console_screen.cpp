/*
 * Writes a window as text from top to bottom. Title, buttons and hint all pass through Line, which
 * encodes to UTF-8 and applies the style.
 */
#include "frontend/console/console_screen.h"

#include "app/window_common.h"
#include "myfunc/text_codec.h"

namespace console {
namespace {

constexpr const char* kReset = "\x1b[0m";

// A button caption without its mnemonic marker ("ＯＫ (&Y)" -> "ＯＫ (Y)").
std::u16string Caption(std::u16string_view text) {
  std::u16string out;
  for (char16_t c : text) {
    if (c != u'&') out += c;
  }
  return out;
}

}  // namespace

void Screen::Line(std::u16string_view text, const char* style) {
  const std::string bytes = textcodec::EncodeUtf8(text);
  if (style && color_) {
    // The reset precedes the line end, so the style cannot run on into later output.
    out_ << style << bytes << kReset << '\n';
  } else {
    out_ << bytes << '\n';
  }
}

void Screen::TitleLine(std::u16string_view caption) {
  Line(u"┌─ " + std::u16string(caption) + u" ─────────────────────────────", kBold);
}

void Screen::ButtonRows(bool ok_enabled) {
  Line(u"├─────────────────────────────────────────");
  const std::u16string ok = Caption(app::kButtonOk);
  Line(u"│ " + (ok_enabled ? u"[ " + ok + u" ]" : u"( " + ok + u" : 無効 )") + u"  [ " +
           Caption(app::kButtonCancel) + u" ]",
       kBold);
}

void Screen::HintLine(const std::string& hint) { Line(u"└─ " + textcodec::DecodeUtf8(hint)); }

// Moves up, returns to the first column and clears to the end of the screen. The cursor must stand
// just below the block, and `lines` must count the rows it really takes.
void Screen::Rewind(int lines) { out_ << "\x1b[" << lines << "A\r\x1b[J"; }

}  // namespace console
