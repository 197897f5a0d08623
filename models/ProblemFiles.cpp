#include "ProblemFiles.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <set>

#include "text/Cp1251.h"
#include "input/InputFile.h"
#include "LinearModel.h"
#include "ModelErrors.h"
#include "ModelTextScan.h"
#include "input/NumberReader.h"
#include "input/ProblemLoader.h"
#include "text/ShortestText.h"
#include "input/TextLines.h"

namespace simplex::models {
namespace {

constexpr const char* kLineEnd = "\r\n";

bool IsZero(const std::string& text) { return text == "0" || text == "-0"; }

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// A label that both formats take as a name as it stands.
bool IsPlainName(const std::string& label) {
  if (label.empty() || label.size() > 64) return false;
  if (!std::isalpha(static_cast<unsigned char>(label[0])) && label[0] != '_') return false;
  for (unsigned char c : label) {
    if (!std::isalnum(c) && c != '_') return false;
  }
  static const std::set<std::string> kKeywords = {
      "min", "max", "minimize", "maximize", "minimise", "maximise", "minimum", "maximum", "subject", "to",
      "st", "such", "that", "bound", "bounds", "general", "generals", "gen", "integer", "integers",
      "binary", "binaries", "bin", "end", "free", "inf", "infinity", "rhs", "ranges", "columns", "rows",
      "name", "endata", "sos", "semi", "semis"};
  const std::string lower = Lower(label);
  if (kKeywords.count(lower) != 0) return false;
  // Not X1..XN (the variables) nor R<i> (the names given to other rows).
  if ((lower[0] == 'x' || lower[0] == 'r') && label.size() > 1 &&
      std::all_of(label.begin() + 1, label.end(), [](unsigned char c) { return std::isdigit(c); })) {
    return false;
  }
  return true;
}

struct Names {
  std::string objective;
  std::vector<std::string> rows;
};

Names RowNames(const StandardProblem& p) {
  Names names;
  std::set<std::string> taken;
  auto take = [&](const std::string& label, const std::string& fallback) {
    const std::string name = IsPlainName(label) && taken.count(Lower(label)) == 0 ? label : fallback;
    taken.insert(Lower(name));
    return name;
  };
  names.objective = take(p.objectiveLabel, "Z");
  for (size_t i = 0; i < p.rows.size(); ++i) names.rows.push_back(take(p.rows[i].label, "R" + std::to_string(i + 1)));
  return names;
}

void RequireVariables(const StandardProblem& p, const char* format) {
  if (p.N > 0) return;
  throw ModelError(std::string("Задача без переменных (N = 0) не записывается в формате ") + format);
}

// Both formats read a number of magnitude 1e30 or more as infinite, so a
// problem holding one would come back as a different problem.
void RequireOrdinaryNumbers(const StandardProblem& p, const char* format) {
  auto check = [&](const std::string& text, const std::string& where) {
    const double value = std::strtod(text.c_str(), nullptr);
    if (!(std::fabs(value) >= kInfinity)) return;
    throw ModelError("Число " + text + " (" + where + ") не записывается в формате " + format +
                     ": этот формат читает числа от 1e30 по модулю как бесконечность");
  };
  for (size_t i = 0; i < p.rows.size(); ++i) {
    const std::string row = "строки " + std::to_string(i + 1);
    for (size_t j = 0; j < p.rows[i].coefficients.size(); ++j) {
      check(p.rows[i].coefficients[j], "коэффициент " + row + " при X" + std::to_string(j + 1));
    }
    check(p.rows[i].rhs, "правая часть " + row);
  }
  for (size_t j = 0; j < p.costs.size(); ++j) check(p.costs[j], "коэффициент целевой функции при X" + std::to_string(j + 1));
}

void RequireWritable(const StandardProblem& p, const char* format) {
  RequireVariables(p, format);
  RequireOrdinaryNumbers(p, format);
}

// " + 2 X1", " - 0.5 X2", " + X3" as a term of an LP expression.
void AppendTerm(std::string& out, const std::string& value, int column, bool first) {
  const bool negative = value[0] == '-';
  const std::string magnitude = negative ? value.substr(1) : value;
  if (!first || negative) out += negative ? " - " : " + ";
  if (first && !negative) out += " ";
  if (magnitude != "1") out += magnitude + " ";
  out += "X" + std::to_string(column + 1);
}

// The objective names every column, a column of zero cost with "0 X<j>":
// a column that appears nowhere else is kept, and the columns are met in
// their order, which is the order a reader numbers them in.
void AppendObjective(std::string& out, const std::vector<std::string>& costs) {
  for (size_t j = 0; j < costs.size(); ++j) AppendTerm(out, IsZero(costs[j]) ? "0" : costs[j], static_cast<int>(j), j == 0);
}

void AppendExpression(std::string& out, const std::vector<std::string>& values) {
  bool first = true;
  for (size_t j = 0; j < values.size(); ++j) {
    if (IsZero(values[j])) continue;
    AppendTerm(out, values[j], static_cast<int>(j), first);
    first = false;
  }
  if (first) out += " 0 X1";  // an expression needs a term
}

// A data file or an MPS file has no maximum: a caller writes the minimum
// of -c instead, and says so.
void RequireMinimum(const StandardProblem& p, const char* format) {
  if (!p.maximise) return;
  throw ModelError(std::string("В формате ") + format + " нет максимума: нужен минимум функции с коэффициентами -c");
}

}  // namespace

std::string DataFileText(const StandardProblem& p) {
  RequireMinimum(p, "файла данных");
  std::string out = std::to_string(p.Count(RowKind::Greater)) + " " + std::to_string(p.Count(RowKind::Equal)) + " " +
                    std::to_string(p.Count(RowKind::Less)) + " " + std::to_string(p.N) + " " + p.precision + kLineEnd;
  auto line = [&](const std::vector<std::string>& values) {
    for (size_t j = 0; j < values.size(); ++j) out += (j ? " " : "") + values[j];
    out += kLineEnd;
  };
  for (const StandardRow& r : p.rows) line(r.coefficients);
  line(p.costs);
  std::vector<std::string> rhs;
  for (const StandardRow& r : p.rows) rhs.push_back(r.rhs);
  line(rhs);
  return out;
}

std::vector<std::string> NamesLines(const StandardProblem& p) {
  std::vector<std::string> lines;
  for (const StandardRow& r : p.rows) lines.push_back(r.label);
  if (!p.objectiveLabel.empty()) lines.push_back(p.objectiveLabel);
  return lines;
}

std::string Cp1251Text(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) {
    AppendCp1251(out, line);
    out += kLineEnd;
  }
  return out;
}

