// A small external transform on the exchange-file library: it draws a frame around the selection.
//
//   example_frame IN OUT
//
// Loads the exchange file IN as the host wrote it, reads the selected lines and texts, queues a
// rectangle one drawing unit outside them (colour 2, solid line type, the host's current layer),
// queues a comment, and saves the commands into OUT. A real transform reads and writes the same
// file, JWC_TEMP.TXT in its own folder.
#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>

#include "jwwgaibu/jwwgaibu.h"
#include "myfunc/text_codec.h"

namespace {

struct Extent {
  double x1 = std::numeric_limits<double>::infinity();
  double y1 = std::numeric_limits<double>::infinity();
  double x2 = -std::numeric_limits<double>::infinity();
  double y2 = -std::numeric_limits<double>::infinity();

  void Add(double x, double y) {
    x1 = std::min(x1, x);
    y1 = std::min(y1, y);
    x2 = std::max(x2, x);
    y2 = std::max(y2, y);
  }
  bool Empty() const { return x1 > x2; }
};

void Print(const std::u16string& text) { std::printf("%s\n", textcodec::EncodeUtf8(text).c_str()); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: example_frame IN OUT\n", stderr);
    return 2;
  }
  TJGdata jg;
  jg.OpenTempFile(textcodec::DecodeUtf8(argv[1]));  // a missing file loads nothing
  jg.S_Init();  // loading is over: from here on the object writes commands

  // Each entity array holds its kind's count of valid elements, in the order they were loaded.
  Extent extent;
  for (Integer i = 0; i < jg.EntLineN; ++i) {
    const TJwwEntLine& line = jg.EntLine[static_cast<std::size_t>(i)];
    extent.Add(line.x1, line.y1);
    extent.Add(line.x2, line.y2);
  }
  for (Integer i = 0; i < jg.EntTextN; ++i) {
    const TJwwEntText& text = jg.EntText[static_cast<std::size_t>(i)];
    extent.Add(text.x1, text.y1);
    Print(u"text: " + text.st);
  }
  Print(IntToTxt(jg.EntLineN) + u" lines, " + IntToTxt(jg.EntTextN) + u" texts");

  if (extent.Empty()) {
    jg.S_Comment(u"nothing selected");
  } else {
    // Attribute commands first: the lines after them take these attributes.
    jg.S_LGrp(jg.CurLGrp);
    jg.S_Lay(jg.CurLay);
    jg.S_Col(2, 0);
    jg.S_Ltp(1, 0);
    const double x1 = extent.x1 - 1, y1 = extent.y1 - 1, x2 = extent.x2 + 1, y2 = extent.y2 + 1;
    // Four segments sent as one polyline: "pl", the four lines, "#".
    jg.S_PLineSet(x1, y1, x2, y1);
    jg.S_PLineSet(x2, y1, x2, y2);
    jg.S_PLineSet(x2, y2, x1, y2);
    jg.S_PLineSet(x1, y2, x1, y1);
    jg.S_PLine();
    jg.S_Comment(u"framed");
    Print(u"frame: " + DblToTxt(x1) + u" " + DblToTxt(y1) + u" " + DblToTxt(x2) + u" " +
          DblToTxt(y2));
  }
  // Written in the encoding the host used; on failure the file is gone and the host runs nothing.
  if (!jg.SaveTempFile(textcodec::DecodeUtf8(argv[2]))) {
    std::fputs("example_frame: cannot write the output\n", stderr);
    return 1;
  }
  return 0;
}
