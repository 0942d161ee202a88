#pragma once
// Conversions between 64-bit and 32-bit reals, in integer arithmetic on the
// bits, so that they raise nothing and no flush-to-zero or denormals-are-zero
// setting changes them; narrowing follows the thread's rounding mode.
#include "reel.h"

namespace conversions_reel32 {

// Exact widening of a 32-bit real; a NaN keeps its payload and sign and is quiet.
noyau::reel elargir(noyau::reel32 r);

// The nearest 32-bit real under the thread's rounding mode; overflow gives the
// infinity or the largest float, as the mode says; a NaN keeps its sign and
// the top of its payload and is quiet.
noyau::reel32 retrecir(noyau::reel r);

}  // namespace conversions_reel32
