// What a look over a model's text tells before the library reads it: the
// features the method cannot express (which the library would pass over
// in silence or take for something else), the objective's sense of an MPS
// file (the library ignores OBJSENSE), and the precision that this
// program writes into the files it makes.
#pragma once

#include <string>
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
  // LP only: the name and line of a second objective ("name:" in the
  // objective section after the first one); line 0 when there is none.
  std::string secondObjective;
  int secondObjectiveLine = 0;
};

TextScan ScanModelText(const std::string& text, FileFormat format);

// The MPS text with a one-line OBJSENSE card ("OBJSENSE MAX") made a
// comment: the library takes the card after OBJSENSE for the sense, and
// the scan has read it. Lines keep their numbers.
std::string WithoutOneLineSense(const std::string& text);

// The line of the place (occurrence 1, 2, ...) where a model names a row or
// column: in LP a row or objective name before ":"; in MPS a row of the
// ROWS section, or a column starting in the COLUMNS section after another.
// 0 when it is not found.
int LineOfDefinition(const std::string& text, FileFormat format, const std::string& name, bool column, int occurrence);

// The MPS text with its NAME card marked FREE, so that the library reads
// every card as blank-separated fields.
std::string MarkMpsFree(const std::string& text);

// The comment that carries the precision in the files this program
// writes, after the comment mark ("\" in LP, "*" in MPS).
inline constexpr const char* kPrecisionComment = " Simplex precision: ";

}  // namespace simplex::models
