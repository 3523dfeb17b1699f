// `jwc call` operations of the data object and the command writer, plus `dump`.
#include <cstdio>

#include "call_ops.h"
#include "jwc.h"

namespace jwc {

// Fills the operation table with the script names that act on a TJGdata: its set-up calls, the
// queue, the attribute commands and the entity commands. Most entries pair a name with a member
// function, and the row order within a name is the order in which a call line tries its forms.
// Nothing runs here; a script line later looks its name up and calls the stored form.
void RegisterWriterOps(OpTable& t) {
  using J = TJGdata;

  // Data object.
  t.AddMethod("DataInit", &J::DataInit);
  t.AddMethod("S_Init", &J::S_Init);
  t.AddMethod("SetEntNo", &J::SetEntNo);
  t.AddMethod("GetColorDisp", &J::GetColorDisp);
  // A lambda because this prints instead of calling one member: it shows the object as the
  // preceding calls left it. The newline is added here since DumpJson ends without one.
  t.Add("dump", {}, [](CallContext& ctx, const CallArgs&) {
    const std::string json = DumpJson(ctx.jg);
    std::fwrite(json.data(), 1, json.size(), ctx.out);
    std::fputc('\n', ctx.out);
  });

  // Queue.
  t.AddMethod("SendMem", &J::SendMem);
  t.AddMethod("S_Comment", &J::S_Comment);
  t.AddMethod("S_Area", &J::S_Area);

  // Attribute commands.
  t.AddMethod("S_LGrp", &J::S_LGrp);
  t.AddMethod("S_Lay", &J::S_Lay);
  t.AddMethod("S_Col", &J::S_Col);
  t.AddMethod("S_Ltp", &J::S_Ltp);
  t.AddMethod("S_Wid", &J::S_Wid);
  t.AddMethod("S_Mjs", &J::S_Mjs);
  t.AddMethod("S_Mbs", &J::S_Mbs);
  t.AddMethod("S_Font", &J::S_Font);
  t.AddMethod("S_PCol", &J::S_PCol);
  t.AddMethod("S_SCol", &J::S_SCol);
  t.AddMethod("S_SColRGB", &J::S_SColRGB);
  // The casts pick one overload each. No line fits two of the three: one token means the single
  // integer, and with five tokens `1` is never a bool and `true` never an integer.
  t.AddMethod("S_Attr", static_cast<void (J::*)(Integer)>(&J::S_Attr));
  t.AddMethod("S_Attr",
              static_cast<void (J::*)(Integer, Integer, Integer, Integer, Integer)>(&J::S_Attr));
  t.AddMethod("S_Attr", static_cast<void (J::*)(bool, bool, bool, bool, bool)>(&J::S_Attr));

  // Entity commands.
  t.AddMethod("S_Line", &J::S_Line);
  t.AddMethod("S_PLineStart", &J::S_PLineStart);
  t.AddMethod("S_PLineEnd", &J::S_PLineEnd);
  t.AddMethod("S_PLineSet", &J::S_PLineSet);
  t.AddMethod("S_PLine", &J::S_PLine);
  t.AddMethod("S_PLineReset", &J::S_PLineReset);
  t.AddMethod("S_Ten", &J::S_Ten);
  t.AddMethod("S_Mark", &J::S_Mark);
  t.AddMethod("S_Circle", &J::S_Circle);
  t.AddMethod("S_Arc", &J::S_Arc);
  t.AddMethod("S_Text", &J::S_Text);
  t.AddMethod("S_Dim", &J::S_Dim);
  t.AddMethod("S_Solid2", &J::S_Solid2);
  t.AddMethod("S_Solid3", &J::S_Solid3);
  t.AddMethod("S_Solid4", &J::S_Solid4);
  t.AddMethod("S_SolidC", &J::S_SolidC);
  t.AddMethod("S_SolidD", &J::S_SolidD);
  t.AddMethod("S_SolidO", &J::S_SolidO);
  t.AddMethod("S_SolidG", &J::S_SolidG);
}

}  // namespace jwc
