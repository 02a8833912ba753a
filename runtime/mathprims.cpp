/* mathprims.cpp: the primitives of modules Math and MathL.  Both compute in
 * double precision; Math takes and gives one-cell single-precision reals,
 * MathL two-cell doubles.  Results outside a function's domain are the C
 * library's (a not-a-number, an infinity). */

#include "primitives.h"

#include <math.h>

typedef double unary(double);

/* f(x) for a single x in cell 0, rounded to single precision. */
static void math_single(value *sp, unary *f) { push_float((float) f(sp[0].f)); }

/* f(x) for a double x in cells 0 and 1. */
static void math_double(value *sp, unary *f) { push_double(f(get_double(sp))); }

void MathSqrt(value *sp) { math_single(sp, sqrt); }
void MathSin(value *sp) { math_single(sp, sin); }
void MathCos(value *sp) { math_single(sp, cos); }
void MathTan(value *sp) { math_single(sp, tan); }
void MathExp(value *sp) { math_single(sp, exp); }
void MathLn(value *sp) { math_single(sp, log); }

/* MathAtan2(y, x): the angle of the point (x, y). */
void MathAtan2(value *sp) {
  push_float((float) atan2((double) sp[0].f, (double) sp[1].f));
}

void MathLSqrt(value *sp) { math_double(sp, sqrt); }
void MathLSin(value *sp) { math_double(sp, sin); }
void MathLCos(value *sp) { math_double(sp, cos); }
void MathLTan(value *sp) { math_double(sp, tan); }
void MathLExp(value *sp) { math_double(sp, exp); }
void MathLLn(value *sp) { math_double(sp, log); }

/* MathLAtan2(y, x): y in cells 0 and 1, x in cells 2 and 3. */
void MathLAtan2(value *sp) {
  push_double(atan2(get_double(sp), get_double(sp + 2)));
}
