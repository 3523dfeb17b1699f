// `jwc call` operations of the re-emitter and the append operations: S_EntAll, S_EntAllp,
// StopJwwGaibu, EscAt, every A_... (entity operations also as "A_Name@", whose first seven
// integers are the attribute record IPNo LGrp Lay Col Ltp Wid Attr).
#include <memory>
#include <set>
#include <string>

#include "call_ops.h"
#include "scripted_escape.h"

namespace jwc {
namespace {

using J = TJGdata;

// An entity operation in its plain form and, as "<name>@", its explicit-attribute form.
template <typename... P>
void AddBothForms(OpTable& t, const std::string& name, void (J::*plain)(P...),
                  void (J::*with_attr)(const TJwwEntAttr&, P...)) {
  t.AddMethod(name, plain);
  t.AddMethod(name + "@", with_attr);
}

// `EscAt N ...`: the Escape key reads as held at the listed polls, counted from 0 after this
// line; without numbers it is never held. The scripted key stays installed until the run ends.
void EscAt(CallContext& ctx, const CallArgs& args) {
  std::set<std::int64_t> polls;
  for (const ArgValue& a : args) {
    if (a.i < 0) throw CallError("EscAt: poll numbers count from 0");
    polls.insert(a.i);
  }
  auto* scripted = dynamic_cast<ScriptedEscape*>(&platform::Current());
  if (!scripted) {
    auto owned = std::make_shared<ScriptedEscape>(platform::Current());
    platform::Platform* previous = platform::Install(owned.get());
    ctx.at_end.push_back([owned, previous] { platform::Install(previous); });
    scripted = owned.get();
  }
  scripted->HoldAt(std::move(polls));
}

}  // namespace

void RegisterModelOps(OpTable& t) {
  // Re-emitter.
  t.AddMethod("S_EntAll", &J::S_EntAll);
  t.AddMethod("S_EntAllp", &J::S_EntAllp);
  t.AddMethod("StopJwwGaibu", &J::StopJwwGaibu);
  t.Add("EscAt", {ArgKind::IntRest}, EscAt);

  // Running attribute state for appends.
  t.AddMethod("A_LGrp", &J::A_LGrp);
  t.AddMethod("A_Lay", &J::A_Lay);
  t.AddMethod("A_Col", &J::A_Col);
  t.AddMethod("A_Ltp", &J::A_Ltp);
  t.AddMethod("A_Wid", &J::A_Wid);
  t.AddMethod("A_Mjs", &J::A_Mjs);
  t.AddMethod("A_Mbs", &J::A_Mbs);
  t.AddMethod("A_Font", &J::A_Font);
  t.AddMethod("A_PCol", &J::A_PCol);
  t.AddMethod("A_SCol", &J::A_SCol);
  t.AddMethod("A_SColRGB", &J::A_SColRGB);
  t.AddMethod("A_Attr", &J::A_Attr);

  // Entity appends.
  using D = double;
  using I = Integer;
  using S = const std::u16string&;
  AddBothForms<D, D, D, D>(t, "A_Line", &J::A_Line, &J::A_Line);
  AddBothForms<D, D>(t, "A_Ten", &J::A_Ten, &J::A_Ten);
  AddBothForms<D, D, D, D, I>(t, "A_Mark", &J::A_Mark, &J::A_Mark);
  AddBothForms<D, D, D>(t, "A_Circle", &J::A_Circle, &J::A_Circle);
  AddBothForms<D, D, D, D, D, D, D>(t, "A_Arc", &J::A_Arc, &J::A_Arc);
  AddBothForms<I, D, D, D, D, S>(t, "A_Text", &J::A_Text, &J::A_Text);
  AddBothForms<D, D, D, D, D, D, D, D, S>(t, "A_Dim", &J::A_Dim, &J::A_Dim);
  AddBothForms<D, D, D, D>(t, "A_Solid2", &J::A_Solid2, &J::A_Solid2);
  AddBothForms<D, D, D, D, D, D>(t, "A_Solid3", &J::A_Solid3, &J::A_Solid3);
  AddBothForms<D, D, D, D, D, D, D, D>(t, "A_Solid4", &J::A_Solid4, &J::A_Solid4);
  AddBothForms<D, D, D, D, D, D, D, I>(t, "A_SolidC", &J::A_SolidC, &J::A_SolidC);
  AddBothForms<D, D, D, D, D, D, D, I>(t, "A_SolidD", &J::A_SolidD, &J::A_SolidD);
  AddBothForms<D, D, D, D, D, D, D, D>(t, "A_SolidO", &J::A_SolidO, &J::A_SolidO);
  AddBothForms<D, D, D, D, D, D, D, D>(t, "A_SolidG", &J::A_SolidG, &J::A_SolidG);
}

}  // namespace jwc
