// Writes large generated programs for timing the linker: MODULES assembly
// files of about LINES lines each, with procedures, globals, strings,
// calls into earlier modules, short and long jumps and case tables; or one
// module whose N jumps each push the previous one out of reach when they
// grow; or a file that defines and uses N global names.
//
//   gen_program DIR MODULES LINES     writes DIR/m0.s ... DIR/m<MODULES-1>.s
//   gen_program -chain FILE N
//   gen_program -names FILE N

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <string>

namespace {

unsigned seed = 12345;  // a fixed seed: every run writes the same program

unsigned next_random(unsigned n) {
  seed = seed * 1103515245u + 12345u;
  return (seed >> 8) % n;
}

struct writer {
  FILE *f;
  int lines = 0;
  void put(const char *fmt, ...) __attribute__((format(printf, 2, 3)));
};

void writer::put(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  vfprintf(f, fmt, ap);
  va_end(ap);
  fputc('\n', f);
  lines++;
}

// One procedure body of about `size` lines with labels local to the module.
void procedure(writer &w, int m, int p, int size, int &label) {
  w.put("PROC M%d.p%d", m, p);
  w.put("FRAME %d", 2 + int(next_random(6)));
  int top = label++;
  w.put("LABEL %d", top);
  for (int k = 0; k < size;) {
    switch (next_random(10)) {
    case 0: case 1:
      w.put("LDLW %d", -4 * int(1 + next_random(8)));
      w.put("CONST %d", int(next_random(300)) - 20);
      w.put("PLUS");
      w.put("STLW -4");
      k += 4;
      break;
    case 2:
      w.put("LDGW M%d.g%d", m, int(next_random(20)));
      w.put("STGW M%d.g%d", m, int(next_random(20)));
      k += 2;
      break;
    case 3:
      if (m > 0) {
        int callee = int(next_random(unsigned(m)));
        w.put("CONST 1");
        w.put("IGLOBAL M%d.p%d", callee, int(next_random(5)));
        w.put("CALL 1");
        k += 3;
      } else {
        w.put("POP");
        k++;
      }
      break;
    case 4: {
      int skip = label++;
      w.put("LDLW -4");
      w.put("JEQZ %d", skip);
      int n = int(next_random(40));
      for (int j = 0; j < n; j++) w.put("LDLW 12");
      w.put("LABEL %d", skip);
      k += n + 3;
      break;
    }
    case 5:
      w.put("LINE %d", k + 1);
      w.put("DGLOBAL M%d.s%d", m, int(next_random(10)));
      w.put("POP");
      k += 3;
      break;
    case 6: {
      int out = label++, c1 = label++, c2 = label++;
      w.put("LDLW -8");
      w.put("CONST 0");
      w.put("CONST 1");
      w.put("JCASE 2 %d", out);
      w.put("CASEL %d", c1);
      w.put("CASEL %d", c2);
      w.put("LABEL %d", c1);
      w.put("LABEL %d", c2);
      w.put("LABEL %d", out);
      k += 9;
      break;
    }
    case 7:
      w.put("LDLW -4");
      w.put("CONST 1000");
      w.put("JLT %d", top);  // backward, often beyond the short form
      k += 3;
      break;
    default:
      w.put("LDLW 8");
      w.put("LDNW 4");
      w.put("STLW -12");
      k += 3;
      break;
    }
  }
  w.put("RETURN 0");
  w.put("END");
}

writer open_file(const char *path);

void module(const std::string &dir, int m, int target) {
  std::string path = dir + "/m" + std::to_string(m) + ".s";
  writer w = open_file(path.c_str());
  w.put("MODULE M%d %d", m, target);
  for (int i = 1; i <= 3 && i <= m; i++) w.put("IMPORT M%d", m - i);
  for (int g = 0; g < 20; g++) w.put("GLOVAR M%d.g%d 4", m, g);
  for (int s = 0; s < 10; s++) w.put("STRING M%d.s%d 48656C6C6F2C20776F726C6400", m, s);
  w.put("DEFINE M%d.table", m);
  for (int p = 0; p < 5; p++) w.put("ISYMBOL M%d.p%d", m, p);
  int label = 1, p = 0;
  while (w.lines < target - 100)
    procedure(w, m, p++, std::min(150, target - 100 - w.lines), label);
  w.put("PROC M%d.%%main", m);
  w.put("FRAME 0");
  while (w.lines < target - 3) w.put("LINE %d", w.lines);
  w.put("RETURN 0");
  w.put("END");
  w.put("MODEND");
  fclose(w.f);
}

writer open_file(const char *path) {
  writer w{fopen(path, "w")};
  if (w.f == nullptr) perror(path), exit(1);
  return w;
}

// Jump k lies 70 bytes after jump k-1 and reaches 127 bytes, just past
// jump k+1; the last one does not reach, and its growth pushes the others
// out one by one.
void chain(const char *path, int n) {
  writer w = open_file(path);
  w.put("MODULE Chain 0");
  w.put("PROC Chain.%%main");
  for (int k = 0; k <= n; k++) {
    w.put("JUMP %d", k);
    for (int i = 0; i < 6; i++) w.put("DCONST 0 0");
    w.put("POP");
    w.put("POP");
    if (k > 0) w.put("LABEL %d", k - 1);
    if (k < n) {
      w.put("DCONST 0 0");
      for (int i = 0; i < 3; i++) w.put("POP");
    }
  }
  for (int i = 0; i < 7; i++) w.put("DCONST 0 0");
  for (int i = 0; i < 8; i++) w.put("POP");
  w.put("LABEL %d", n);
  w.put("RETURN 0");
  w.put("END");
  w.put("MODEND");
  fclose(w.f);
}

// N data words, each defined by a name and referring to the next name.
void names(const char *path, int n) {
  writer w = open_file(path);
  for (int k = 0; k < n; k++) {
    w.put("DEFINE Names%d.v%d", k / 100, k);
    w.put("DSYMBOL Names%d.v%d", (k + 1) % n / 100, (k + 1) % n);
  }
  fclose(w.f);
}

}  // namespace

int main(int argc, char **argv) {
  if (argc == 4 && strcmp(argv[1], "-chain") == 0) {
    chain(argv[2], atoi(argv[3]));
  } else if (argc == 4 && strcmp(argv[1], "-names") == 0) {
    names(argv[2], atoi(argv[3]));
  } else if (argc == 4) {
    int modules = atoi(argv[2]), lines = atoi(argv[3]);
    for (int m = 0; m < modules; m++) module(argv[1], m, lines);
  } else {
    fprintf(stderr, "usage: gen_program DIR MODULES LINES | -chain FILE N | -names FILE N\n");
    return 2;
  }
  return 0;
}
