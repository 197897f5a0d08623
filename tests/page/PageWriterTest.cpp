// The page writer driven by steps built by hand: what it shows whole and
// in summary, that outside text stays text, and a file it cannot write.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "steps/PageWriter.h"
#include "solve/Solver.h"
#include "TestSupport.h"
#include "WellFormed.h"

namespace simplex {
namespace {

using testing::CountElements;
using testing::ReadFile;
using testing::TempDir;
using testing::XmlError;

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// X1 + 2 X2 <= 4, 3 X1 + X2 <= 6, minimise -X1 - X2, with labels.
Problem TwoRows(std::vector<std::string> labels) {
  Problem p;
  p.source = "two_rows.dat";
  p.L = 2, p.N = 2;
  p.precision = 0.0001L;
  p.a = {1, 2, 3, 1};
  p.b = {4, 6};
  p.c = {-1, -1};
  p.labels = std::move(labels);
  return p;
}

// The first plan of that problem: X1 enters, row 2 (X4) leaves, pivot 3.
PlanStep FirstPlan(bool whole) {
  PlanStep t;
  t.plan = 0, t.pass = 1;
  t.enterCol = 1, t.enterCost = -1;
  t.leaveRow = 2, t.leavingCol = 4, t.pivotValue = 3, t.ratio = 2;
  if (!whole) return t;
  t.whole = true;
  t.m = 2, t.rows = 3, t.columns = 4;
  t.basis = {3, 4};
  t.table = {4, 1, 0, 6, 0, 1, 0, 0, 0};
  t.reducedCosts = {-1, -1, 0, 0};
  t.pivotColumn = {1, 3, -1};
  t.admitted = {1, 1};
  t.quotients = {4, 2};
  return t;
}

PlanStep FinalPlan() {
  PlanStep t;
  t.plan = 2, t.pass = 3;
  t.whole = true;
  t.m = 2, t.rows = 3, t.columns = 4;
  t.basis = {2, 1};
  t.table = {1.2L, 0.6L, -0.2L, 1.6L, -0.2L, 0.4L, 2.8L, 0.4L, 0.2L};
  t.reducedCosts = {0, 0, 0.4L, 0.2L};
  t.x1 = 1.6L, t.x2 = 1.2L;
  return t;
}

SolveEnd Optimum() {
  SolveEnd end;
  end.outcome = SolveOutcome::Optimum;
  end.solution = {1.6L, 1.2L};
  end.multipliers = {0.4L, 0.2L};
  end.minimum = -2.8L;
  return end;
}

std::string WritePage(const TempDir& dir, const Problem& problem, const TableRule& rule,
                      const std::vector<PlanStep>& plans, const std::vector<std::string>& check = {}) {
  PageWriter page(dir.File("page.html"));
  page.Begin(problem, rule);
  for (const PlanStep& step : plans) page.Plan(step);
  page.End(FinalPlan(), Optimum());
  page.Finish(check);
  EXPECT_FALSE(page.Failed()) << page.Error();
  return ReadFile(dir.File("page.html"));
}

TEST(PageWriterTest, LabelsFromOutsideShowAsText) {
  TempDir dir;
  const std::string long_label(400, 'W');
  Problem p = TwoRows({"<script>alert(1)</script>", long_label + " \"кавычки\" & <b>", "Z <цель>"});
  p.source = "<b>task</b>.dat";
  const std::string page = WritePage(dir, p, TableRule::For(2, 4), {FirstPlan(true)}, {"<check & line>"});
  EXPECT_EQ(XmlError(page), "");
  EXPECT_EQ(page.find("<script"), std::string::npos);
  EXPECT_EQ(page.find("<b>task"), std::string::npos);
  EXPECT_NE(page.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
  EXPECT_NE(page.find("&quot;кавычки&quot; &amp; &lt;b&gt;"), std::string::npos);
  EXPECT_NE(page.find("&lt;check &amp; line&gt;"), std::string::npos);
  // The picture's legend escapes them too.
  EXPECT_NE(page.find("— Z &lt;цель&gt;</text>"), std::string::npos);
  // No script, no outside resource: the page stands alone.
  EXPECT_EQ(CountElements(page, "script"), 0);
  EXPECT_EQ(CountElements(page, "link"), 0);
  EXPECT_EQ(CountElements(page, "img"), 0);
  EXPECT_EQ(page.find("http:"), page.find("http://www.w3.org/2000/svg"));
  EXPECT_EQ(page.find("https:"), std::string::npos);
}

TEST(PageWriterTest, WholeTableMarksEnteringColumnLeavingRowAndPivot) {
  TempDir dir;
  const std::string page = WritePage(dir, TwoRows({}), TableRule::For(2, 4), {FirstPlan(true)});
  ASSERT_EQ(XmlError(page), "");
  EXPECT_EQ(CountElements(page, "section"), 2);  // the first plan and the last
  // The leaving row 2 with its pivot 3 and quotient 2, row 1's quotient 4.
  EXPECT_NE(page.find("<tr class=\"leave\"><td class=\"label\">2</td><td class=\"text\">X4</td><td>6.00</td>"
                      "<td>0.00</td><td>1.00</td><td class=\"pivot\">3.00</td><td class=\"quotient\">2.00</td></tr>"),
            std::string::npos);
  EXPECT_NE(page.find("<td class=\"enter\">1.00</td><td class=\"quotient\">4.00</td>"), std::string::npos);
  // The entering column among the reduced costs.
  EXPECT_NE(page.find("<td class=\"enter\">-1.00</td><td>-1.00</td><td>0.00</td><td>0.00</td>"), std::string::npos);
  // Rounded numbers carry their full value.
  EXPECT_NE(page.find("<td title=\"1.2\">1.20</td>"), std::string::npos);
  EXPECT_NE(page.find("Минимум целевой функции = -2.800"), std::string::npos);
}

TEST(PageWriterTest, PlansBeyondTheRuleGetOneSummaryLineEach) {
  TempDir dir;
  TableRule rule = TableRule::For(2, 4);
  rule.wholePlans = 2;
  std::vector<PlanStep> plans;
  for (int k = 0; k < 5; ++k) {
    plans.push_back(FirstPlan(rule.Whole(k)));
    plans.back().plan = k;
  }
  const std::string page = WritePage(dir, TwoRows({}), rule, plans);
  ASSERT_EQ(XmlError(page), "");
  EXPECT_EQ(CountElements(page, "section"), 3);  // plans 0 and 1, and the last
  EXPECT_EQ(Count(page, "<tr id=\"plan-"), 3u);  // plans 2, 3 and 4
  EXPECT_NE(page.find("<tr id=\"plan-3\"><td>3</td><td>2</td><td>X1</td><td>-1.00</td><td>X4</td><td>2</td>"
                      "<td>3.00</td><td>2.00</td>"),
            std::string::npos);
  EXPECT_NE(page.find("Начиная с плана 2 планы показаны строкой сводки: таблицы первых 2 планов"), std::string::npos);
}

// The class names of the elements in text, and those its <style> blocks
// select.
std::set<std::string> ClassesUsed(const std::string& text) {
  std::set<std::string> names;
  static const std::regex attribute("class=\"([^\"]*)\"");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), attribute); it != std::sregex_iterator(); ++it) {
    std::istringstream words((*it)[1].str());
    for (std::string word; words >> word;) names.insert(word);
  }
  return names;
}

