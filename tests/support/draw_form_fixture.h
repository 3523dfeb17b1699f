// What the tests of the drawing tool's window (TDrawForm) share: where the tool and its files
// are in the fake file system, the files of tests/draw_cases, and the window on a fake platform
// and a recording view, as a fixture or made within a test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/draw/draw_form.h"
#include "support/fake_platform.h"
#include "support/recording_draw_view.h"

namespace testsupport {

inline const std::u16string kExe = u"/jw.cad/tools/tolvik-draw";
inline const std::u16string kExchange = u"/jw.cad/tools/JWC_TEMP.TXT";
inline const std::u16string kDat = u"/jw.cad/tools/tolvik-draw.dat";

// A file of tests/draw_cases as bytes, e.g. "worked_example_cp932/in.txt".
inline std::string DrawCaseFile(const std::string& name) {
  std::ifstream in(std::filesystem::path(TOLVIK_SOURCE_DIR) / "tests" / "draw_cases" / name,
                   std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The window on a fake platform that knows where the tool is; no exchange file yet. The
// platform is in use while this lives, so a case made inside a test sets up a world of its own.
struct DrawFormOnFake {
  DrawFormOnFake() { fake.executable_path = kExe; }
  void Clipboard(const std::u16string& text) {
    fake.clipboard = text;
    fake.clipboard_has_text = true;
  }

  platform::FakePlatform fake;
  platform::ScopedPlatform use{fake};
  testing_support::RecordingDrawView view;
  app::TDrawForm form{view};
};

// The same window as a test fixture.
class DrawFormFixture : public testing::Test, protected DrawFormOnFake {};

}  // namespace testsupport
