/* stdprims.cpp: the standard primitive table of tnx.  A LIB operand is an
 * index into it, so the order is fixed: the library's assembly files list
 * the primitives in this order and the linker numbers them accordingly.
 * The primitives from number 47 on came later; being at the end, they
 * leave the numbers of the others, and images linked before, unchanged.
 * Custom runtimes link libtnx.a with a table of their own instead. */

#include "primitives.h"

#define PRIM(name) {#name, name}

struct primitive primtab[] = {
    /* 0 Builtin */ PRIM(HALT), PRIM(NEW), PRIM(COMPARE), PRIM(CAP), PRIM(COPY),
    /* 5 Files */ PRIM(OpenFile), PRIM(CloseFile), PRIM(FileEof),
    PRIM(ReadChar), PRIM(WriteInt), PRIM(WriteReal), PRIM(WriteLongReal),
    PRIM(WriteFixed), PRIM(WriteChar), PRIM(WriteString), PRIM(WriteLn),
    PRIM(FilesInit),
    /* 17 Conv */ PRIM(IntVal), PRIM(LongRealVal), PRIM(ConvInt),
    /* 20 Args */ PRIM(GetArg), PRIM(SetArgc),
    /* 22 Bit */ PRIM(BitAnd), PRIM(BitOr), PRIM(BitXor), PRIM(BitNot),
    /* 26 Random */ PRIM(Random), PRIM(Randomize),
    /* 28 Timer */ PRIM(TimerGetTime),
    /* 29 Coroutines */ PRIM(CoInit), PRIM(CoTransfer),
    /* 31 Math */ PRIM(MathSqrt), PRIM(MathSin), PRIM(MathCos), PRIM(MathTan),
    PRIM(MathAtan2), PRIM(MathExp), PRIM(MathLn),
    /* 38 MathL */ PRIM(MathLSqrt), PRIM(MathLSin), PRIM(MathLCos),
    PRIM(MathLTan), PRIM(MathLAtan2), PRIM(MathLExp), PRIM(MathLLn),
    /* 45 Dos */ PRIM(BreakOff), PRIM(GetCh),
    /* 47 Files, after the standard 47: the file system */
    PRIM(FileTemp), PRIM(FileSeek), PRIM(FileLength), PRIM(FileFlush),
    PRIM(FileRemove), PRIM(FileRename), PRIM(FileDate),
    {NULL, NULL}};