std::set<std::string> ClassesStyled(const std::string& text) {
  std::set<std::string> names;
  static const std::regex selector("\\.([A-Za-z][-A-Za-z0-9_]*)[^{}]*\\{");
  for (size_t from = text.find("<style>"); from != std::string::npos; from = text.find("<style>", from + 1)) {
    const std::string style = text.substr(from, text.find("</style>", from) - from);
    for (auto it = std::sregex_iterator(style.begin(), style.end(), selector); it != std::sregex_iterator(); ++it) {
      names.insert((*it)[1].str());
    }
  }
  return names;
}

// The picture's style selects nothing of the page around it, and the page's
// style nothing of the picture: the page's plan sections keep their type.
TEST(PageWriterTest, ThePicturesStyleStaysInThePicture) {
  TempDir dir;
  const std::string page = WritePage(dir, TwoRows({}), TableRule::For(2, 4), {FirstPlan(true)}, {"check"});
  ASSERT_EQ(XmlError(page), "");
  const size_t from = page.find("<svg"), to = page.find("</svg>");
  ASSERT_NE(from, std::string::npos);
  const std::string svg = page.substr(from, to - from);
  const std::string around = page.substr(0, from) + page.substr(to);
  const std::set<std::string> pictureStyled = ClassesStyled(svg), pageStyled = ClassesStyled(around);
  ASSERT_TRUE(pictureStyled.count("pp-plan"));
  ASSERT_TRUE(ClassesUsed(around).count("plan"));
  for (const std::string& name : ClassesUsed(around)) EXPECT_FALSE(pictureStyled.count(name)) << name;
  for (const std::string& name : ClassesUsed(svg)) EXPECT_FALSE(pageStyled.count(name)) << name;
  for (const std::string& name : pictureStyled) EXPECT_EQ(name.rfind("pp-", 0), 0u) << name;
}

