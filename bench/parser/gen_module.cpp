// Writes a syntactically valid module of about N lines on standard output,
// mixing the language's declarations, statements and expressions, for
// measuring the compiler's front end on large sources.
#include <cstdio>
#include <cstdlib>

namespace {

// Prints one numbered procedure of the generated module; main frames a run of them with a heading,
// the type declarations and a body. Each procedure returns a call to the one before it, and P0
// calls itself, so ascending order keeps every such name already declared. The text is exactly 17
// lines with its closing blank one, a count that per_proc in main repeats.
void procedure(int n) {
    std::printf("PROCEDURE P%d*(a: INTEGER; VAR b: ARRAY OF CHAR; r: R): INTEGER;\n", n);
    std::printf("  CONST k = %d; s = \"text %d\";\n", n, n);
    std::printf("  VAR i, j: INTEGER; x: REAL; p: POINTER TO R;\n");
    std::printf("BEGIN\n");
    std::printf("  (* procedure %d: a comment (* nested *) *)\n", n);
    std::printf("  i := a * 2 + k - (j DIV 3) MOD 7; x := 1.5E2 / 3.0;\n");
    std::printf("  IF (i > 10) & (j # 0) OR ~(i = 3) THEN j := -i ELSIF i IN {1, 3..5} THEN j := 0\n");
    std::printf("  ELSE j := ORD(b[i MOD 2]) END;\n");
    std::printf("  FOR i := 0 TO LEN(b) - 1 BY 2 DO b[i] := CHR(41H + i MOD 26) END;\n");
    std::printf("  WHILE j < 100 DO INC(j, 3); p^.f[j MOD 4] := r.f[0] END;\n");
    std::printf("  CASE i OF 0..9: j := 1 | 10, 11: j := 2 ELSE j := 3 END;\n");
    std::printf("  REPEAT DEC(j) UNTIL j <= 0;\n");
    std::printf("  LOOP IF j > 5 THEN EXIT END; j := j + 1 END;\n");
    std::printf("  WITH p: Q DO p.g := s ELSE END;\n");
    std::printf("  RETURN P%d(i, b, r) + j\n", n > 0 ? n - 1 : 0);
    std::printf("END P%d;\n\n", n);
}

}  // namespace

int main(int argc, char **argv) {
    long lines = argc > 1 ? std::atol(argv[1]) : 100000;
    std::printf("MODULE Big;\nIMPORT Out, M := Math;\n");
    std::printf("TYPE R = RECORD f: ARRAY 4 OF INTEGER END; Q = POINTER TO RECORD (R) g: ARRAY 32 OF CHAR END;\n\n");
    const int per_proc = 17;
    // The default 100000 gives 5882 procedures, or 99994 lines, and the heading and body add 7
    // more.
    long procs = lines / per_proc;
    for (long n = 0; n < procs; n++) procedure(static_cast<int>(n));
    // Only the syntax has to hold here: r is not declared at module level.
    std::printf("BEGIN\n  Out.Int(P0(1, \"x\", r), 0); Out.Ln\nEND Big.\n");
    return 0;
}
