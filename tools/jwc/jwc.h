// The jwc driver: `jwc dump [FILE]` and `jwc call IN OUT`.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

class TJGdata;

namespace jwc {

// Arguments after the sub-command name, as UTF-16.
using Args = std::vector<std::u16string>;

int RunDump(const Args& args);
int RunCall(const Args& args);

// The whole object as one JSON document (UTF-8, no trailing newline).
std::string DumpJson(const TJGdata& jg);

// Runs the calls of a `jwc call` script (its bytes as read from stdin) on `jg`, in order. What
// `GetColorDisp` and `dump` print goes to `out`; an unknown call or malformed arguments stop the
// run with "line N: <what>" on `err` and the result 2 (the calls before it have run), else 0.
// A platform that an `EscAt` line installed is put back before it returns.
int RunScript(TJGdata& jg, std::string_view script, std::FILE* out, std::FILE* err);

// The call language, from the interpreter's own table: one line per form, the name and then the
// kinds of its arguments ("int", "real", "bool", "int..." for any number of integers, "\"text"
// for everything after the first double quote), names in byte order, a name's forms in the
// order they are tried.
void ListCalls(std::FILE* out);

}  // namespace jwc
