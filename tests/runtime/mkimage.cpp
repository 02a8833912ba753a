// mkimage: writes a program image from a textual description, for tests.
//
//   mkimage DESCRIPTION IMAGE      (DESCRIPTION "-" reads standard input)
//
// A description is a list of statements, one per line or separated by ";".
// "#" at the start of a line or after a blank starts a comment.
//
// Code (assembled in order into the code segment):
//   proc NAME              a procedure starts here (procedure table entry);
//                          NAME is also a code label
//   module NAME [LINES]    a module starts here; its code runs to the next
//                          module or the end of the code
//   NAME:                  a code label
//   MNEMONIC OPERAND...    an instruction, in its shortest encoding from
//                          the shared template table: CONST 5, LDLW -8,
//                          JLT loop, IGLOBAL Test.P, CALL 1, LIB 0,
//                          FCONST 1.5, DCONST 2.5 (or two words), ERROR 5 12
//   code HEX...            raw code bytes, e.g. "code f0" or "code 0504"
// An operand is a number (decimal or 0x hex), a label, or LABEL+N/LABEL-N.
// A jump's label operand becomes the displacement from the instruction's
// first operand byte; a number is taken as the displacement itself.  X and
// Y operands take data labels (data-area offsets) or code labels (code
// offsets, for IGLOBAL).  CASEL LABEL writes one case-table entry.
//
// Data (in order into the data segment, each item a multiple of 4 bytes):
//   dlabel NAME            a data label here
//   word V...              words with relocation code 1 (integers)
//   raw V...               words with relocation code 0
//   isym LABEL...          code addresses (code 2); dsym LABEL...: data
//                          addresses (code 3)
//   bytes HEX...           raw bytes (code 0), padded with zeros
//   string "TEXT"          the text and a 0 byte, padded; \n \t \0 escapes
//   bss SIZE | bss NAME SIZE   zeroed bytes behind the data, optionally
//                          labelled
//
// The file:
//   stack BYTES            stack size (default 1048576)
//   entry LABEL|OFFSET     entry point (default: label Main, else 0)
//   strip                  no module or procedure tables
//   shebang PATH           first line "#! PATH"; the image is then made
//                          executable
//   prefix HEX...          bytes in front of everything
//   modtab HEX... / proctab HEX...   raw bytes appended to a table
//   trailer FIELD VALUE    overrides a trailer word after it is computed:
//                          signature code_size code_offset data_seg_size
//                          data_offset reloc_size reloc_offset modtab_size
//                          modtab_offset proctab_size proctab_offset entry
//                          data_size bss_size stack_size nmods nprocs
//                          image_length
//   truncate N             keeps only the first N bytes of the file

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "imagetext.h"

int main(int argc, char **argv) {
  if (argc != 3) {
    std::cerr << "Usage: mkimage description image\n";
    return 1;
  }
  std::string in = argv[1];
  std::stringstream text;
  if (in == "-") {
    text << std::cin.rdbuf();
  } else {
    std::ifstream f(in);
    if (!f) {
      std::cerr << "mkimage: can't open " << in << "\n";
      return 1;
    }
    text << f.rdbuf();
  }
  image_result r = build_image(text.str());
  if (!r.error.empty()) {
    std::cerr << "mkimage: " << in << ": " << r.error << "\n";
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary);
  out.write((const char *)r.file.data(), r.file.size());
  out.close();
  if (!out) {
    std::cerr << "mkimage: can't write " << argv[2] << "\n";
    return 1;
  }
  if (r.executable) chmod(argv[2], 0755);
  return 0;
}
