// Writes a well-formed module of about N lines on standard output: record
// types extending a common base with an overriding method each, globals,
// and procedures whose bodies use every statement kind, so that the whole
// module checks without a message.
#include <cstdio>
#include <cstdlib>

namespace {

// Prints a fixed prologue, a run of numbered units and a module body through printf alone, so
// equal arguments give equal text. Each unit's Build procedure calls the one before it and the
// body calls the last, so units must come out in ascending order. A unit prints 30 lines, blank
// ones included; this constant turns the requested length into a unit count and has to change
// whenever unit() gains or loses a line.
const int lines_per_unit = 30;

void unit(int n) {
    std::printf("TYPE\n");
    std::printf("  Node%d = POINTER TO NodeDesc%d;\n", n, n);
    std::printf("  NodeDesc%d = RECORD (BaseDesc)\n", n);
    std::printf("    key: INTEGER; name: ARRAY 16 OF CHAR; next: Node%d\n", n);
    std::printf("  END;\n");
    std::printf("VAR g%d: Node%d; count%d: INTEGER;\n\n", n, n, n);
    std::printf("PROCEDURE (n: Node%d) Visit(VAR acc: INTEGER);\n", n);
    std::printf("BEGIN INC(acc, n.key); IF n.next # NIL THEN n.next.Visit(acc) END\n");
    std::printf("END Visit;\n\n");
    std::printf("PROCEDURE Build%d(k: INTEGER; VAR s: ARRAY OF CHAR): INTEGER;\n", n);
    std::printf("  CONST limit = %d; text = \"unit %d\";\n", n, n);
    std::printf("  VAR i, j: INTEGER; x: REAL; p: Node%d; b: Base; set: SET;\n", n);
    std::printf("BEGIN\n");
    std::printf("  (* unit %d: a comment (* nested *) *)\n", n);
    std::printf("  j := k; i := k * 2 + limit - (j DIV 3) MOD 7; x := 1.5E2 / 3.0 + i;\n");
    std::printf("  IF (i > 10) & (j # 0) OR ~(i = 3) THEN j := -i ELSIF i IN {1, 3..5} THEN j := 0\n");
    std::printf("  ELSE j := ORD(s[i MOD 2]) END;\n");
    std::printf("  FOR i := 0 TO LEN(s) - 1 BY 2 DO s[i] := CHR(41H + i MOD 26) END;\n");
    std::printf("  NEW(p); p.key := i; p.next := g%d; g%d := p; COPY(text, p.name);\n", n, n);
    std::printf("  WHILE j < 100 DO INC(j, 3); INC(count%d); set := set + {j MOD 32} END;\n", n);
    std::printf("  CASE i OF 0..9: j := 1 | 10, 11: j := 2 ELSE j := ENTIER(x) END;\n");
    std::printf("  REPEAT DEC(j) UNTIL j <= 0;\n");
    std::printf("  LOOP IF j > 5 THEN EXIT END; j := j + 1 END;\n");
    // The WITH guard narrows b from Base to this unit's node type, which is what makes b.key
    // legal: BaseDesc has no fields.
    std::printf("  b := p; WITH b: Node%d DO j := b.key + count%d ELSE END;\n", n, n);
    std::printf("  p.Visit(j);\n");
    // Unit 0 has no predecessor, so Build0 names itself; unit 5 calls Build4.
    std::printf("  RETURN Build%d(i, s) + j\n", n > 0 ? n - 1 : 0);
    std::printf("END Build%d;\n\n", n);
}

}  // namespace

int main(int argc, char **argv) {
    long lines = argc > 1 ? std::atol(argv[1]) : 100000;
    std::printf("MODULE Big;\n");
    std::printf("TYPE Base = POINTER TO BaseDesc; BaseDesc = RECORD END;\n");
    std::printf("VAR buffer: ARRAY 64 OF CHAR;\n\n");
    std::printf("PROCEDURE (b: Base) Visit(VAR acc: INTEGER);\nBEGIN INC(acc)\nEND Visit;\n\n");
    long units = lines / lines_per_unit;
    // A request below 30 lines divides to 0 units, which would leave the body calling Build-1.
    if (units < 1) units = 1;
    for (long n = 0; n < units; n++) unit(static_cast<int>(n));
    // Build takes s as a VAR parameter, so the body passes the variable buffer rather than a
    // literal.
    std::printf("BEGIN\n  buffer := \"x\";\n  IF Build%ld(1, buffer) > 0 THEN HALT(1) END\nEND Big.\n", units - 1);
    return 0;
}
