// `jwc call IN OUT`: loads IN into a TJGdata, runs the calls read from stdin, saves into OUT.
// Exit 0 on success, 1 when the save fails, 2 for a usage or script error (OUT not written).
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>

#include "call_ops.h"
#include "call_script.h"
#include "jwc.h"
#include "myfunc/text_codec.h"

namespace jwc {
namespace {

std::string ReadAllStdin() {
  std::string bytes;
  char buf[65536];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, stdin)) > 0) bytes.append(buf, n);
  return bytes;
}

OpTable BuildTable() {
  // Registration order matters: for a name with several forms, the writer's are tried before the
  // model's.
  OpTable table;
  RegisterWriterOps(table);
  RegisterModelOps(table);
  return table;
}

void RunAtEnd(CallContext& ctx) {
  while (!ctx.at_end.empty()) {
    // Taken off the list before it runs, so an action may add another one, which the loop then
    // runs next.
    auto fn = std::move(ctx.at_end.back());
    ctx.at_end.pop_back();
    fn();
  }
}

const OpTable& Table() {
  // Built on first use and kept until exit, so references into it stay valid.
  static const OpTable table = BuildTable();
  return table;
}

const char* KindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::Int:
      return "int";
    case ArgKind::Dbl:
      return "real";
    case ArgKind::Bool:
      return "bool";
    case ArgKind::Str:
      // Only an opening quote, because a text runs to the end of its line.
      return "\"text";
    case ArgKind::IntRest:
      return "int...";
  }
  return "?";
}

}  // namespace

void ListCalls(std::FILE* out) {
  // Overloads give one line per form, in the order they are tried.
  for (const auto& [name, forms] : Table().All()) {
    for (const OpForm& form : forms) {
      std::fputs(name.c_str(), out);
      for (ArgKind kind : form.kinds) std::fprintf(out, " %s", KindName(kind));
      std::fputc('\n', out);
    }
  }
  std::fflush(out);
}

int RunScript(TJGdata& jg, std::string_view script, std::FILE* out, std::FILE* err) {
  const OpTable& table = Table();
  CallContext ctx{jg, out, {}};
  const std::vector<std::u16string> lines = SplitScript(script);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    try {
      RunCallLine(table, ctx, lines[k]);
    } catch (const CallError& e) {
      // Output of the earlier calls goes out first, so it comes before the error message when both
      // streams share a terminal.
      std::fflush(out);
      std::fprintf(err, "line %lu: %s\n", static_cast<unsigned long>(k + 1), e.what());
      // A refused line must still undo what earlier calls installed.
      RunAtEnd(ctx);
      return 2;
    }
  }
  std::fflush(out);
  RunAtEnd(ctx);
  return 0;
}

int RunCall(const Args& args) {
  if (args.size() == 1 && args[0] == u"--list") {
    ListCalls(stdout);
    return 0;
  }
  if (args.size() != 2) {
    std::fputs(
        "usage: jwc call IN OUT   (IN may be \"-\": no file; calls read from stdin)\n"
        "       jwc call --list   (the calls and their arguments)\n",
        stderr);
    return 2;
  }
  const std::u16string& in = args[0];
  const std::u16string& out = args[1];

  TJGdata jg;
  if (in != u"-") jg.OpenTempFile(in);
  jg.S_Init();
  // The end actions have already run when this returns, so a platform installed by the script is
  // put back before the save below.
  if (RunScript(jg, ReadAllStdin(), stdout, stderr) != 0) return 2;
  if (!jg.SaveTempFile(out)) {
    std::fprintf(stderr, "jwc call: could not write %s\n", textcodec::EncodeUtf8(out).c_str());
    return 1;
  }
  return 0;
}

}  // namespace jwc
