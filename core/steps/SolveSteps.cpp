#include "steps/SolveSteps.h"

#include <algorithm>

#include "store/ProblemStore.h"
#include "text/NumberFormat.h"

namespace simplex {

const std::string& LoadedProblem::Label(int row) const {
  static const std::string none;
  return row >= 1 && static_cast<size_t>(row) <= labels.size() ? labels[static_cast<size_t>(row) - 1] : none;
}

std::string LoadedProblem::ColumnName(int j) const {
  if (model && j >= 1 && static_cast<size_t>(j) <= model->columnNames.size() &&
      !model->columnNames[static_cast<size_t>(j) - 1].empty()) {
    return model->columnNames[static_cast<size_t>(j) - 1];
  }
  std::string name = std::to_string(j);
  name.insert(name.begin(), 'X');
  return name;
}

std::vector<std::string> ModelOrigin::ColumnNamesFromMap(const std::vector<std::string>& map, int N) {
  std::vector<std::string> names(static_cast<size_t>(std::max(N, 0)));
  for (const std::string& line : map) {
    const size_t at = line.rfind(" = X");
    if (at == std::string::npos || at == 0) continue;
    const std::string number = line.substr(at + 4);
    if (number.empty() || number.size() > 9 || number.find_first_not_of("0123456789") != std::string::npos) continue;
    const int j = std::stoi(number);
    if (j >= 1 && j <= N && line.find(' ') == at) names[static_cast<size_t>(j) - 1] = line.substr(0, at);
  }
  return names;
}

std::string ModelObjectiveLine(const LoadedProblem& problem, Real80 minimum) {
  if (!problem.model || (!problem.model->maximise && problem.model->constant == 0)) return "";
  Real80 value = (problem.model->maximise ? -minimum : minimum) + problem.model->constant;
  if (value == 0) value = 0;  // no negative zero
  return std::string(problem.model->maximise ? "Максимум" : "Минимум") + " модели = " + FormatGeneral(value);
}

LoadedProblem LoadedFromStore(const std::string& source, const std::vector<std::string>& labels) {
  const ProblemStore& s = Store;
  LoadedProblem p;
  p.source = source;
  p.G = s.G, p.E = s.E, p.L = s.L, p.N = s.N;
  p.precision = s.Precision;
  p.a.reserve(static_cast<size_t>(s.M) * s.N);
  for (int i = 1; i <= s.M; ++i) {
    for (int j = 1; j <= s.N; ++j) p.a.push_back(s.SavedMatrix[i][j]);
    p.b.push_back(s.SavedRhs[i]);
  }
  for (int j = 1; j <= s.N; ++j) p.c.push_back(s.SavedMatrix[s.CostRow][j]);
  p.labels.assign(labels.begin(), labels.begin() + std::min<size_t>(labels.size(), static_cast<size_t>(s.M) + 1));
  return p;
}

TableRule TableRule::For(int M, int columns) {
  TableRule rule;
  rule.cellsPerTable = static_cast<int64_t>(M + 2) * (M + 3) + columns;
  rule.wholePlans = rule.TooLarge() ? 1 : std::max<int64_t>(1, kPageCells / rule.cellsPerTable);
  return rule;
}

}  // namespace simplex