TEST(PageWriterTest, WhatALearnerReadsIsPlain) {
  TempDir dir;
  // A page without the check has no check block, blank lines or not.
  for (const std::vector<std::string>& check : {std::vector<std::string>{}, std::vector<std::string>{" ", ""}}) {
    const std::string page = WritePage(dir, TwoRows({}), TableRule::For(2, 4), {FirstPlan(true)}, check);
    EXPECT_EQ(page.find("Проверка"), std::string::npos);
    // The heading of the picture and the picture make one block for print.
    EXPECT_NE(page.find("<div class=\"figure\">\n<h2 id=\"picture\">Рисунок</h2>\n<div class=\"picture\">\n<svg"),
              std::string::npos);
    EXPECT_NE(page.find(".figure { break-before: page; break-inside: avoid; }"), std::string::npos);
    // The top note speaks of this problem's tables.
    EXPECT_NE(page.find("Каждый план показан своей таблицей (в таблице плана этой задачи 24 числа)."),
              std::string::npos);
    // Two rows of kind <=: two slack columns.
    EXPECT_NE(page.find("Столбцы таблиц: X1..X2 — неизвестные, X3..X4 — остатки условий вида ≤."), std::string::npos);
  }
  // One column of a kind reads in the singular.
  Problem one = TwoRows({});
  one.G = 1, one.L = 1;
  const std::string page = WritePage(dir, one, TableRule::For(2, 5), {FirstPlan(true)});
  EXPECT_NE(page.find("Столбцы таблиц: X1..X2 — неизвестные, X3 — избыток условия вида ≥, X4 — остаток условия "
                      "вида ≤, X5 — искусственная переменная условия вида ≥ или =."),
            std::string::npos);

  // A phase 1 that ends on a sum of minus zero says 0.0000; the number
  // the trace skips is explained once, before the plan after it.
  PageWriter writer(dir.File("gap.html"));
  writer.Begin(TwoRows({}), TableRule::For(2, 4));
  PlanStep first = FirstPlan(true);
  first.phaseOne = true;
  writer.Plan(first);
  writer.PhaseOneEnded(-0.0L);
  PlanStep second = FirstPlan(true);
  second.plan = 1;
  writer.Plan(second);
  writer.PhaseOneEnded(-1e-30L);
  PlanStep last = FinalPlan();
  last.plan = 3;
  writer.End(last, Optimum());
  writer.Finish();
  const std::string gap = ReadFile(dir.File("gap.html"));
  EXPECT_EQ(gap.find("-0.0000"), std::string::npos);
  EXPECT_EQ(Count(gap, "сумма искусственных переменных 0.0000 меньше точности"), 2u);
  EXPECT_EQ(Count(gap, "Плана 2 нет"), 1u);
  EXPECT_LT(gap.find("Плана 2 нет"), gap.find("<h2>План 3"));
  EXPECT_GT(gap.find("Плана 2 нет"), gap.find("<h2>План 1"));
}

// A maximised model with a constant: the described lines stay, the model's
// own objective follows them on the page and in the picture's legend, and
// the picture's axes carry the model's names.
TEST(PageWriterTest, AMaximisedModelShowsItsOwnObjective) {
  TempDir dir;
  Problem model = TwoRows({});
  model.model = ModelOrigin{true, 5, ModelOrigin::ColumnNamesFromMap({"apples = X1", "pears = X2 + 2"}, 2), {}};
  const std::string page = WritePage(dir, model, TableRule::For(2, 4), {FirstPlan(true)});
  ASSERT_EQ(XmlError(page), "");
  const size_t minimum = page.find("Минимум целевой функции = -2.800</p>\n");
  ASSERT_NE(minimum, std::string::npos);
  EXPECT_EQ(page.find("<p class=\"verdict\">Максимум модели = 7.8</p>"), page.find("</p>\n", minimum) + 5);
  EXPECT_NE(page.find(">Максимум модели = 7.8</text>"), std::string::npos);
  EXPECT_NE(page.find("text-anchor=\"end\">apples</text>"), std::string::npos);
  EXPECT_NE(page.find("text-anchor=\"end\">X2</text>"), std::string::npos);
  EXPECT_NE(page.find("(1) apples + 2·X2 ≤ 4"), std::string::npos);
  // A data file's problem has no such line.
  EXPECT_EQ(WritePage(dir, TwoRows({}), TableRule::For(2, 4), {}).find("модели"), std::string::npos);
}

TEST(PageWriterTest, TheRuleForTablesTooLargeToRead) {
  const TableRule largest = TableRule::For(120, 360);
  EXPECT_EQ(largest.cellsPerTable, 122 * 123 + 360);
  EXPECT_TRUE(largest.TooLarge());
  EXPECT_EQ(largest.wholePlans, 1);
  const TableRule small = TableRule::For(2, 4);
  EXPECT_FALSE(small.TooLarge());
  EXPECT_EQ(small.wholePlans, TableRule::kPageCells / (4 * 5 + 4));
  // At the limit a table is still shown whole, one number more is too many.
  EXPECT_FALSE(TableRule::For(47, 50).TooLarge());  // 49 * 50 + 50 = 2500
  EXPECT_TRUE(TableRule::For(47, 51).TooLarge());
}

TEST(PageWriterTest, AFileThatCannotBeWrittenStopsOnlyThePage) {
  TempDir dir;
  const struct {
    std::string path;
    std::string error;
  } cases[] = {
      {dir.File("missing/page.html"), "I/O error 2"},
      {dir.Path(), "I/O error 21"},
      {"/dev/full", "I/O error 28"},
  };
  for (const auto& c : cases) {
    PageWriter page(c.path);
    page.Begin(TwoRows({}), TableRule::For(2, 4));
    page.Plan(FirstPlan(true));
    page.End(FinalPlan(), Optimum());
    page.Finish();
    EXPECT_TRUE(page.Failed()) << c.path;
    EXPECT_EQ(page.Error(), c.error) << c.path;
  }
}

}  // namespace
}  // namespace simplex
