// Entry point of jwc: picks the sub-command and hands it the remaining arguments in UTF-16.
#include <cstdio>
#include <string>

#include "jwc.h"
#include "platform/platform.h"

namespace {

const char kUsage[] =
    "usage: jwc dump [FILE]\n"
    "       jwc call IN OUT   (calls read from stdin)\n"
    "       jwc call --list\n";

int Dispatch(const jwc::Args& all) {
  if (all.empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  jwc::Args rest(all.begin() + 1, all.end());
  if (all[0] == u"dump") return jwc::RunDump(rest);
  if (all[0] == u"call") return jwc::RunCall(rest);
  std::fputs(kUsage, stderr);
  return 2;
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
  // The JSON and the messages are UTF-8 bytes, LF only.
  platform::UseBinaryStdio();
  jwc::Args args;
  for (int i = 1; i < argc; ++i) args.emplace_back(reinterpret_cast<const char16_t*>(argv[i]));
  return Dispatch(args);
}
#else
#include "myfunc/text_codec.h"
int main(int argc, char** argv) {
  jwc::Args args;
  for (int i = 1; i < argc; ++i) args.push_back(textcodec::DecodeUtf8(argv[i]));
  return Dispatch(args);
}
#endif
