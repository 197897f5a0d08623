/*
 * Keeps a linear problem as the texts typed for it, and builds from them the Problem that the file
 * writers take. Setters store a text after trimming even when it is no number; Faults finds such
 * texts later, and ForDataFile and ForLpFile rely on it having found none. Rows stay in the order
 * shown, while StoreOrder works out the file's order on demand for InStoreOrder and SaveNotices.
 * Changes that could outgrow the store call CheckStoreLimits before touching anything, so a throw
 * leaves the draft as it was.
 */
#include "ProblemDraft.h"

#include <algorithm>

#include "input/NumberReader.h"
#include "input/ProblemBuilders.h"
#include "input/ProblemLoader.h"
#include "text/ShortestText.h"
#include "store/Errors.h"
#include "text/Cp1251.h"

namespace simplex::models {
namespace {

// The most characters the data-file reader takes into one real; a longer
// run would be read as two numbers.
constexpr size_t kLongestReal = 64;
// Moved rows named one by one in the save notice; the rest are counted.
constexpr size_t kMovesNamed = 10;

// Cell returns a reference, so the empty answer for the objective's right-hand side needs a string
// that outlives the call.
const std::string kNoText;
const char* const kNotANumber =
    "Не число: нужна запись вида 2, -0.5 или 1.5e-3 (дробная часть через точку, в пределах 80-битных чисел)";

// The cast matters where char is signed: the bytes of Cyrillic UTF-8 letters would be negative
// there and count as separators.
bool IsSeparator(char c) { return static_cast<unsigned char>(c) <= 32; }

// The text without the separators the reader would skip around it, and
// without a leading "+", which the LP format would not take after its own
// sign; the value stays exactly the same.
std::string Trimmed(const std::string& text) {
  // A text of separators alone ends with begin equal to end and becomes empty, which NumberFault
  // reports as an empty cell.
  size_t begin = 0, end = text.size();
  while (begin < end && IsSeparator(text[begin])) ++begin;
  while (end > begin && IsSeparator(text[end - 1])) --end;
  // A lone "+" is kept, so that it is reported as no number rather than as an empty cell.
  if (end - begin > 1 && text[begin] == '+') ++begin;
  return text.substr(begin, end - begin);
}

// Compares by value, so "0.00" and "-0" are zero too. ParseReal throws InOutError on a text that
// is no number, so Negated needs texts that passed NumberFault.
bool IsZero(const std::string& text) { return ParseReal(text) == 0; }

// -c as text, exact: the sign changed; zero stays unsigned ("-0" would be
// a negative zero). A text that the added sign would make too long for the
// reader is written as the shortest text of the negated value.
std::string Negated(const std::string& text) {
  if (IsZero(text)) return "0";
  if (text[0] == '-') return text.substr(1);
  // A positive text of 64 characters becomes 65 with the sign, one more than the reader takes, and
  // goes on to ShortestText.
  const std::string negated = "-" + text;
  if (negated.size() <= kLongestReal) return negated;
  return ShortestText(static_cast<long double>(-ParseReal(text)));
}

std::string Ordinal(int position) { return std::to_string(position) + "-й"; }

}  // namespace

// Expects a text already trimmed, as the draft stores it; a separator found here therefore stands
// inside the text, as in "1 000". The length is tested before parsing because a run of 65
// characters may well be a valid number for ParseReal.
std::optional<std::string> NumberFault(const std::string& text) {
  if (text.empty()) return "Пустая ячейка: нужно число";
  if (std::any_of(text.begin(), text.end(), IsSeparator)) return "В ячейке должно быть одно число, без пробелов";
  if (text.size() > kLongestReal) {
    return "Число длиннее " + std::to_string(kLongestReal) + " знаков: файл данных прочтёт его как два числа";
  }
  try {
    ParseReal(text);
  } catch (const InOutError&) {
    // The reader's own message ("Invalid numeric input") is the data
    // file's; the draft's cells say it in the window's language.
    return kNotANumber;
  }
  return std::nullopt;
}

std::optional<std::string> LabelFault(const std::string& label) {
  if (label.find_first_of("\r\n") != std::string::npos) return "Метка не может содержать перевод строки";
  if (label.find('\x1a') != std::string::npos) return "Метка не может содержать знак с кодом 26: на нём файл имён кончается";
  // A character outside CP1251 does not survive the way there and back, so comparing with the
  // original finds it. An empty label passes.
  if (Cp1251ToUtf8(Utf8ToCp1251(label)) != label) return "В метке есть знаки, которых нет в кодировке CP1251 файла имён";
  return std::nullopt;
}

// Rows are added kind by kind, so g=1, e=1, l=2 gives R1 as ">=", R2 as "=", R3 and R4 as "<=". n_
// must be set before the loop, since InsertRow gives each new row n_ zeros.
ProblemDraft ProblemDraft::Blank(int g, int e, int l, int n, const std::string& precision) {
  CheckStoreLimits(g, e, l, n);
  ProblemDraft draft;
  draft.n_ = n;
  draft.precision_ = Trimmed(precision);
  draft.costs_.assign(static_cast<size_t>(n), "0");
  const struct {
    RowKind kind;
    int count;
  } kinds[] = {{RowKind::Greater, g}, {RowKind::Equal, e}, {RowKind::Less, l}};
  for (const auto& k : kinds) {
    for (int i = 0; i < k.count; ++i) draft.InsertRow(draft.Rows(), k.kind);
  }
  return draft;
}

ProblemDraft ProblemDraft::FromProblem(const Problem& problem) {
  ProblemDraft draft;
  draft.n_ = problem.N;
  draft.precision_ = Trimmed(problem.precisionText);
  for (const std::string& c : problem.cText) draft.costs_.push_back(Trimmed(c));
  // The label after those of the M rows belongs to the objective.
  draft.objectiveLabel_ = problem.Label(problem.M() + 1);
  draft.maximise_ = problem.maximise;
  for (int i = 1; i <= problem.M(); ++i) {
    DraftRow row;
    row.kind = problem.Kind(i);
    // The size of labels, not an empty text, tells a missing label: a row whose label is present
    // but empty keeps it empty.
    row.label = static_cast<size_t>(i) <= problem.labels.size() ? problem.Label(i) : "R" + std::to_string(i);
    for (int j = 1; j <= problem.N; ++j) row.coefficients.push_back(Trimmed(problem.AText(i, j)));
    row.rhs = Trimmed(problem.bText[static_cast<size_t>(i - 1)]);
    draft.rows_.push_back(std::move(row));
  }
  // Numbering goes on after the rows read: with three rows the next new one is R4.
  draft.nextLabel_ = draft.Rows() + 1;
  return draft;
}

void ProblemDraft::SetPrecision(const std::string& text) { precision_ = Trimmed(text); }

// The row must be 0..Rows() and the column 0..n_; neither is checked. The reference points into
// the draft, so an edit may change or invalidate it.
const std::string& ProblemDraft::Cell(DraftCell cell) const {
  const auto column = static_cast<size_t>(cell.column);
  if (cell.row == Rows()) return cell.column < n_ ? costs_[column] : kNoText;
  const DraftRow& r = rows_[static_cast<size_t>(cell.row)];
  return cell.column < n_ ? r.coefficients[column] : r.rhs;
}

// Stores what was typed even if it is no number, so that the user can go on correcting it.
void ProblemDraft::SetCell(DraftCell cell, const std::string& text) {
  const auto column = static_cast<size_t>(cell.column);
  if (cell.row == Rows()) {
    if (cell.column < n_) costs_[column] = Trimmed(text);
    return;
  }
  DraftRow& r = rows_[static_cast<size_t>(cell.row)];
  (cell.column < n_ ? r.coefficients[column] : r.rhs) = Trimmed(text);
}

int ProblemDraft::Count(RowKind kind) const {
  return static_cast<int>(std::count_if(rows_.begin(), rows_.end(), [kind](const DraftRow& r) { return r.kind == kind; }));
}

// Makes the same check as InsertRow, with the comparison adding 1 to the count of the kind asked
// about, and turns the exception into an answer.
bool ProblemDraft::RowFits(RowKind kind) const {
  try {
    CheckStoreLimits(Count(RowKind::Greater) + (kind == RowKind::Greater), Count(RowKind::Equal) + (kind == RowKind::Equal),
              Count(RowKind::Less) + (kind == RowKind::Less), n_);
  } catch (const ProblemSizeError&) {
    return false;
  }
  return true;
}

bool ProblemDraft::VariableFits() const {
  try {
    CheckStoreLimits(Count(RowKind::Greater), Count(RowKind::Equal), Count(RowKind::Less), n_ + 1);
  } catch (const ProblemSizeError&) {
    return false;
  }
  return true;
}

void ProblemDraft::SetKind(int row, RowKind kind) {
  DraftRow& r = rows_[static_cast<size_t>(row)];
  if (r.kind == kind) return;
  // A ">=" row takes two columns (surplus and artificial), the others one:
  // a changed relation may outgrow the store too.
  const RowKind old = r.kind;
  // The row leaves its old kind and joins the new one: with 2 ">=" and 3 "<=" rows, turning a "<="
  // into ">=" checks 3 and 2.
  auto count = [&](RowKind k) { return Count(k) - (old == k) + (kind == k); };
  CheckStoreLimits(count(RowKind::Greater), count(RowKind::Equal), count(RowKind::Less), n_);
  r.kind = kind;
}

void ProblemDraft::SetLabel(int row, const std::string& label) { rows_[static_cast<size_t>(row)].label = label; }

// Position Rows() appends. The check comes before nextLabel_ moves on, so a refused row uses up no
// number.
void ProblemDraft::InsertRow(int at, RowKind kind) {
  CheckStoreLimits(Count(RowKind::Greater) + (kind == RowKind::Greater), Count(RowKind::Equal) + (kind == RowKind::Equal),
            Count(RowKind::Less) + (kind == RowKind::Less), n_);
  // nextLabel_ is not lowered by RemoveRow, so a new row does not get the number of one added and
  // removed earlier.
  DraftRow row{kind, "R" + std::to_string(nextLabel_++), std::vector<std::string>(static_cast<size_t>(n_), "0"), "0"};
  rows_.insert(rows_.begin() + at, std::move(row));
}

void ProblemDraft::RemoveRow(int row) { rows_.erase(rows_.begin() + row); }

// Each row's coefficients and costs_ hold exactly n_ texts; the rows, the costs and n_ have to
// change together, here and in RemoveVariable.
void ProblemDraft::InsertVariable(int at) {
  CheckStoreLimits(Count(RowKind::Greater), Count(RowKind::Equal), Count(RowKind::Less), n_ + 1);
  for (DraftRow& r : rows_) r.coefficients.insert(r.coefficients.begin() + at, "0");
  costs_.insert(costs_.begin() + at, "0");
  ++n_;
}

// Removing the last variable leaves n_ at 0, a problem that the LP and MPS writers refuse.
void ProblemDraft::RemoveVariable(int column) {
  for (DraftRow& r : rows_) r.coefficients.erase(r.coefficients.begin() + column);
  costs_.erase(costs_.begin() + column);
  --n_;
}

std::string ProblemDraft::RowName(int row) const {
  if (row == Rows()) return "целевая функция";
  return "строка " + std::to_string(row + 1) + " «" + Row(row).label + "»";
}

std::vector<DraftFault> ProblemDraft::Faults() const {
  std::vector<DraftFault> faults;
  if (std::optional<std::string> fault = NumberFault(precision_)) {
    faults.push_back({std::nullopt, -1, "точность", *fault});
  } else {
    // The range of the precision is checked only once its text is known to parse; ParseReal would
    // throw InOutError otherwise, which is not caught here.
    try {
      CheckPrecision(ParseReal(precision_));
    } catch (const ProblemSizeError& error) {
      faults.push_back({std::nullopt, -1, "точность", error.what()});
    }
  }
  auto checkLabel = [&](int row, const std::string& label) {
    if (std::optional<std::string> fault = LabelFault(label)) faults.push_back({std::nullopt, row, RowName(row) + ", метка", *fault});
  };
  for (int i = 0; i <= Rows(); ++i) {
    checkLabel(i, i < Rows() ? Row(i).label : objectiveLabel_);
    // The objective has no right-hand side: with n_ + 1 columns Cell would return its empty text
    // and a fault would be reported that nobody can correct.
    const int columns = i < Rows() ? n_ + 1 : n_;
    for (int j = 0; j < columns; ++j) {
      const DraftCell cell{i, j};
      if (std::optional<std::string> fault = NumberFault(Cell(cell))) {
        const std::string column = j < n_ ? "X" + std::to_string(j + 1) : "b";
        faults.push_back({cell, -1, RowName(i) + ", " + column, *fault});
      }
    }
  }
  return faults;
}

// One pass per kind keeps rows of one kind in the order shown. Rows "<=", ">=", "=", ">=" give 1,
// 3, 2, 0: element q is the shown position of the row stored at q.
std::vector<int> ProblemDraft::StoreOrder() const {
  std::vector<int> order;
  for (RowKind kind : {RowKind::Greater, RowKind::Equal, RowKind::Less}) {
    for (int i = 0; i < Rows(); ++i) {
      if (Row(i).kind == kind) order.push_back(i);
    }
  }
  return order;
}

Problem ProblemDraft::InStoreOrder() const {
  Problem p;
  p.N = n_;
  p.precisionText = precision_;
  p.cText = costs_;
  for (int i : StoreOrder()) {
    const DraftRow& r = Row(i);
    AppendRow(p, r.kind, r.label, r.coefficients, r.rhs);
  }
  // The objective's label follows the row labels, where Label(M + 1) looks for it; an empty one is
  // left out.
  if (!objectiveLabel_.empty()) p.labels.push_back(objectiveLabel_);
  return p;
}

// The maximum of 2 X1 - 3 X2 is stored with costs "-2" and "3". Problem's maximise is not set
// here, because DataFileText and MpsFileText throw on a maximum.
Problem ProblemDraft::ForDataFile() const {
  Problem p = InStoreOrder();
  if (maximise_) {
    for (std::string& c : p.cText) c = Negated(c);
  }
  // Comes after the signs are changed, so that the values agree with the final texts.
  ReadValuesOfTexts(p);
  return p;
}

Problem ProblemDraft::ForLpFile() const {
  Problem p = InStoreOrder();
  p.maximise = maximise_;
  ReadValuesOfTexts(p);
  return p;
}

std::vector<std::string> ProblemDraft::SaveNotices(bool minimumOnly) const {
  std::vector<std::string> notices;
  const std::vector<int> order = StoreOrder();
  std::vector<std::string> moves;
  for (size_t q = 0; q < order.size(); ++q) {
    const int shown = order[q];
    // A row that keeps its position is not named. For the order 1, 3, 2, 0 the third row stays,
    // and the notice names rows 2, 4 and 1 as having become the 1st, 2nd and 4th.
    if (shown == static_cast<int>(q)) continue;
    // An eleventh moved row ends the list with one closing phrase that stands for all the rest.
    if (moves.size() == kMovesNamed) {
      moves.push_back("и другие");
      break;
    }
    moves.push_back(RowName(shown) + " (" + RelationText(Row(shown).kind) + ") стала " + Ordinal(static_cast<int>(q) + 1));
  }
  if (!moves.empty()) {
    std::string text = "Строки записаны в порядке файла данных: сначала >=, затем =, затем <=. Переставлены: ";
    for (size_t k = 0; k < moves.size(); ++k) text += (k ? "; " : "") + moves[k];
    notices.push_back(text + ".");
  }
  if (minimumOnly && maximise_) {
    notices.push_back(
        "В этом формате нет максимума: записан минимум функции с коэффициентами -c. "
        "Максимум исходной функции равен напечатанному минимуму с обратным знаком.");
  }
  return notices;
}

}  // namespace simplex::models
