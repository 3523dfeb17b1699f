// Reading a `jwc call` script: lines, argument forms, and matching a line against the forms of
// its operation.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "call_ops.h"

namespace jwc {

// The script's lines: UTF-8 (a leading byte-order mark dropped), split at LF, a CR before each
// LF dropped. Element k is physical line k + 1.
std::vector<std::u16string> SplitScript(std::string_view bytes);

// True for a line that holds no call: only blanks, or a `#` as its first non-blank character.
bool IsIgnoredLine(std::u16string_view line);

// Integer in one of the TxtToInt forms; false for anything else.
bool ParseIntArg(std::u16string_view text, Integer& value);
// Real in one of the TxtToDbl forms, or INF, -INF, NAN; false for anything else.
bool ParseDblArg(std::u16string_view text, double& value);
// `true` or `false`.
bool ParseBoolArg(std::u16string_view text, bool& value);

// Runs one call line. Throws CallError with a message (without the line number) when the name
// is unknown or the arguments fit none of its forms, or when the operation rejects them.
void RunCallLine(const OpTable& table, CallContext& ctx, std::u16string_view line);

}  // namespace jwc
