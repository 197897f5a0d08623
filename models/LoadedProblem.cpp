#include "LoadedProblem.h"

#include "input/NumberTexts.h"
#include "text/ShortestText.h"
#include "store/ProblemStore.h"

namespace simplex::models {

StandardProblem LoadedProblem(const std::vector<std::string>& labels, const std::string& objectiveLabel) {
  const ProblemStore& s = Store;
  const NumberTexts& texts = LoadedNumberTexts();
  // A number missing at the end of the file has no text: it was read as 0.
  auto text = [&](int row, int column) {
    const std::string& t = texts.At(row, column);
    return t.empty() ? std::string("0") : t;
  };
  StandardProblem p;
  p.N = s.N;
  // The header is not kept as text; the shortest text reads back to the
  // same value.
  p.precision = ShortestText(static_cast<long double>(s.Precision));
  for (int i = 1; i <= s.M; ++i) {
    StandardRow r;
    r.kind = i <= s.G ? RowKind::Greater : i <= s.ArtCount ? RowKind::Equal : RowKind::Less;
    r.label = static_cast<size_t>(i) <= labels.size() ? labels[static_cast<size_t>(i) - 1] : "R" + std::to_string(i);
    for (int j = 1; j <= s.N; ++j) r.coefficients.push_back(text(i, j));
    r.rhs = text(i, 0);
    p.rows.push_back(std::move(r));
  }
  for (int j = 1; j <= s.N; ++j) p.costs.push_back(text(s.CostRow, j));
  p.objectiveLabel = objectiveLabel;
  return p;
}

}  // namespace simplex::models
