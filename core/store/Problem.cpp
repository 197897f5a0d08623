/*
 * Looks up row labels and column names, with a fallback where none is stored, and reads column
 * names out of a model's variable map.
 */
#include "store/Problem.h"

#include <algorithm>

namespace simplex {

const std::string& Problem::Label(int row) const {
  // A static empty text lets a missing label be returned by reference.
  static const std::string none;
  return row >= 1 && static_cast<size_t>(row) <= labels.size() ? labels[static_cast<size_t>(row) - 1] : none;
}

std::string Problem::ColumnName(int j) const {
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
    // "y = X2 + 2" fails the digit test here. Nine digits at most keep stoi within int.
    if (number.empty() || number.size() > 9 || number.find_first_not_of("0123456789") != std::string::npos) continue;
    const int j = std::stoi(number);
    // The first space must be the one before "=", so names containing spaces are skipped. "y = X2"
    // puts "y" at index 1.
    if (j >= 1 && j <= N && line.find(' ') == at) names[static_cast<size_t>(j) - 1] = line.substr(0, at);
  }
  return names;
}

}  // namespace simplex
