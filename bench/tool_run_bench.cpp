// The whole tool run as the Linux `tolvik` makes it when the user presses OK: start-up (settings
// file, loading JWC_TEMP.TXT, S_Init), the export with its counters, the clipboard text handed
// over as UTF-8 (what the console does without a display), the completion message, the comment
// saved back into JWC_TEMP.TXT (written, flushed to the disk, renamed) and the settings saved.
// The window draws nothing here; everything else is the real code on real files, so the time is
// wall-clock time.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "app/export/form.h"
#include "app/export/view.h"
#include "exchange_file_gen.h"
#include "myfunc/text_codec.h"
#include "platform/platform.h"

namespace {

using benchgen::Encoding;

// A window that shows nothing. The clipboard text is encoded as the console encodes it for
// standard output and then dropped.
class SilentView : public app::View {
 public:
  std::size_t clipboard_bytes = 0;
  void SetLabelText(app::Label, const std::u16string&) override {}
  void RepaintLabel(app::Label) override {}
  bool IsQuoteChecked() override { return quote_; }
  void SetQuoteChecked(bool checked) override { quote_ = checked; }
  bool IsShapeChecked() override { return shape_; }
  void SetShapeChecked(bool checked) override { shape_ = checked; }
  void SetMemo(std::span<const std::u16string_view>) override {}
  app::WindowPos GetPosition() override { return pos_; }
  void MoveTo(app::WindowPos pos) override { pos_ = pos; }
  void ShowMessage(const std::u16string&) override {}
  bool AskRetry(const std::u16string&) override { return false; }
  bool CopyToClipboard(const std::u16string& text, platform::ClipboardBlock& html) override {
    clipboard_bytes = textcodec::EncodeUtf8(text).size() + html.size();
    html = platform::ClipboardBlock();  // taken, as the clipboard takes it
    return true;
  }
  void Close() override {}

 private:
  bool quote_ = false;
  bool shape_ = true;
  app::WindowPos pos_;
};

// The real platform, except that the executable seems to lie in the benchmark's folder.
class ToolInFolder : public platform::Platform {
 public:
  explicit ToolInFolder(std::u16string exe) : exe_(std::move(exe)) {}
  bool FileExists(const std::u16string& p) override { return real().FileExists(p); }
  bool IsDirectory(const std::u16string& p) override { return real().IsDirectory(p); }
  bool RemoveFile(const std::u16string& p) override { return real().RemoveFile(p); }
  bool ReadWholeFile(const std::u16string& p, std::string& b) override {
    return real().ReadWholeFile(p, b);
  }
  bool WriteNewFile(const std::u16string& p, const std::string& b) override {
    return real().WriteNewFile(p, b);
  }
  bool ReplaceFile(const std::u16string& f, const std::u16string& t) override {
    return real().ReplaceFile(f, t);
  }
  std::u16string DecodeAnsi(const std::string& b) override { return real().DecodeAnsi(b); }
  void AppendDecodedAnsi(std::string_view b, std::u16string& out) override {
    real().AppendDecodedAnsi(b, out);
  }
  std::string EncodeAnsi(const std::u16string& t) override { return real().EncodeAnsi(t); }
  bool EscapeHeld() override { return real().EscapeHeld(); }
  std::u16string ToUpperLocale(const std::u16string& t) override { return real().ToUpperLocale(t); }
  std::u16string ExecutablePath() override { return exe_; }
  bool CopyToClipboard(const std::u16string& t) override { return real().CopyToClipboard(t); }
  bool ReadClipboardText(std::u16string& t) override { return real().ReadClipboardText(t); }

 private:
  static platform::Platform& real() { return platform::Real(); }
  std::u16string exe_;
};

struct Input {
  std::string bytes;
  int texts = 0;
};

const Input& InputFor(int rows, int columns, Encoding enc) {
  static std::map<std::tuple<int, int, Encoding>, Input> inputs;
  auto found = inputs.find({rows, columns, enc});
  if (found != inputs.end()) return found->second;
  return inputs[{rows, columns, enc}] =
             Input{benchgen::Encode(benchgen::TableSelection(rows, columns), enc), rows * columns};
}

template <Encoding kEnc>
void BM_ToolRun(benchmark::State& state) {
  const Input& in =
      InputFor(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), kEnc);
  benchgen::ScratchDir dir;
  ToolInFolder tool(dir.File("tolvik"));
  platform::Platform* const previous = platform::Install(&tool);
  const auto exchange_file = dir.path() / "JWC_TEMP.TXT";
  SilentView view;
  for (auto _ : state) {
    state.PauseTiming();
    benchgen::WriteBytes(exchange_file, in.bytes);
    state.ResumeTiming();

    app::TForm1 form(view);
    form.FormShow();
    form.Button1Click();
    form.FormClose();
  }
  platform::Install(previous);
  if (view.clipboard_bytes == 0) {
    std::fprintf(stderr, "the run copied nothing\n");
    std::abort();
  }
  state.counters["texts"] = in.texts;
  state.counters["input_bytes"] = static_cast<double>(in.bytes.size());
}

void Tables(benchmark::internal::Benchmark* b) {
  b->ArgNames({"rows", "cols"})
      ->Args({100, 10})
      ->Args({500, 20})
      ->Args({1000, 40})
      ->Args({2000, 80})
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ToolRun<Encoding::Cp932>)->Name("ToolRun/cp932")->Apply(Tables);
BENCHMARK(BM_ToolRun<Encoding::Utf8>)->Name("ToolRun/utf8")->Apply(Tables);

}  // namespace
