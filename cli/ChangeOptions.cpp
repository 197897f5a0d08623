/*
 * Turns the text of one command-line change into a ProblemChange, or throws SimplexError naming
 * the option. The two "I=VALUE" options share one parser and differ only in the kind they pass; a
 * new row is split into words around its relation sign. Both ways read their numbers through
 * Number.
 */
#include "ChangeOptions.h"

#include <sstream>
#include <vector>

#include "exact/ExactNumbers.h"
#include "store/Errors.h"

namespace simplex::cli {
namespace {

// A number as the data files write it, exactly; the option named in the
// refusal.
mpq_class Number(const std::string& text, const char* option) {
  if (text.empty()) throw SimplexError(std::string(option) + ": нет числа");
  try {
    return ExactDecimal(text);
  } catch (const std::exception&) {
    throw SimplexError(std::string(option) + ": \"" + text + "\" — не число");
  }
}

// "I=VALUE" with I a whole number from 1.
ProblemChange IndexAndValue(const std::string& text, const char* option, ProblemChange::Kind kind) {
  const size_t equals = text.find('=');
  const std::string index = text.substr(0, equals);
  // The order matters: at most six digits and nothing else reach std::stoi, so it can neither
  // throw nor overflow. The upper bound against the problem's size is not checked here.
  if (equals == std::string::npos || index.empty() || index.size() > 6 ||
      index.find_first_not_of("0123456789") != std::string::npos || std::stoi(index) < 1) {
    throw SimplexError(std::string(option) + ": ожидалось НОМЕР=ЧИСЛО, например \"2=5\", а не \"" + text + "\"");
  }
  ProblemChange change;
  change.kind = kind;
  change.index = std::stoi(index);
  // Only the first "=" splits: "2=" gives Number an empty text, "2=5=1" gives it "5=1".
  change.value = Number(text.substr(equals + 1), option);
  return change;
}

}  // namespace

ProblemChange ParseAddRow(const std::string& text) {
  const char* kOption = "--add-row";
  std::istringstream words(text);
  std::vector<std::string> parts;
  for (std::string word; words >> word;) parts.push_back(word);
  size_t relation = 0;
  while (relation < parts.size() && parts[relation] != ">=" && parts[relation] != "=" && parts[relation] != "<=") {
    ++relation;
  }
  // Exactly one word must follow the sign: "1 2 <= 4" has relation 2 and 4 parts. Without a
  // separate sign, as in "1 2<=4", relation equals parts.size() and the text is refused.
  if (relation == 0 || relation + 2 != parts.size()) {
    throw SimplexError(std::string(kOption) +
                       ": ожидались коэффициенты, знак >=, = или <= и правая часть, например \"1 2 <= 4\", а не \"" +
                       text + "\"");
  }
  ProblemChange change;
  change.kind = ProblemChange::Kind::AddRow;
  for (size_t k = 0; k < relation; ++k) change.coefficients.push_back(Number(parts[k], kOption));
  change.relation = parts[relation] == ">=" ? RowKind::Greater : parts[relation] == "=" ? RowKind::Equal : RowKind::Less;
  change.value = Number(parts.back(), kOption);
  return change;
}

ProblemChange ParseSetRhs(const std::string& text) {
  return IndexAndValue(text, "--set-rhs", ProblemChange::Kind::SetRhs);
}

ProblemChange ParseSetCost(const std::string& text) {
  return IndexAndValue(text, "--set-cost", ProblemChange::Kind::SetCost);
}

}  // namespace simplex::cli
