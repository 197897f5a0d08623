/*
 * Fills a Problem from the global store or from texts. ProblemFromStore copies the saved matrix
 * row by row into flat vectors and, when asked, the kept texts in the same order. On the other
 * road AppendRow grows the text vectors one row at a time, and ReadValuesOfTexts then parses them
 * into the value vectors, so it has to run after the last row is appended.
 */
#include "input/ProblemBuilders.h"

#include <algorithm>

#include "input/NumberReader.h"
#include "input/NumberTexts.h"
#include "store/ProblemStore.h"
#include "text/ShortestText.h"

namespace simplex {

Problem ProblemFromStore(const std::string& source, const std::vector<std::string>& labels, NumberForms forms) {
  const ProblemStore& s = Store;
  const NumberTexts& texts = LoadedNumberTexts();
  // A number missing at the end of the file has no text: it was read as 0.
  auto text = [&](int row, int column) {
    const std::string& t = texts.At(row, column);
    return t.empty() ? std::string("0") : t;
  };
  Problem p;
  p.source = source;
  p.G = s.G, p.E = s.E, p.L = s.L, p.N = s.N;
  p.precision = s.Precision;
  p.a.reserve(static_cast<size_t>(s.M) * s.N);
  for (int i = 1; i <= s.M; ++i) {
    // Coefficient (i, j) lands at index (i - 1) * N + j - 1: with N = 3, row 2, column 1 goes to
    // index 3. Column 0 is left out because b is taken from SavedRhs.
    for (int j = 1; j <= s.N; ++j) p.a.push_back(s.SavedMatrix[i][j]);
    p.b.push_back(s.SavedRhs[i]);
  }
  for (int j = 1; j <= s.N; ++j) p.c.push_back(s.SavedMatrix[s.CostRow][j]);
  if (forms == NumberForms::ValuesAndTexts) {
    p.precisionText = ShortestText(static_cast<long double>(s.Precision));
    p.aText.reserve(p.a.size());
    for (int i = 1; i <= s.M; ++i) {
      for (int j = 1; j <= s.N; ++j) p.aText.push_back(text(i, j));
      p.bText.push_back(text(i, 0));
    }
    for (int j = 1; j <= s.N; ++j) p.cText.push_back(text(s.CostRow, j));
  }
  p.labels.assign(labels.begin(), labels.begin() + std::min<size_t>(labels.size(), static_cast<size_t>(s.M) + 1));
  return p;
}

void AppendRow(Problem& problem, RowKind kind, std::string label, std::vector<std::string> coefficients,
               std::string rhs) {
  (kind == RowKind::Greater ? problem.G : kind == RowKind::Equal ? problem.E : problem.L) += 1;
  // Labels of earlier rows without one are kept as empty texts.
  problem.labels.resize(static_cast<size_t>(problem.M()) - 1);
  // The row is already counted in M(), so the resize leaves M() - 1 entries and this label gets
  // index M() - 1.
  problem.labels.push_back(std::move(label));
  problem.aText.insert(problem.aText.end(), std::make_move_iterator(coefficients.begin()),
                       std::make_move_iterator(coefficients.end()));
  problem.bText.push_back(std::move(rhs));
}

void ReadValuesOfTexts(Problem& problem) {
  auto read = [](const std::vector<std::string>& texts, std::vector<Real80>& values) {
    values.clear();
    values.reserve(texts.size());
    for (const std::string& t : texts) values.push_back(ParseReal(t));
  };
  // A text that does not parse throws out of here with the values read before it already replaced.
  problem.precision = ParseReal(problem.precisionText);
  read(problem.aText, problem.a);
  read(problem.bText, problem.b);
  read(problem.cText, problem.c);
}

}  // namespace simplex
