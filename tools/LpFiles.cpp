/*
 * Turns a numeric problem into the store's text form and passes it to the models library, so both
 * file formats share one conversion.
 */
#include "LpFiles.h"

#include <exception>

#include "ModelFormat.h"
#include "input/ProblemBuilders.h"
#include "ProblemWriter.h"
#include "text/ShortestText.h"

namespace lpfiles {
namespace {

// The conversion is inside the try too, so an exception from it also becomes false.
bool Write(const std::string& path, const LpProblem& p, simplex::models::FileFormat format) {
  try {
    simplex::models::WriteProblemFile(ToProblem(p), format, path);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

simplex::Problem ToProblem(const LpProblem& p) {
  using simplex::ShortestText;
  simplex::Problem s;
  s.N = p.N;
  s.precisionText = ShortestText(p.precision);
  // Both a and b need at least M() entries, as they are indexed by row.
  for (int i = 0; i < p.M(); ++i) {
    std::vector<std::string> coefficients;
    for (double value : p.a[static_cast<size_t>(i)]) coefficients.push_back(ShortestText(value));
    // Row numbers start at 1: with G = 2 and E = 1, i = 2 asks for row 3, an "=" row.
    simplex::AppendRow(s, simplex::RowKindAt(i + 1, p.G, p.E), "", std::move(coefficients),
                       ShortestText(p.b[static_cast<size_t>(i)]));
  }
  for (double value : p.c) s.cText.push_back(ShortestText(value));
  // Runs last because it needs the texts filled in above.
  simplex::ReadValuesOfTexts(s);
  return s;
}

bool WriteDataFile(const std::string& path, const LpProblem& p) {
  return Write(path, p, simplex::models::FileFormat::Data);
}

bool WriteLpFile(const std::string& path, const LpProblem& p) { return Write(path, p, simplex::models::FileFormat::Lp); }

}  // namespace lpfiles
