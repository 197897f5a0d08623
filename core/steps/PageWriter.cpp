/*
 * Writes the course of a simplex solve as one HTML page with its style built in. The calls must
 * come in order: Begin copies the problem and writes the head and the problem table, Plan adds a
 * full table or a summary row for each step, PhaseOneEnded marks the change of phase, End writes
 * the last plan and the verdict, and Finish adds the check and the picture and closes the file.
 * Text gathers in buffer_, and Flush moves it to the descriptor fd_. Once Fail has run, fd_ is -1
 * and later text is dropped, so callers can carry on with the same calls. briefOpen_ tells whether
 * a summary table is still open, and it must be closed before other blocks are written.
 */
#include "steps/PageWriter.h"
#include "text/Plural.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cmath>

#include "engine/ColumnLayout.h"
#include "store/Errors.h"
#include "text/MarkupText.h"
#include "text/NumberFormat.h"
#include "steps/PlanGap.h"
#include "steps/PlanePicture.h"
#include "solve/Solver.h"

namespace simplex {
namespace {

// Plan flushes once the buffer reaches this size, 65536 bytes. The constructor reserves 4096 bytes
// more, so a plan that runs slightly past the limit need not make the buffer grow.
constexpr size_t kFlushSize = 1 << 16;

// The class names here must match those the methods below write. Order counts too: "tr td.pivot"
// weighs the same as "tr.leave td" and wins by standing later. Moved above it, or cut to
// "td.pivot", it would lose and the pivot cell would take the colour of its row.
constexpr const char* kStyle = R"(<style>
body { font-family: "DejaVu Sans", "Liberation Sans", Arial, sans-serif; font-size: 14px; color: #1a1a1a;
  margin: 1.5em auto; max-width: 72em; padding: 0 1em; line-height: 1.4; overflow-wrap: anywhere; }
h1 { font-size: 1.45em; margin: 0 0 .4em; }
h2 { font-size: 1.15em; margin: 1.6em 0 .4em; border-bottom: 1px solid #bbb; padding-bottom: .15em; }
h2 small { font-weight: normal; color: #555; font-size: .85em; }
p { margin: .35em 0; }
.rule { background: #fff6d9; border: 1px solid #e0c66b; padding: .45em .7em; }
.wide { overflow-x: auto; margin: .4em 0; }
table { border-collapse: collapse; font-size: .92em; overflow-wrap: normal; }
th, td { border: 1px solid #c6c6c6; padding: .15em .45em; }
th { background: #eef1f5; font-weight: 600; }
td { text-align: right; font-family: "DejaVu Sans Mono", "Liberation Mono", monospace; white-space: nowrap; }
td.text, td.label { text-align: left; font-family: inherit; white-space: normal; }
td.label { min-width: 8em; max-width: 22em; overflow-wrap: anywhere; }
td.text { white-space: nowrap; }
td[title] { cursor: help; }
tr.objective td { background: #f5f5f5; }
tr.leave td { background: #fde3cf; }
tr.tie td.quotient { outline: 2px dashed #b06000; outline-offset: -3px; }
.enter { background: #d7ecd2; }
tr td.pivot, span.pivot { background: #e25b26; color: #fff; font-weight: bold; }
.verdict { font-size: 1.1em; font-weight: bold; }
.phase { font-weight: bold; color: #2f6fb0; }
.note { color: #555; font-size: .92em; }
pre { font-family: "DejaVu Sans Mono", "Liberation Mono", monospace; background: #f7f7f7; border: 1px solid #ddd;
  padding: .5em; white-space: pre-wrap; }
.picture svg { max-width: 100%; height: auto; }
summary { cursor: pointer; color: #2f6fb0; margin: .3em 0; }
@media print {
  body { font-size: 9pt; max-width: none; margin: 0; }
  .wide { overflow: visible; }
  section.plan { break-before: page; break-inside: avoid; }
  summary { display: none; }
  tr { break-inside: avoid; }
  .figure { break-before: page; break-inside: avoid; }
  h2 { break-after: avoid; }
}
</style>
)";

// Infinities and NaN are not whole, and neither is anything from 1e15 up, so AppendNumber gives
// such values the hover text as well.
bool IsWhole(Real80 x) { return std::isfinite(x) && x == std::trunc(x) && std::fabs(x) < 1e15L; }

// A number in the form given, with the full value on hover when the text
// shows less than the whole value.
void AppendNumber(std::string& out, Real80 x, int decimals, const char* cls = nullptr) {
  out += "<td";
  if (cls) out += " class=\"", out += cls, out += '"';
  // 12 shown as 12.00 loses nothing and gets no title, while 0.125 shown with two decimals carries
  // its full value. The comma operators keep all three appends under the one if.
  if (!IsWhole(x)) out += " title=\"", out += FullValue(x), out += '"';
  out += '>';
  AppendFixed(out, x, 0, decimals);
  out += "</td>";
}

std::string Column(int j) {
  std::string name = std::to_string(j);
  name.insert(name.begin(), 'X');
  return name;
}

// A number in prose: as the trace writes it, but a value that rounds to
// zero is "0.00", never "-0.00".
std::string Fixed(Real80 x, int decimals) {
  std::string text = FormatFixed(x, 0, decimals);
  // With two decimals -0.004 comes out as "-0.00", which holds nothing but '-', '0' and '.', so
  // its sign is cut. "-0.50" holds a 5 and keeps its sign.
  if (text.find_first_not_of("-0.") == std::string::npos && text[0] == '-') text.erase(0, 1);
  return text;
}

// "X3 — избыток" for one column, "X3..X5 — избытки" for more.
std::string ColumnRange(int first, int last, const char* one, const char* many) {
  if (first == last) return Column(first) + " — " + one;
  return Column(first) + ".." + Column(last) + " — " + many;
}

// What column j is in the problem's layout.
std::string ColumnRole(const Problem& p, int j) {
  const ColumnLayout layout = LayoutOf(p);
  if (j > layout.ColCount) return "";
  // Worked out before the kind is known; the text for an unknown does not use it.
  const std::string row = std::to_string(layout.RowOfColumn(j));
  switch (layout.Kind(j)) {
    case ColumnKind::Variable: return "неизвестная";
    case ColumnKind::Surplus: return "избыток условия " + row;
    case ColumnKind::Slack: return "остаток условия " + row;
    case ColumnKind::Artificial: return "искусственная условия " + row;
  }
  // Every kind named in the switch returns there, so this line serves only a value outside those
  // four.
  return "";
}

// The prefix changes only the visible text; the title names the column with X. With prefix "C"
// column 5 reads C5 and its hover text starts with X5.
void AppendColumnHeader(std::string& out, const Problem& p, int j, const char* prefix, const char* cls = nullptr) {
  out += "<th";
  if (cls) out += " class=\"", out += cls, out += '"';
  out += " title=\"" + Column(j) + ": " + ColumnRole(p, j) + "\">";
  out += prefix + std::to_string(j) + "</th>";
}

// "2 (Ограничение ресурса)" or "2".
void AppendRowLabel(std::string& out, const Problem& p, int row) {
  out += "<td class=\"label\">";
  out += std::to_string(row);
  const std::string& label = p.Label(row);
  if (!label.empty()) {
    out += " — ";
    // The label is text from the problem data, so characters that mean something in HTML have to
    // be escaped before they enter the page.
    AppendEscaped(out, label);
  }
  out += "</td>";
}

std::string RowList(const std::vector<int32_t>& rows) {
  std::string text;
  for (const int32_t r : rows) {
    if (!text.empty()) text += ", ";
    text += std::to_string(r);
  }
  return text;
}

// ties[k] holds the rows still equal at stage k, counted from 0, so the number of entries is also
// the stage that decided. With two entries, stages 0 and 1 ended tied and stage 2 settled it on
// column 2 of the inverse. WholePlan calls this only when there are ties.
std::string TieText(const PlanStep& step) {
  std::string text = "Вырождение: ";
  for (size_t k = 0; k < step.ties.size(); ++k) {
    if (k) text += "; ";
    text += "на стадии " + std::to_string(k) + " равны отношения условий " + RowList(step.ties[k]);
  }
  const size_t decided = step.ties.size();
  text += "; решено на стадии " + std::to_string(decided) +
          (decided == 0 ? "" : " (столбец " + std::to_string(decided) + " обращения базиса)") + ".";
  return text;
}

}  // namespace

// Opening empties a file that already exists. A failed open does not throw from here: Fail records
// it and the object stays usable, with its output dropped.
PageWriter::PageWriter(const std::string& path) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    Fail(errno);
    return;
  }
  fd_ = fd;
  buffer_.reserve(kFlushSize + 4096);
}

// Closes a file that Finish did not get to. Text still in the buffer is not written, and an error
// from close goes unreported.
PageWriter::~PageWriter() {
  if (fd_ >= 0) ::close(fd_);
}

void PageWriter::Fail(int err) {
  // Only the first failure is kept, message and errno together, since the comma puts both
  // assignments under the if. Later failures would hide the cause.
  if (error_.empty()) error_ = InOutError::FromErrno(err).what(), systemError_ = err;
  if (fd_ >= 0) ::close(fd_);
  // The mark that Flush, Finish and the destructor test, so the descriptor is not closed twice.
  fd_ = -1;
  buffer_.clear();
  buffer_.shrink_to_fit();
}

void PageWriter::Flush() {
  // Without a file the text is thrown away, otherwise the buffer would keep growing through the
  // rest of a long solve.
  if (fd_ < 0) {
    buffer_.clear();
    return;
  }
  const char* p = buffer_.data();
  size_t left = buffer_.size();
  // write may take only part of the data, so the loop moves on by what was accepted. A call
  // interrupted by a signal is repeated with the same range.
  while (left > 0) {
    const ssize_t n = ::write(fd_, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that returns 0 sets no errno, so it is reported as a full disk; without that the
      // loop could spin forever on no progress.
      Fail(n < 0 ? errno : ENOSPC);
      return;
    }
    p += n;
    left -= static_cast<size_t>(n);
    written_ += n;
  }
  buffer_.clear();
}

// Counts capacities rather than sizes, because reserved but unused room is held in memory too.
size_t PageWriter::HeldBytes() const {
  size_t bytes = sizeof *this + buffer_.capacity() + path_.capacity() * sizeof(PathPoint) +
                 (problem_.a.capacity() + problem_.b.capacity() + problem_.c.capacity()) * sizeof(Real80);
  for (const std::string& label : problem_.labels) bytes += sizeof label + label.capacity();
  return bytes;
}

void PageWriter::Begin(const Problem& problem, const TableRule& rule) {
  // The later calls receive no problem, so they read this copy for labels, N and M. Begin
  // therefore has to run before them.
  problem_ = problem;
  rule_ = rule;
  const Problem& p = problem_;
  std::string& out = buffer_;
  out += "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\"/>\n";
  out += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"/>\n<title>Ход решения";
  if (!p.source.empty()) out += " — ", AppendEscaped(out, p.source);
  out += "</title>\n";
  out += kStyle;
  out += "</head>\n<body>\n<h1>Ход решения задачи линейного программирования</h1>\n";
  out += "<p>";
  if (!p.source.empty()) out += "Файл данных: <b>", AppendEscaped(out, p.source), out += "</b>. ";
  out += "Ограничений M = " + std::to_string(p.M()) + " (вида ≥: " + std::to_string(p.G) + ", вида =: " +
         std::to_string(p.E) + ", вида ≤: " + std::to_string(p.L) + "), неизвестных N = " + std::to_string(p.N) +
         ", точность " + FormatGeneral(p.precision) + ". Найти неотрицательные X1..XN, при которых целевая функция Z минимальна.</p>\n";

  out += "<p class=\"rule\">";
  if (rule_.TooLarge()) {
    out += "В таблице плана этой задачи " + CountOf(rule_.cellsPerTable, "число", "числа", "чисел") +
           " — слишком много, чтобы её читать, поэтому полностью показаны только первый и последний планы, "
           "а каждый из остальных — строкой сводки: вводимый и выводимый столбцы, ведущий элемент, "
           "отношение и вырождение.";
  } else {
    out += "Каждый план показан своей таблицей (в таблице плана этой задачи " +
           CountOf(rule_.cellsPerTable, "число", "числа", "чисел") + ").";
  }
  out += " Числа записаны так же, как в файле Tavq.tmp; полное значение видно при наведении указателя.</p>\n";

  out += "<p class=\"note\">Разделы: <a href=\"#problem\">задача</a> · <a href=\"#plans\">планы</a> · "
         "<a href=\"#result\">итог</a> · <a href=\"#picture\">рисунок</a>.</p>\n";
  // A problem too large to read at a glance stays folded until asked for.
  const bool folded = static_cast<int64_t>(p.M() + 1) * (p.N + 2) > TableRule::kUsefulCells;
  out += "<h2 id=\"problem\">Задача</h2>\n";
  // The size compared is (M + 1) rows by N + 2 columns: the conditions plus the objective, and the
  // unknowns plus the sign and b. M = 3 and N = 4 give 24 cells. The factor is widened to 64 bits
  // before multiplying, so a large problem does not overflow.
  out += folded ? "<details><summary>Таблица задачи: " + std::to_string(p.M()) + " условий, " + std::to_string(p.N) +
                      " неизвестных (развернуть)</summary>\n"
                : std::string("<details open=\"open\"><summary>Таблица задачи</summary>\n");
  out += "<div class=\"wide\"><table>\n<tr><th>Условие</th>";
  for (int j = 1; j <= p.N; ++j) out += "<th>" + Column(j) + "</th>";
  out += "<th></th><th>b</th></tr>\n";
  for (int i = 1; i <= p.M(); ++i) {
    out += "<tr>";
    AppendRowLabel(out, p, i);
    for (int j = 1; j <= p.N; ++j) out += "<td>" + FormatGeneral(p.A(i, j)) + "</td>";
    out += std::string("<td class=\"text\">") + RelationSign(p.Kind(i)) + "</td>";
    out += "<td>" + FormatGeneral(p.b[static_cast<size_t>(i) - 1]) + "</td></tr>\n";
  }
  out += "<tr class=\"objective\"><td class=\"label\">Целевая функция Z";
  // Row M + 1 is the objective's place in the labels, one past the last condition.
  if (!p.Label(p.M() + 1).empty()) out += " — ", AppendEscaped(out, p.Label(p.M() + 1));
  out += "</td>";
  for (int j = 1; j <= p.N; ++j) out += "<td>" + FormatGeneral(p.c[static_cast<size_t>(j) - 1]) + "</td>";
  // The two spanned columns are those of the relation sign and b, which the objective does not
  // have.
  out += "<td class=\"text\" colspan=\"2\">→ min</td></tr>\n</table></div>\n</details>\n";
  const ColumnLayout layout = LayoutOf(p);
  out += "<p class=\"note\">Столбцы таблиц: " + ColumnRange(1, layout.N, "неизвестная", "неизвестные");
  // The columns run unknowns, surpluses, slacks, artificials. With N = 2, G = 1 and L = 2 the
  // surplus is X3, the slacks are X4..X5 and the artificials start at X6. Empty groups must be
  // skipped: G = 0 would otherwise print the backward range X3..X2.
  if (layout.G) {
    out += ", " + ColumnRange(layout.N + 1, layout.N + layout.G, "избыток условия вида ≥", "избытки условий вида ≥");
  }
  if (layout.L) {
    out += ", " + ColumnRange(layout.N + layout.G + 1, layout.RealColCount, "остаток условия вида ≤",
                              "остатки условий вида ≤");
  }
  if (layout.HasPhaseOne()) {
    out += ", " + ColumnRange(layout.RealColCount + 1, layout.ColCount, "искусственная переменная условия вида ≥ или =",
                              "искусственные переменные условий вида ≥ и =");
  }
  out += ".</p>\n<h2 id=\"plans\">Планы</h2>\n";
  Flush();
}

// Calling this with no table open does nothing, so callers need not check first.
void PageWriter::CloseBrief() {
  if (!briefOpen_) return;
  buffer_ += "</table></div>\n";
  briefOpen_ = false;
}

void PageWriter::NoteSkippedPlan(const PlanStep& step) {
  // The one missing number the trace's numbering leaves (the pass that ended
  // phase 1), said once; a longer jump is plans counted but not kept.
  const bool skipped = lastPlan_ >= 0 && step.plan == lastPlan_ + 2 && !skipNoted_;
  // Updated even when no note follows, so the next gap is measured from this plan. Coming from
  // plan 4, plan 6 gives a note about 5, while plan 7 gives none.
  lastPlan_ = step.plan;
  if (!skipped) return;
  skipNoted_ = true;
  std::string& out = buffer_;
  // Inside an open summary table the note has to be a row, and its span of 10 matches the ten
  // headings in BriefPlan. A column added there must be counted here too.
  if (briefOpen_) {
    out += "<tr><td class=\"text note\" colspan=\"10\">";
    AppendEscaped(out, SkippedPlanNote(step.plan - 1));
    out += "</td></tr>\n";
  } else {
    out += "<p class=\"note\">";
    AppendEscaped(out, SkippedPlanNote(step.plan - 1));
    out += "</p>\n";
  }
}

void PageWriter::Plan(const PlanStep& step) {
  // The points are kept for the picture in Finish, which is drawn only for two unknowns; other
  // problems would store them for nothing.
  if (problem_.N == 2) path_.push_back({step.plan, step.phaseOne, step.x1, step.x2});
  // Closed before the note about a skipped number, so that the note becomes a paragraph ahead of
  // the full table. For a summary row the table stays open and the note joins it as a row.
  if (step.whole) CloseBrief();
  NoteSkippedPlan(step);
  if (step.whole) {
    CloseBrief();
    WholePlan(step, false);
  } else {
    BriefPlan(step);
  }
  // Checked after a whole plan is added, so the buffer can exceed the limit by the size of that
  // plan's text.
  if (buffer_.size() >= kFlushSize) Flush();
}

void PageWriter::BriefPlan(const PlanStep& step) {
  std::string& out = buffer_;
  // Explains once why full tables stop. When the rule says the tables are too large, Begin has
  // already told the reader, so nothing is repeated. The test of briefOpen_ keeps the paragraph
  // out of an open table.
  if (!briefOpen_ && !briefNoted_ && !rule_.TooLarge()) {
    briefNoted_ = true;
    out += "<p class=\"rule\">Начиная с плана " + std::to_string(step.plan) +
           " планы показаны строкой сводки: таблицы первых " + std::to_string(rule_.wholePlans) +
           " планов уже заняли на странице столько чисел, сколько удобно читать (до " +
           std::to_string(TableRule::kPageCells) + "). Последний план показан полностью.</p>\n";
  }
  if (!briefOpen_) {
    out += "<div class=\"wide\"><table class=\"brief\">\n<tr><th>План</th><th>Этап</th><th>Вводится</th>"
           "<th>Оценка</th><th>Выводится</th><th>Условие</th><th>Ведущий элемент</th><th>Отношение</th>"
           "<th>Цель (этап 1: сумма искусственных, этап 2: Z)</th><th>Вырождение</th></tr>\n";
    briefOpen_ = true;
  }
  out += "<tr id=\"plan-" + std::to_string(step.plan) + "\"><td>" + std::to_string(step.plan) + "</td><td>" +
         (step.phaseOne ? "1" : "2") + "</td><td>" + Column(step.enterCol) + "</td>";
  AppendNumber(out, step.enterCost, 2);
  out += "<td>" + Column(step.leavingCol) + "</td><td>" + std::to_string(step.leaveRow) + "</td>";
  AppendNumber(out, step.pivotValue, 2);
  AppendNumber(out, step.ratio, 2);
  // The stored objective is -Z, so it is negated to match the heading: -12.5 is shown as 12.500.
  // Phase 1 shows the artificial sum as it is.
  AppendNumber(out, step.phaseOne ? step.artificialSum : -step.objective, 3);
  out += "<td class=\"text\">";
  if (!step.ties.empty()) out += "решено на стадии " + std::to_string(step.ties.size());
  out += "</td></tr>\n";
}

void PageWriter::WholePlan(const PlanStep& t, bool last) {
  const Problem& p = problem_;
  std::string& out = buffer_;
  out += "<section class=\"plan\" id=\"plan-" + std::to_string(t.plan) + "\">\n<h2>План " + std::to_string(t.plan);
  out += std::string(" <small>этап ") + (t.phaseOne ? "1" : "2");
  if (last) out += ", последний план";
  out += "</small></h2>\n<p>";
  // The two indices tell how the step ended. Both nonzero means a pivot, an entering column alone
  // means that no row limits it, and no entering column means that the phase is over. The branches
  // below rely on this order.
  if (t.enterCol != 0 && t.leaveRow != 0) {
    out += "Вводится <b>" + Column(t.enterCol) + "</b> (оценка " + Fixed(t.enterCost, 2) + "), выводится <b>" +
           Column(t.leavingCol) + "</b> из условия " + std::to_string(t.leaveRow);
    if (!p.Label(t.leaveRow).empty()) out += " («", AppendEscaped(out, p.Label(t.leaveRow)), out += "»)";
    out += "; ведущий элемент <span class=\"pivot\">" + Fixed(t.pivotValue, 2) + "</span>, отношение " +
           Fixed(t.ratio, 2) + ". Следующий план — " + std::to_string(t.pass) + ".";
  } else if (t.enterCol != 0) {
    out += "Вводится <b>" + Column(t.enterCol) + "</b> (оценка " + Fixed(t.enterCost, 2) +
           "), но ни одно условие не ограничивает его рост: в ведущем столбце нет элемента больше точности.";
  } else if (t.phaseOne) {
    out += "Ни одна оценка не меньше минус точности: этап 1 закончен.";
  } else {
    out += "Ни одна оценка не меньше минус точности: план оптимален.";
  }
  out += "</p>\n";
  if (!t.ties.empty()) out += "<p>" + TieText(t) + "</p>\n";

  // The reduced costs, the entering column marked.
  out += "<p class=\"note\">Оценки столбцов";
  out += t.phaseOne ? " (по искусственной функции):" : " (по целевой функции):";
  out += "</p>\n<div class=\"wide\"><table><tr>";
  for (int j = 1; j <= t.columns; ++j) AppendColumnHeader(out, p, j, "C", j == t.enterCol ? "enter" : nullptr);
  out += "</tr>\n<tr>";
  for (int j = 1; j <= t.columns; ++j) {
    AppendNumber(out, t.reducedCosts[static_cast<size_t>(j) - 1], 2, j == t.enterCol ? "enter" : nullptr);
  }
  out += "</tr></table></div>\n";

  // An empty pivot column means there is none to show. The same flag governs the heading and the
  // cells of every row, which must agree or the table's columns would shift.
  const bool pivot = !t.pivotColumn.empty();
  // One entry more than the rows, so row numbers from 1 index it directly. A row is marked if it
  // was tied at any stage, even if a later stage ruled it out.
  std::vector<uint8_t> tied(static_cast<size_t>(t.m) + 1, 0);
  for (const auto& stage : t.ties) {
    for (const int32_t r : stage) tied[static_cast<size_t>(r)] = 1;
  }
  out += "<div class=\"wide\"><table class=\"plan\">\n<tr><th rowspan=\"2\">Условие</th><th rowspan=\"2\">Базис</th>"
         "<th rowspan=\"2\">Значение</th>";
  // With no conditions the heading is left out, since it would need a span of 0 columns.
  if (t.m > 0) out += "<th colspan=\"" + std::to_string(t.m) + "\">Обращение базиса</th>";
  if (pivot) {
    out += "<th rowspan=\"2\" class=\"enter\">Ведущий столбец " + Column(t.enterCol) +
           "</th><th rowspan=\"2\">Отношение</th>";
  }
  // The second heading row holds only the numbers of the inverse's columns; the other headings
  // span both rows.
  out += "</tr>\n<tr>";
  for (int k = 1; k <= t.m; ++k) out += "<th>" + std::to_string(k) + "</th>";
  out += "</tr>\n";
  // Rows past m have no basis variable: m + 1 is the objective and a further one is the artificial
  // function.
  for (int i = 1; i <= t.rows; ++i) {
    const bool objective = i > t.m;
    out += "<tr";
    if (objective) {
      out += " class=\"objective\"";
    } else if (i == t.leaveRow) {
      // A leaving row that was also tied needs both classes, to keep its colour and the outline
      // around its quotient.
      out += tied[static_cast<size_t>(i)] ? " class=\"leave tie\"" : " class=\"leave\"";
    } else if (tied[static_cast<size_t>(i)]) {
      out += " class=\"tie\"";
    }
    out += '>';
    if (objective) {
      out += i == t.m + 1 ? "<td class=\"label\" colspan=\"2\">Целевая функция (−Z; множители Pi)</td>"
                          : "<td class=\"label\" colspan=\"2\">Искусственная функция (минус сумма; множители)</td>";
    } else {
      AppendRowLabel(out, p, i);
      out += "<td class=\"text\">" + Column(t.basis[static_cast<size_t>(i) - 1]) + "</td>";
    }
    // Entry 0 is the row's value and entries 1..m are its part of the inverse, in the order of the
    // headings.
    for (int k = 0; k <= t.m; ++k) AppendNumber(out, t.Table(i, k), 2);
    if (pivot) {
      AppendNumber(out, t.pivotColumn[static_cast<size_t>(i) - 1], 2, i == t.leaveRow ? "pivot" : "enter");
      // The test for a function row comes first because admitted and quotients are read for
      // condition rows only. A row outside the ratio test gets a dash in place of a quotient.
      if (!objective && t.admitted[static_cast<size_t>(i) - 1]) {
        AppendNumber(out, t.quotients[static_cast<size_t>(i) - 1], 2, "quotient");
      } else {
        out += "<td class=\"text\">—</td>";
      }
    }
    out += "</tr>\n";
  }
  out += "</table></div>\n</section>\n";
}

void PageWriter::PhaseOneEnded(Real80 artificialSum) {
  CloseBrief();
  buffer_ += "<p class=\"phase\">Этап 1 успешно завершен: сумма искусственных переменных " + Fixed(artificialSum, 4) +
             " меньше точности. Дальше — этап 2, по целевой функции.</p>\n";
}

void PageWriter::End(const PlanStep& last, const SolveEnd& end) {
  CloseBrief();
  // Runs after the summary table is closed, so a note here is always a paragraph.
  NoteSkippedPlan(last);
  if (problem_.N == 2) path_.push_back({last.plan, last.phaseOne, last.x1, last.x2});
  // The last plan is shown in full whatever its whole flag says, as the notes in Begin and
  // BriefPlan promise.
  WholePlan(last, true);
  Verdict(end);
  // Kept because the picture is drawn later, in Finish, which looks at ended_ before it uses this.
  end_ = end;
  ended_ = true;
  Flush();
}

void PageWriter::Verdict(const SolveEnd& end) {
  std::string& out = buffer_;
  out += "<h2 id=\"result\">Итог</h2>\n";
  switch (end.outcome) {
    case SolveOutcome::Optimum:
      out += "<p class=\"verdict\">Оптимальное решение найдено. Минимум целевой функции = " + Fixed(end.minimum, 3) +
             "</p>\n";
      if (const std::string model = ModelObjectiveLine(problem_, end.minimum); !model.empty()) {
        out += "<p class=\"verdict\">";
        AppendEscaped(out, model);
        out += "</p>\n";
      }
      break;
    case SolveOutcome::Infeasible:
      out += "<p class=\"verdict\">Ограничения не имеют допустимого решения: сумма искусственных переменных равна " +
             FormatGeneral(end.artificialSum) + ".</p>\n";
      // Returns here and for the unbounded case skip the tables below, so the solution and the
      // multipliers are read only at an optimum.
      return;
    case SolveOutcome::Unbounded:
      out += "<p class=\"verdict\">Переменная " + std::to_string(end.unboundedCol) +
             " не имеет ограничений: целевая функция не ограничена снизу.</p>\n";
      return;
  }
  out += "<div class=\"wide\"><table><tr><th>Неизвестная</th>";
  for (int j = 1; j <= problem_.N; ++j) out += "<th>" + Column(j) + "</th>";
  out += "</tr>\n<tr><td class=\"text\">Значение</td>";
  // The headings count to N while this loop runs over the solution itself, so the solution has to
  // hold exactly N values to line up.
  for (const Real80 x : end.solution) AppendNumber(out, x, 3);
  out += "</tr></table></div>\n<div class=\"wide\"><table><tr><th>Условие</th><th>Симплекс-множитель Pi</th></tr>\n";
  for (int i = 1; i <= problem_.M(); ++i) {
    out += "<tr>";
    AppendRowLabel(out, problem_, i);
    AppendNumber(out, end.multipliers[static_cast<size_t>(i) - 1], 3);
    out += "</tr>\n";
  }
  out += "</table></div>\n";
}

void PageWriter::Finish(const std::vector<std::string>& checkLines) {
  std::string& out = buffer_;
  CloseBrief();
  // A page saved before the check was run has no check block.
  const bool checked = std::any_of(checkLines.begin(), checkLines.end(), [](const std::string& line) {
    // Lines that are empty or hold only spaces do not count as a check.
    return line.find_first_not_of(' ') != std::string::npos;
  });
  if (checked) {
    out += "<h2>Проверка</h2>\n<pre>";
    for (const std::string& line : checkLines) AppendEscaped(out, line), out += '\n';
    out += "</pre>\n";
  }
  // Added without escaping, so it has to be finished markup already.
  out += sections_;
  // The heading and its picture make one block, printed on one page.
  out += "<div class=\"figure\">\n<h2 id=\"picture\">Рисунок</h2>\n";
  // Without End there is no result to draw, so the page says that the solve was not finished and
  // is still closed properly.
  if (!ended_) {
    out += "<p>Решение не закончено.</p>\n";
  } else if (problem_.N == 2) {
    out += "<div class=\"picture\">\n" + DrawPlanePicture(problem_, path_, end_) + "</div>\n";
    out += "<p class=\"note\">Заштрихована область допустимых решений; точки — планы метода по номерам "
           "(серые — этап 1), их координаты — в списке под рисунком; пунктир — линия уровня целевой функции "
           "через оптимум, стрелка — направление убывания Z. Номера на прямых — номера условий.</p>\n";
  } else {
    out += "<p>Рисунок строится только для задачи с двумя неизвестными (N = 2), а здесь N = " +
           std::to_string(problem_.N) + ".</p>\n";
  }
  out += "</div>\n</body>\n</html>\n";
  Flush();
  if (fd_ >= 0) {
    const int fd = fd_;
    // Cleared before closing, so that Fail does not close the same descriptor again. The result of
    // close is checked because a write error may show up only then.
    fd_ = -1;
    if (::close(fd) != 0) Fail(errno);
  }
}

}  // namespace simplex
