// The helpers that ask the operating system, through the platform seam.
#include "myfunc/myfunc.h"
#include "platform/platform.h"

bool ExistFile(const std::u16string& fn) {
  return !fn.empty() && platform::Current().FileExists(fn);
}

bool DelFile(const std::u16string& fn) { return !fn.empty() && platform::Current().RemoveFile(fn); }

bool EscPressed() { return platform::Current().EscapeHeld(); }
