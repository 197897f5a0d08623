/*
 * Turns a Problem into the text of a data, names, LP or MPS file, and reads a data file with its
 * names file back into a Problem. The writers return strings and copy each number's stored text
 * instead of formatting its value, so writing rounds nothing. LpFileText and MpsFileText first
 * refuse what their format cannot state, then take row names from RowNames, so both give a row the
 * same name. The reader collects texts first and derives the values from them in its last step.
 */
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
#include "input/ProblemBuilders.h"
#include "input/ProblemLoader.h"
#include "text/ShortestText.h"
#include "input/TextLines.h"

namespace simplex::models {
namespace {

// For the data file and the names file; the LP and MPS writers end their lines with a plain "\n".
constexpr const char* kLineEnd = "\r\n";

// Compares the text, not the value: "0.0" is not zero here and is written out as an ordinary
// coefficient, which leaves the problem the same.
bool IsZero(const std::string& text) { return text == "0" || text == "-0"; }

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// A label that both formats take as a name as it stands.
bool IsPlainName(const std::string& label) {
  if (label.empty() || label.size() > 64) return false;
  // A name starting with a digit could be taken for a number in an LP expression.
  if (!std::isalpha(static_cast<unsigned char>(label[0])) && label[0] != '_') return false;
  for (unsigned char c : label) {
    if (!std::isalnum(c) && c != '_') return false;
  }
  static const std::set<std::string> kKeywords = {
      "min", "max", "minimize", "maximize", "minimise", "maximise", "minimum", "maximum", "subject", "to",
      "st", "such", "that", "bound", "bounds", "general", "generals", "gen", "integer", "integers",
      "binary", "binaries", "bin", "end", "free", "inf", "infinity", "rhs", "ranges", "columns", "rows",
      "name", "endata", "sos", "semi", "semis"};
  // Keywords are matched in any case, so "Free" and "END" are refused as well.
  const std::string lower = Lower(label);
  if (kKeywords.count(lower) != 0) return false;
  // Not X1..XN (the variables) nor R<i> (the names given to other rows).
  if ((lower[0] == 'x' || lower[0] == 'r') && label.size() > 1 &&
      std::all_of(label.begin() + 1, label.end(), [](unsigned char c) { return std::isdigit(c); })) {
    // "x1" and "R12" are refused; "R" alone and "R1a" pass.
    return false;
  }
  return true;
}

struct Names {
  std::string objective;
  std::vector<std::string> rows;
};

// Gives the objective and each row a distinct name, ignoring case: after "Cost", a row labelled
// "cost" becomes R<i>. The fallbacks cannot clash: IsPlainName lets no label look like R<i>, and
// the objective chooses first, so a later row labelled "Z" gives way if "Z" is taken.
Names RowNames(const Problem& p) {
  Names names;
  std::set<std::string> taken;
  auto take = [&](const std::string& label, const std::string& fallback) {
    const std::string name = IsPlainName(label) && taken.count(Lower(label)) == 0 ? label : fallback;
    taken.insert(Lower(name));
    return name;
  };
  names.objective = take(p.Label(p.M() + 1), "Z");
  for (int i = 1; i <= p.M(); ++i) names.rows.push_back(take(p.Label(i), "R" + std::to_string(i)));
  return names;
}

// Without this check AppendExpression could write "0 X1" for a variable that does not exist.
void RequireVariables(const Problem& p, const char* format) {
  if (p.N > 0) return;
  throw ModelError(std::string("Задача без переменных (N = 0) не записывается в формате ") + format);
}

// Both formats read a number of magnitude 1e30 or more as infinite, so a
// problem holding one would come back as a different problem.
void RequireOrdinaryNumbers(const Problem& p, const char* format) {
  auto check = [&](const std::string& text, const std::string& where) {
    // A text beyond the range of double, such as "1e400", is valid for the 80-bit reader; strtod
    // makes it infinite, so the comparison below catches it too.
    const double value = std::strtod(text.c_str(), nullptr);
    if (!(std::fabs(value) >= kInfinity)) return;
    throw ModelError("Число " + text + " (" + where + ") не записывается в формате " + format +
                     ": этот формат читает числа от 1e30 по модулю как бесконечность");
  };
  for (int i = 1; i <= p.M(); ++i) {
    const std::string row = "строки " + std::to_string(i);
    for (int j = 1; j <= p.N; ++j) check(p.AText(i, j), "коэффициент " + row + " при X" + std::to_string(j));
    check(p.bText[static_cast<size_t>(i - 1)], "правая часть " + row);
  }
  for (size_t j = 0; j < p.cText.size(); ++j) check(p.cText[j], "коэффициент целевой функции при X" + std::to_string(j + 1));
}

void RequireWritable(const Problem& p, const char* format) {
  RequireVariables(p, format);
  RequireOrdinaryNumbers(p, format);
}

// " + 2 X1", " - 0.5 X2", " + X3" as a term of an LP expression.
void AppendTerm(std::string& out, const std::string& value, int column, bool first) {
  // The sign is split off to stand as the operator between terms. As a first term "2" gives " 2
  // X1" and "-1" gives " - X1"; a coefficient of 1 is left out only when its text is exactly "1".
  // The column counts from 0, the name from 1.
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
  // "-0" is replaced by "0", so that no term reads "- 0 X1".
  for (size_t j = 0; j < costs.size(); ++j) AppendTerm(out, IsZero(costs[j]) ? "0" : costs[j], static_cast<int>(j), j == 0);
}

// Row `row` (1..M) as an LP expression.
void AppendExpression(std::string& out, const Problem& p, int row) {
  // Stays true until a nonzero coefficient is written, so the first term written has no leading
  // plus: 0, -1, 3 gives " - X2 + 3 X3".
  bool first = true;
  for (int j = 1; j <= p.N; ++j) {
    const std::string& value = p.AText(row, j);
    if (IsZero(value)) continue;
    AppendTerm(out, value, j - 1, first);
    first = false;
  }
  if (first) out += " 0 X1";  // an expression needs a term
}

// A data file or an MPS file has no maximum: a caller writes the minimum
// of -c instead, and says so.
void RequireMinimum(const Problem& p, const char* format) {
  if (!p.maximise) return;
  throw ModelError(std::string("В формате ") + format + " нет максимума: нужен минимум функции с коэффициентами -c");
}

}  // namespace

// The relations are not written: a reader tells them from the counts G, E and L alone, so the rows
// must already stand as ">=", "=", "<=".
std::string DataFileText(const Problem& p) {
  RequireMinimum(p, "файла данных");
  std::string out = std::to_string(p.G) + " " + std::to_string(p.E) + " " + std::to_string(p.L) + " " +
                    std::to_string(p.N) + " " + p.precisionText + kLineEnd;
  // Texts [begin, end) of one of the arrays as a line.
  auto line = [&](const std::vector<std::string>& texts, size_t begin, size_t end) {
    for (size_t k = begin; k < end; ++k) out += (k > begin ? " " : "") + texts[k];
    out += kLineEnd;
  };
  const size_t N = static_cast<size_t>(p.N);
  // aText holds the rows one after another, N texts each: with N = 3 the second row is elements 3
  // to 5.
  for (size_t i = 0; i < static_cast<size_t>(p.M()); ++i) line(p.aText, i * N, (i + 1) * N);
  line(p.cText, 0, p.cText.size());
  line(p.bText, 0, p.bText.size());
  return out;
}

std::vector<std::string> NamesLines(const Problem& p) {
  std::vector<std::string> lines;
  // An unlabelled row still gets its empty line, because a label belongs to a row by its line
  // number; leaving one out would shift all labels after it.
  for (int i = 1; i <= p.M(); ++i) lines.push_back(p.Label(i));
  if (!p.Label(p.M() + 1).empty()) lines.push_back(p.Label(p.M() + 1));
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

Problem ReadDataFileProblem(const std::string& path) {
  Problem p;
  {
    InputFile file(path);
    NumberReader reader(file);
    auto text = [&](Real80 value) { return ShortestText(static_cast<long double>(value)); };
    int counts[3];
    // The order of reading is the order of the file: G, E, L, N, precision, coefficients by row,
    // costs, right-hand sides.
    for (int& c : counts) c = reader.ReadInteger();
    p.N = reader.ReadInteger();
    const Real80 precision = reader.ReadReal();
    // Must come before the loops, which the counts just read from the file control.
    CheckStoreLimits(counts[0], counts[1], counts[2], p.N);
    p.precisionText = text(precision);
    const RowKind kinds[3] = {RowKind::Greater, RowKind::Equal, RowKind::Less};
    for (int k = 0; k < 3; ++k) {
      for (int i = 0; i < counts[k]; ++i) {
        std::vector<std::string> coefficients;
        for (int j = 0; j < p.N; ++j) coefficients.push_back(text(reader.ReadReal()));
        // The right-hand sides come last in the file, so the row gets an empty one for now. The
        // label R<i> stands unless the names file has a line for the row.
        AppendRow(p, kinds[k], "R" + std::to_string(p.M() + 1), std::move(coefficients), "");
      }
    }
    for (int j = 0; j < p.N; ++j) p.cText.push_back(text(reader.ReadReal()));
    for (std::string& rhs : p.bText) rhs = text(reader.ReadReal());
    file.Close();
  }
  const std::string namesPath = NamesFilePath(path);
  if (FileExists(namesPath)) {
    const std::vector<std::string> lines = ReadNamesLines(namesPath);
    const size_t M = static_cast<size_t>(p.M());
    // Line M + 1, if present, is the objective's label and later lines are ignored. With fewer
    // lines than rows, the remaining rows keep R<i>.
    for (size_t k = 0; k < lines.size() && k <= M; ++k) {
      if (k < M) {
        p.labels[k] = lines[k];
      } else {
        p.labels.push_back(lines[k]);
      }
    }
  }
  // Has to wait until the right-hand sides have replaced their empty texts.
  ReadValuesOfTexts(p);
  return p;
}

std::string LpFileText(const Problem& p) {
  RequireWritable(p, "LP");
  const Names names = RowNames(p);
  std::string out = std::string("\\") + kPrecisionComment + p.precisionText + "\n";
  out += (p.maximise ? "Maximize\n " : "Minimize\n ") + names.objective + ":";
  AppendObjective(out, p.cText);
  out += "\nSubject To\n";
  for (int i = 1; i <= p.M(); ++i) {
    out += " " + names.rows[static_cast<size_t>(i - 1)] + ":";
    AppendExpression(out, p, i);
    out += std::string(" ") + RelationText(p.Kind(i)) + " " + p.bText[static_cast<size_t>(i - 1)] + "\n";
  }
  // No Bounds section is written, so LP readers take each variable as zero or more, their default.
  out += "End\n";
  return out;
}

std::string MpsFileText(const Problem& p) {
  RequireWritable(p, "MPS");
  RequireMinimum(p, "MPS");
  const Names names = RowNames(p);
  const size_t M = static_cast<size_t>(p.M());
  std::string out = std::string("*") + kPrecisionComment + p.precisionText + "\n";
  // The objective is the N row, listed before the constraints.
  out += "NAME SIMPLEX FREE\nROWS\n N " + names.objective + "\n";
  for (int i = 1; i <= p.M(); ++i) {
    const RowKind kind = p.Kind(i);
    const char* letter = kind == RowKind::Greater ? "G" : kind == RowKind::Equal ? "E" : "L";
    out += std::string(" ") + letter + " " + names.rows[static_cast<size_t>(i - 1)] + "\n";
  }
  out += "COLUMNS\n";
  // MPS lists entries by column, and those of one column must stand together, so the outer loop
  // runs over variables.
  for (int j = 1; j <= p.N; ++j) {
    const std::string column = " X" + std::to_string(j) + " ";
    // Every column is named at least once, through the objective.
    out += column + names.objective + " " + p.cText[static_cast<size_t>(j - 1)] + "\n";
    for (int i = 1; i <= p.M(); ++i) {
      const std::string& value = p.AText(i, j);
      // An entry not listed is read as zero, so zeros are skipped here and in the RHS section.
      if (!IsZero(value)) out += column + names.rows[static_cast<size_t>(i - 1)] + " " + value + "\n";
    }
  }
  out += "RHS\n";
  for (size_t i = 0; i < M; ++i) {
    if (!IsZero(p.bText[i])) out += " RHS " + names.rows[i] + " " + p.bText[i] + "\n";
  }
  out += "ENDATA\n";
  return out;
}

}  // namespace simplex::models
