// `jwc call` operations of the re-emitter and the append operations: S_EntAll, S_EntAllp,
// StopJwwGaibu, EscAt, every A_... in both forms (the explicit-attribute form registered as
// "A_Name@", whose first seven integers are IPNo LGrp Lay Col Ltp Wid Attr).
//
// Owned by the re-emitter/append work: it fills RegisterModelOps below (see call_ops.h for
// OpTable::AddMethod / OpTable::Add). Until then it registers nothing.
#include "call_ops.h"

namespace jwc {

void RegisterModelOps(OpTable& /*table*/) {}

}  // namespace jwc
