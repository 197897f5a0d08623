// The page writer driven by steps built by hand: what it shows whole and
// in summary, that outside text stays text, and a file it cannot write.
#include <gtest/gtest.h>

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
LoadedProblem TwoRows(std::vector<std::string> labels) {
  LoadedProblem p;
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

std::string WritePage(const TempDir& dir, const LoadedProblem& problem, const TableRule& rule,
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
  LoadedProblem p = TwoRows({"<script>alert(1)</script>", long_label + " \"кавычки\" & <b>", "Z <цель>"});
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
  EXPECT_NE(page.find("полностью показаны первые 2 и последний план"), std::string::npos);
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
