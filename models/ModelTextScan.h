// What a look over a model's text tells before the library reads it: the
// features the method cannot express (which the library would pass over
// in silence or take for something else), the objective's sense of an MPS
// file (the library ignores OBJSENSE), and the precision that this
// program writes into the files it makes.
#pragma once

#include <string>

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
};

TextScan ScanModelText(const std::string& text, FileFormat format);

// The MPS text with its NAME card marked FREE, so that the library reads
// every card as blank-separated fields.
std::string MarkMpsFree(const std::string& text);

// The comment that carries the precision in the files this program
// writes, after the comment mark ("\" in LP, "*" in MPS).
inline constexpr const char* kPrecisionComment = " Simplex precision: ";

}  // namespace simplex::models
