// Reading a model with GLPK's readers: CPLEX LP (glp_read_lp), fixed and
// free MPS (glp_read_mps) and MathProg (the translator glp_mpl_*).
//
// The reading is done in two steps, for the reading child of
// ContainedReader.h: the text is prepared first (PrepareModelText: what
// the scan of ModelTextScan.h and the LP guard of LpTextGuard.h tell and
// change), then, once the child's descriptors are in place and it is
// confined, GLPK reads the prepared text from standard input
// (ReadPreparedModel). GLPK is never given a path: a name ending in ".gz"
// would make it decompress, and a MathProg model must not open files.
#pragma once

#include <string>

#include "LinearModel.h"
#include "ModelFormat.h"
#include "ModelTextScan.h"

namespace simplex::models {

// How many megabytes GLPK may allocate while it reads: a model that fits
// the store takes a small part of it.
inline constexpr int kGlpkMemoryMegabytes = 128;

struct PreparedModel {
  FileFormat format = FileFormat::Lp;
  std::string text;  // what GLPK reads on standard input
  TextScan scan;
  double lpConstant = 0;  // an LP objective's constant terms
  bool cp1251 = false;    // the names are CP1251 bytes (not UTF-8)
};

// Throws ModelError naming what is wrong and where.
PreparedModel PrepareModelText(std::string text, FileFormat format);

// Reads the prepared text, which must be on standard input; a MathProg
// model's data file, when there is one, is on dataFd (-1: none), and its
// printf and display statements write to standard output. Throws
// ModelError, with GLPK's reason said in Russian and GLPK's own words as
// the detail.
LinearModel ReadPreparedModel(const PreparedModel& prepared, int dataFd);

}  // namespace simplex::models
