// What a look over a model's text tells before the library reads it: the
// features the method cannot express (which the library would pass over
// in silence or take for something else), the objective's sense of an MPS
// file (the library ignores OBJSENSE), and the precision that this
// program writes into the files it makes.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ModelFormat.h"

namespace simplex::models {

struct TextScan {
  // Empty, or the name of the feature that makes the model unusable, such
  // as "квадратичные члены целевой функции".
  std::string refusal;
  int refusalLine = 0;
  bool maximise = false;  // MPS only: OBJSENSE MAX
  bool hasPrecision = false;
  double precision = 0;
  bool freeMarked = false;  // MPS only: the NAME card says FREE
  bool lpEnded = false;     // LP only: a line of "End" alone closes the model
  bool mpsEnded = false;    // MPS only: the ENDATA card closes the model
  // Empty, or why the text is not a model although the library might take
  // it or fail on it (an OBJSENSE word other than MAX or MIN, an MPS name
  // too long for the library, an MPS text without ROWS; in LP a row name
  // given twice, for which the library would make up names), at errorLine
  // (0: no one line).
  std::string error;
  int errorLine = 0;
  // What the user must know of the model read (a precision comment that
  // cannot be used, an MPS convention applied).
  std::vector<std::string> notices;
  // MPS only: the columns with a negative UP bound and no lower bound, which
  // the MPS convention reads as -infinity <= x <= u, with their lines.
  std::vector<std::pair<std::string, int>> negativeUpperOnly;
  // MPS only: the columns that a BOUNDS card names.
  std::set<std::string> boundedColumns;
  // MPS only: the lines of the OBJSENSE section, which GLPK does not read.
  std::vector<int> senseLines;
  // LP only: the name and line of a second objective ("name:" in the
  // objective section after the first one); line 0 when there is none.
  std::string secondObjective;
  int secondObjectiveLine = 0;
};

TextScan ScanModelText(const std::string& text, FileFormat format);

// What the text alone proves of the size of the model in the program's one
// form, counted before the library reads it (which takes seconds and
// hundreds of megabytes for a text of many megabytes): only what no
// transformation can take away is counted, so the sizes of the one form
// are at least Rows() and Width(), whatever the library reads.
struct SizeFloor {
  // Rows written with a limit: MPS rows of type E, L or G; LP constraints
  // written whole on one line ("name: expression >= 4"), with one relation
  // and a finite right-hand side.
  int64_t limitedRows = 0;
  // Of them, at most this many may come out without limits (an MPS
  // right-hand side of 1e30 or more is infinite) and be left out.
  int64_t mayLoseLimits = 0;
  // Distinct variables written in the model's rows (MPS COLUMNS; LP
  // objective and constraints).
  int64_t variables = 0;
  // Of them, at most this many may be fixed by their bounds and take no
  // column: MPS FX, UP and UI bounds; LP relations in the bounds, less
  // those of a positive upper bound alone ("x <= 5"), which fixes nothing.
  int64_t mayBeFixed = 0;

  // M = G+E+L is at least this: a row with a limit gives one row or two.
  int64_t Rows() const { return limitedRows > mayLoseLimits ? limitedRows - mayLoseLimits : 0; }
  // N is at least this: a variable not fixed gives one column or two.
  int64_t Columns() const { return variables > mayBeFixed ? variables - mayBeFixed : 0; }
  // N+2G+E+L is at least this.
  int64_t Width() const { return Columns() + Rows(); }
};

// One pass over the text, without copies of it.
SizeFloor CountSizeFloor(std::string_view text, FileFormat format);

// The text with the given lines (1, 2, ... ascending) made comments of the
// same length: the OBJSENSE section, which GLPK does not read and the scan
// has. Lines keep their numbers.
std::string WithoutLines(const std::string& text, const std::vector<int>& lines);

// The line of the place (occurrence 1, 2, ...) where a model names a row or
// column: in LP a row or objective name before ":"; in MPS a row of the
// ROWS section, or a column starting in the COLUMNS section after another.
// 0 when it is not found.
int LineOfDefinition(const std::string& text, FileFormat format, const std::string& name, bool column, int occurrence);

// The comment that carries the precision in the files this program
// writes, after the comment mark ("\" in LP, "*" in MPS).
inline constexpr const char* kPrecisionComment = " Simplex precision: ";

}  // namespace simplex::models