StandardProblem ReadDataFileProblem(const std::string& path) {
  StandardProblem p;
  int counts[3];
  {
    InputFile file(path);
    NumberReader reader(file);
    for (int& c : counts) c = reader.ReadInteger();
    p.N = reader.ReadInteger();
    const Real80 precision = reader.ReadReal();
    CheckStoreLimits(counts[0], counts[1], counts[2], p.N);
    p.precision = ShortestText(static_cast<long double>(precision));
    const RowKind kinds[3] = {RowKind::Greater, RowKind::Equal, RowKind::Less};
    for (int k = 0; k < 3; ++k) {
      for (int i = 0; i < counts[k]; ++i) {
        StandardRow r;
        r.kind = kinds[k];
        r.label = "R" + std::to_string(p.rows.size() + 1);
        for (int j = 0; j < p.N; ++j) r.coefficients.push_back(ShortestText(static_cast<long double>(reader.ReadReal())));
        p.rows.push_back(std::move(r));
      }
    }
    for (int j = 0; j < p.N; ++j) p.costs.push_back(ShortestText(static_cast<long double>(reader.ReadReal())));
    for (StandardRow& r : p.rows) r.rhs = ShortestText(static_cast<long double>(reader.ReadReal()));
    file.Close();
  }
  const std::string namesPath = NamesFilePath(path);
  if (FileExists(namesPath)) {
    const std::vector<std::string> lines = ReadNamesLines(namesPath);
    for (size_t k = 0; k < lines.size() && k <= p.rows.size(); ++k) {
      if (k < p.rows.size()) {
        p.rows[k].label = lines[k];
      } else {
        p.objectiveLabel = lines[k];
      }
    }
  }
  return p;
}

std::string LpFileText(const StandardProblem& p) {
  RequireWritable(p, "LP");
  const Names names = RowNames(p);
  std::string out = std::string("\\") + kPrecisionComment + p.precision + "\n";
  out += (p.maximise ? "Maximize\n " : "Minimize\n ") + names.objective + ":";
  AppendObjective(out, p.costs);
  out += "\nSubject To\n";
  for (size_t i = 0; i < p.rows.size(); ++i) {
    const StandardRow& r = p.rows[i];
    out += " " + names.rows[i] + ":";
    AppendExpression(out, r.coefficients);
    out += std::string(" ") + RelationText(r.kind) + " " + r.rhs + "\n";
  }
  out += "End\n";
  return out;
}

std::string MpsFileText(const StandardProblem& p) {
  RequireWritable(p, "MPS");
  RequireMinimum(p, "MPS");
  const Names names = RowNames(p);
  std::string out = std::string("*") + kPrecisionComment + p.precision + "\n";
  out += "NAME SIMPLEX FREE\nROWS\n N " + names.objective + "\n";
  for (size_t i = 0; i < p.rows.size(); ++i) {
    const char* kind = p.rows[i].kind == RowKind::Greater ? "G" : p.rows[i].kind == RowKind::Equal ? "E" : "L";
    out += std::string(" ") + kind + " " + names.rows[i] + "\n";
  }
  out += "COLUMNS\n";
  for (int j = 0; j < p.N; ++j) {
    const std::string column = " X" + std::to_string(j + 1) + " ";
    // Every column is named at least once, through the objective.
    out += column + names.objective + " " + p.costs[static_cast<size_t>(j)] + "\n";
    for (size_t i = 0; i < p.rows.size(); ++i) {
      const std::string& value = p.rows[i].coefficients[static_cast<size_t>(j)];
      if (!IsZero(value)) out += column + names.rows[i] + " " + value + "\n";
    }
  }
  out += "RHS\n";
  for (size_t i = 0; i < p.rows.size(); ++i) {
    if (!IsZero(p.rows[i].rhs)) out += " RHS " + names.rows[i] + " " + p.rows[i].rhs + "\n";
  }
  out += "ENDATA\n";
  return out;
}

}  // namespace simplex::models
