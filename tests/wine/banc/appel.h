#pragma once
// The one checked call of an export, implemented once per architecture
// (x86/, x64/): arguments placed exactly as that architecture's hosts place
// them for the export's convention, the export called through a thunk of the
// bench's own, and every rule of the convention checked afterwards (what the
// callee must preserve, what it removes, the floating-point state it leaves).
// A breach is a test failure that names the export.
#include <initializer_list>

#include "exports.h"
#include "hote.h"

namespace banc {

// bourrage varies where the stack lies: on x86, that many extra words pushed
// first (hosts may leave any 4-byte alignment); on x64, where the convention
// fixes the alignment, it is ignored.
valeur appeler(const entree& e, const void* fonction, std::initializer_list<argument> args, int bourrage);

}  // namespace banc
