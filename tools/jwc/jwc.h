// The jwc driver: `jwc dump [FILE]` and `jwc call IN OUT`.
#pragma once

#include <string>
#include <vector>

class TJGdata;

namespace jwc {

// Arguments after the sub-command name, as UTF-16.
using Args = std::vector<std::u16string>;

int RunDump(const Args& args);
int RunCall(const Args& args);

// The whole object as one JSON document (UTF-8, no trailing newline).
std::string DumpJson(const TJGdata& jg);

}  // namespace jwc
