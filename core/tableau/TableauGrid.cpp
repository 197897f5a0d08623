#include "tableau/TableauGrid.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "exact/ExactNumbers.h"
#include "messages/TableauMessages.h"
#include "text/NumberFormat.h"

namespace simplex {
namespace {

std::string Trimmed(const std::string& text) {
  const size_t start = text.find_first_not_of(' ');
  return start == std::string::npos ? "" : text.substr(start);
}

// The trace's form of iteration tables: two decimals. A value that rounds
// to zero is written 0.00 whatever its sign: "-0.00" (from -0 or from a
// tiny negative residue of 80-bit arithmetic) reads as a negative number.
std::string TraceForm(Real80 v) {
  std::string text = Trimmed(FormatFixed(v, 7, 2));
  if (!text.empty() && text[0] == '-' && text.find_first_of("123456789") == std::string::npos) text.erase(0, 1);
  return text;
}

std::string Text(const mpq_class& v, TableNumbers numbers) {
  if (numbers == TableNumbers::Fractions) return FormatFraction(v);
  return TraceForm(static_cast<Real80>(mpq_get_d(v.get_mpq_t())));
}

std::string Text(Real80 v, TableNumbers) { return TraceForm(v); }

// "X7": a column's name.
std::string ColumnName(int j) {
  std::string name = "X";
  name += std::to_string(j);
  return name;
}

bool Positive(const mpq_class& v) { return sgn(v) > 0; }
bool Positive(Real80 v) { return v > 0; }

// The shape both kinds of table share: rows of ColCount + 1 numbers and the
// objective rows with -Z and -W last.
template <typename Number>
TableGrid Build(const std::vector<int>& basis, bool phaseOne, const std::vector<std::vector<Number>>& rows,
                const std::vector<Number>& costRow, const std::vector<Number>& artificialRow,
                const std::vector<std::string>& costOfBasis, const GridPivot& pivot, TableNumbers numbers) {
  TableGrid g;
  const int columns = static_cast<int>(costRow.size()) - 1;
  g.header = {messages::BasisHeader(), phaseOne ? "w_B" : "c_B"};
  g.header.reserve(static_cast<size_t>(columns) + 4);
  g.cells.reserve(rows.size() + 2);
  for (int j = 1; j <= columns; ++j) g.header.push_back(ColumnName(j) + (j == pivot.enterCol ? "↓" : ""));
  g.header.push_back("b");
  if (pivot.enterCol != 0) g.header.push_back("θ = b/a");
  for (size_t i = 0; i < rows.size(); ++i) {
    std::vector<std::string> line;
    line.reserve(g.header.size());
    line.push_back(ColumnName(basis[i]));
    line.push_back(costOfBasis[i]);
    for (const Number& v : rows[i]) line.push_back(Text(v, numbers));
    if (pivot.enterCol != 0) {
      const Number& entry = rows[i][static_cast<size_t>(pivot.enterCol - 1)];
      std::string ratio;
      if (Positive(entry)) ratio = Text(Number(rows[i].back() / entry), numbers);
      if (static_cast<int>(i) + 1 == pivot.leaveRow) ratio += ratio.empty() ? "←" : " ←";
      line.push_back(ratio);
    }
    g.cells.push_back(std::move(line));
  }
  auto objective = [&](const std::vector<Number>& row, const char* name) {
    std::vector<std::string> line;
    line.reserve(g.header.size());
    line.push_back(std::string(name) + ": Δ");
    line.emplace_back();
    for (int j = 0; j < columns; ++j) line.push_back(Text(row[static_cast<size_t>(j)], numbers));
    line.push_back(std::string(name) + " = " + Text(Number(-row.back()), numbers));
    if (pivot.enterCol != 0) line.emplace_back();
    g.cells.push_back(std::move(line));
  };
  objective(costRow, "Z");
  if (phaseOne && !artificialRow.empty()) objective(artificialRow, "W");
  if (pivot.enterCol != 0 && pivot.leaveRow != 0) {
    g.pivotRow = pivot.leaveRow - 1;
    g.pivotColumn = g.firstNumberColumn + pivot.enterCol - 1;
    std::string& cell = g.cells[static_cast<size_t>(g.pivotRow)][static_cast<size_t>(g.pivotColumn)];
    cell = "[" + cell + "]";
  }
  return g;
}

// The characters of a UTF-8 text: its bytes less the continuation bytes
// (10xxxxxx), counted eight at a time: a byte's bit 7 set and bit 6 clear
// leave a 1 in its lowest bit, and one multiplication adds up the eight.
size_t Width(const std::string& text) {
  const char* at = text.data();
  const char* const end = at + text.size();
  size_t continuations = 0;
  for (; end - at >= 8; at += 8) {
    uint64_t word;
    std::memcpy(&word, at, sizeof word);
    const uint64_t ones = (word & ~(word << 1) & 0x8080808080808080ull) >> 7;
    continuations += static_cast<size_t>((ones * 0x0101010101010101ull) >> 56);
  }
  for (; at != end; ++at) continuations += (*at & 0xC0) == 0x80 ? 1 : 0;
  return text.size() - continuations;
}

}  // namespace

TableGrid GridOf(const TableauProblem& p, const Tableau& t, const GridPivot& pivot, TableNumbers numbers) {
  std::vector<std::string> costOfBasis;
  for (int j : t.basis) {
    costOfBasis.push_back(t.phaseOne ? std::to_string(p.PhaseOneCost(j))
                                     : Text(p.c[static_cast<size_t>(j - 1)], numbers));
  }
  return Build(t.basis, t.phaseOne, t.rows, t.costRow, t.artificialRow, costOfBasis, pivot, numbers);
}

TableGrid GridOf(const Problem& p, const std::vector<int>& basis, bool phaseOne, const FloatTableau& t,
                 const GridPivot& pivot, int realColumns) {
  std::vector<std::string> costOfBasis;
  for (int j : basis) {
    if (phaseOne) {
      costOfBasis.push_back(j > realColumns ? "1" : "0");
    } else {
      costOfBasis.push_back(TraceForm(j <= p.N ? p.c[static_cast<size_t>(j - 1)] : 0));
    }
  }
  return Build(basis, phaseOne, t.rows, t.costRow, t.artificialRow, costOfBasis, pivot, TableNumbers::Decimals);
}

std::vector<std::string> GridLines(const TableGrid& grid) {
  const size_t columns = grid.header.size();
  const size_t rowCount = grid.cells.size() + 1;
  auto rowAt = [&](size_t r) -> const std::vector<std::string>& { return r == 0 ? grid.header : grid.cells[r - 1]; };
  // Every cell's width counted once: a table of long fractions has tens of
  // thousands of cells of forty characters and more.
  std::vector<size_t> cellWidths(rowCount * columns, 0);
  std::vector<size_t> widths(columns, 0);
  for (size_t r = 0; r < rowCount; ++r) {
    const std::vector<std::string>& row = rowAt(r);
    for (size_t c = 0; c < row.size() && c < columns; ++c) {
      const size_t w = Width(row[c]);
      cellWidths[r * columns + c] = w;
      widths[c] = std::max(widths[c], w);
    }
  }
  const size_t numbers = static_cast<size_t>(grid.firstNumberColumn);
  const size_t bColumn = columns - (grid.header.back() == "b" ? 1 : 2);
  const std::string none;
  const std::string rule = " │";  // before the numbers, before b and before the ratios
  auto ruled = [&](size_t c) { return c == numbers || c == bColumn || c == bColumn + 1; };
  // A line's bytes if every character were one byte: each column's width,
  // the two blanks before all but the first, and the rules; a row adds its
  // cells' bytes beyond one per character.
  size_t lineWidth = 0;
  for (size_t c = 0; c < columns; ++c) lineWidth += widths[c] + (c == 0 ? 0 : 2) + (ruled(c) ? rule.size() : 0);
  std::vector<std::string> lines;
  lines.reserve(rowCount);
  for (size_t r = 0; r < rowCount; ++r) {
    const std::vector<std::string>& row = rowAt(r);
    const size_t* rowWidths = &cellWidths[r * columns];
    size_t extraBytes = 0;  // bytes of multi-byte characters beyond their one column
    for (size_t c = 0; c < row.size() && c < columns; ++c) extraBytes += row[c].size() - rowWidths[c];
    std::string out;
    out.reserve(lineWidth + extraBytes);
    for (size_t c = 0; c < columns; ++c) {
      const std::string& cell = c < row.size() ? row[c] : none;
      const size_t pad = widths[c] - rowWidths[c];
      if (ruled(c)) out += rule;
      if (c == 0) {
        out += cell;
        out.append(pad, ' ');
      } else {
        out.append(pad + 2, ' ');
        out += cell;
      }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    lines.push_back(std::move(out));
  }
  return lines;
}

}  // namespace simplex
