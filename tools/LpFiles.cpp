#include "LpFiles.h"

#include <exception>

#include "ModelFormat.h"
#include "ProblemWriter.h"
#include "text/ShortestText.h"

namespace lpfiles {
namespace {

bool Write(const std::string& path, const LpProblem& p, simplex::models::FileFormat format) {
  try {
    simplex::models::WriteProblemFile(ToStandardProblem(p), format, path);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

simplex::models::StandardProblem ToStandardProblem(const LpProblem& p) {
  using simplex::ShortestText;
  simplex::models::StandardProblem s;
  s.N = p.N;
  s.precision = ShortestText(p.precision);
  for (int i = 0; i < p.M(); ++i) {
    simplex::models::StandardRow row;
    row.kind = simplex::RowKindAt(i + 1, p.G, p.E);
    for (double value : p.a[static_cast<size_t>(i)]) row.coefficients.push_back(ShortestText(value));
    row.rhs = ShortestText(p.b[static_cast<size_t>(i)]);
    s.rows.push_back(std::move(row));
  }
  for (double value : p.c) s.costs.push_back(ShortestText(value));
  return s;
}

bool WriteDataFile(const std::string& path, const LpProblem& p) {
  return Write(path, p, simplex::models::FileFormat::Data);
}

bool WriteLpFile(const std::string& path, const LpProblem& p) { return Write(path, p, simplex::models::FileFormat::Lp); }

}  // namespace lpfiles
