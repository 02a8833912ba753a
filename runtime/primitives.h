/* primitives.h: the runtime's native library routines.
 *
 * Declares every primitive of the standard table and the two heap
 * diagnostics, with C linkage as a printed primitive table declares them,
 * and the small helpers the primitives share for reading argument cells
 * and pushing results. */

#ifndef PRIMITIVES_H
#define PRIMITIVES_H

#include "tnx.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Builtin */
void HALT(value *sp);
void NEW(value *sp);
void COMPARE(value *sp);
void CAP(value *sp);
void COPY(value *sp);
void debug_gc(value *sp);
void debug_heapsize(value *sp);

/* Files */
void OpenFile(value *sp);
void CloseFile(value *sp);
void FileEof(value *sp);
void ReadChar(value *sp);
void WriteInt(value *sp);
void WriteReal(value *sp);
void WriteLongReal(value *sp);
void WriteFixed(value *sp);
void WriteChar(value *sp);
void WriteString(value *sp);
void WriteLn(value *sp);
void FilesInit(value *sp);
/* after the standard table: the file system */
void FileTemp(value *sp);
void FileSeek(value *sp);
void FileLength(value *sp);
void FileFlush(value *sp);
void FileRemove(value *sp);
void FileRename(value *sp);
void FileDate(value *sp);

/* Conv */
void IntVal(value *sp);
void LongRealVal(value *sp);
void ConvInt(value *sp);

/* Args */
void GetArg(value *sp);
void SetArgc(value *sp);

/* Bit */
void BitAnd(value *sp);
void BitOr(value *sp);
void BitXor(value *sp);
void BitNot(value *sp);

/* Random, Timer */
void Random(value *sp);
void Randomize(value *sp);
void TimerGetTime(value *sp);

/* Coroutines */
void CoInit(value *sp);
void CoTransfer(value *sp);

/* Math: single precision, computed in double */
void MathSqrt(value *sp);
void MathSin(value *sp);
void MathCos(value *sp);
void MathTan(value *sp);
void MathAtan2(value *sp);
void MathExp(value *sp);
void MathLn(value *sp);

/* MathL: double precision */
void MathLSqrt(value *sp);
void MathLSin(value *sp);
void MathLCos(value *sp);
void MathLTan(value *sp);
void MathLAtan2(value *sp);
void MathLExp(value *sp);
void MathLLn(value *sp);

/* Dos: the console */
void BreakOff(value *sp);
void GetCh(value *sp);

#ifdef __cplusplus
}

/* Results go on the evaluation stack of the procedure that wraps the
   primitive: rsp moves down one cell, two for a double. */
inline void push_int(int32_t v) { (--rsp)->i = v; }
inline void push_float(float x) { (--rsp)->f = x; }
inline void push_double(double x) {
  rsp -= 2;
  put_double(rsp, x);
}
#endif

#endif
