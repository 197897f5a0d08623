// The words of the textbook view: outcomes built here by hand (no solve,
// no table), each worded by the catalogue and compared with the sentence
// written out below it. The verb forms of the two arithmetics and the
// agreement of nouns with counts ending in 1, 2, 5, 11 and 21 are checked
// one by one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messages/TableauMessages.h"

namespace simplex::messages {
namespace {

// The exact rules' pivot and the method's, where they differ.
PlanDifferences OtherChoice(int exactColumn, int exactRow, int methodColumn, int methodRow) {
  // The leading true marks the two pivots as differing; a PlanDifferences made without arguments
  // yields no sentence at all, as the last check of the next test shows.
  return PlanDifferences{true, exactColumn, exactRow, methodColumn, methodRow};
}

TEST(TableauMessagesTest, TheExactArithmeticSpeaksInTheFeminineAndTheMethodInTheMasculine) {
  // Column 0 stands for no entering column and row 0 beside a real column for a column that no row
  // limits. Over the three calls, both the exact and the 80-bit side go through all three
  // wordings: no column, a column with its row, a column without a limit.
  EXPECT_EQ(NoteSentences(OtherChoice(0, 0, 1, 1)),
            std::vector<std::string>{"По тем же правилам точная арифметика не ввела бы ни одного столбца, а метод в 80 "
                                     "битах ввёл X1 в строке 1 (решение по допуску Eps)."});
  EXPECT_EQ(NoteSentences(OtherChoice(3, 0, 0, 0)),
            std::vector<std::string>{"По тем же правилам точная арифметика ввела бы X3 без ограничения, а метод в 80 "
                                     "битах не ввёл ни одного столбца (решение по допуску Eps)."});
  EXPECT_EQ(NoteSentences(OtherChoice(2, 4, 5, 0)),
            std::vector<std::string>{"По тем же правилам точная арифметика ввела бы X2 в строке 4, а метод в 80 битах "
                                     "ввёл X5 без ограничения (решение по допуску Eps)."});
  // No difference gives an empty list, not a list holding an empty sentence.
  EXPECT_EQ(NoteSentences(PlanDifferences{}), std::vector<std::string>{});
}

TEST(TableauMessagesTest, CellsOfDifferingSignAgreeWithTheirCount) {
  // Every kind of cell, as the notes name them; the count says how many
  // differ, the cells only the first few.
  PlanDifferences d;
  // A Delta cell is named by its column (Δ3) and a Value cell by its row (b2), the unused index
  // being 0; an Entry cell needs both (строка 4, X7). The true in the first cell adds "(W)".
  d.cells = {SignCell{SignCell::Kind::Delta, 0, 3, true, mpq_class(0), -0.25L},
             SignCell{SignCell::Kind::Value, 2, 0, false, mpq_class(-1, 3), 0.5L},
             SignCell{SignCell::Kind::Entry, 4, 7, false, mpq_class(5, 2), -1.5L}};
  const std::string three =
      "Δ3 (W): точно 0, в 80 битах -0.25; b2: точно -1/3, в 80 битах 0.5; строка 4, X7: точно "
      "5/2, в 80 битах -1.5";
  // The count 3 equals the number of listed cells, so the sentence ends with a plain full stop; 5,
  // 11 and 21 exceed it and get "; …" first. The noun follows the count: 21 takes the singular
  // "клетке", while 11 keeps "клетках" although it also ends in 1.
  const struct {
    int count;
    std::string sentence;
  } cases[] = {
      {3, "Знак расходится с 80-битной таблицей в 3 клетках: " + three + "."},
      {5, "Знак расходится с 80-битной таблицей в 5 клетках: " + three + "; …."},
      {11, "Знак расходится с 80-битной таблицей в 11 клетках: " + three + "; …."},
      {21, "Знак расходится с 80-битной таблицей в 21 клетке: " + three + "; …."},
  };
  for (const auto& c : cases) {
    // The number in the sentence comes from differing, not from the length of cells, so both have
    // to be set consistently.
    d.differing = c.count;
    EXPECT_EQ(NoteSentences(d), std::vector<std::string>{c.sentence}) << c.count;
  }
  d.cells.resize(1);
  d.differing = 1;
  EXPECT_EQ(
      NoteSentences(d),
      std::vector<std::string>{"Знак расходится с 80-битной таблицей в 1 клетке: Δ3 (W): точно 0, в 80 битах -0.25."});
  // Without the W flag the Δ cell has no "(W)", and whole 80-bit values are written without a
  // decimal part: -2.0 gives "-2".
  d.cells = {SignCell{SignCell::Kind::Delta, 0, 12, false, mpq_class(1, 10), -2.0L},
             SignCell{SignCell::Kind::Value, 1, 0, false, mpq_class(0), 3.0L}};
  d.differing = 2;
  EXPECT_EQ(NoteSentences(d),
            std::vector<std::string>{"Знак расходится с 80-битной таблицей в 2 клетках: Δ12: точно 1/10, в 80 битах "
                                     "-2; b1: точно 0, в 80 битах 3."});
  EXPECT_EQ(Warning("x"), "Внимание: x");
}

TEST(TableauMessagesTest, PlansNotKeptAgreeWithTheirCount) {
  EXPECT_EQ(PlansNotKept(1), "… ещё 1 план не сохранён.");
  EXPECT_EQ(PlansNotKept(2), "… ещё 2 плана не сохранено.");
  EXPECT_EQ(PlansNotKept(5), "… ещё 5 планов не сохранено.");
  // 11 ends in 1 but takes "планов", and 21 returns to the singular. 112 shows that the last two
  // digits decide: its 12 gives "планов", where the last digit 2 alone would give "плана".
  EXPECT_EQ(PlansNotKept(11), "… ещё 11 планов не сохранено.");
  EXPECT_EQ(PlansNotKept(21), "… ещё 21 план не сохранён.");
  EXPECT_EQ(PlansNotKept(112), "… ещё 112 планов не сохранено.");
}

TEST(TableauMessagesTest, WhereALearnersTableStands) {
  TableStand stand;
  stand.state = PathState::Optimum;
  stand.value = mpq_class(-9, 2);
  EXPECT_EQ(StateSentence(stand), "Оптимум: все оценки Δj ≥ 0, Z = -9/2.");
  stand.state = PathState::Infeasible;
  // The same value field is worded as Z for an optimum and as W, the sum of the artificial
  // variables, for an infeasible table.
  stand.value = mpq_class(1, 3);
  EXPECT_EQ(StateSentence(stand),
            "Нет допустимого решения: все оценки Δj ≥ 0, а сумма искусственных переменных W = 1/3 > 0.");
  // A fresh stand drops the 1/3 of the infeasible case before the states that are worded without a
  // value.
  stand = TableStand{};
  stand.state = PathState::PhaseOneDone;
  EXPECT_EQ(StateSentence(stand), "Этап 1 завершён: W = 0.");
  stand.state = PathState::Unbounded;
  stand.column = 4;
  EXPECT_EQ(StateSentence(stand),
            "Целевая функция не ограничена снизу: X4 может расти без конца, в её столбце нет положительных элементов.");
  stand.state = PathState::Going;
  // Going names both the column and the row of the next pivot; Unbounded above names its column
  // alone, so row is first set here.
  stand.column = 2;
  stand.row = 3;
  EXPECT_EQ(StateSentence(stand), "Таблица ещё не оптимальна: по правилу метода вводится X2 в строке 3.");
}

TEST(TableauMessagesTest, TheEndOfTheMethodsPathInExactOrEightyBitNumbers) {
  PathEnd end;
  EXPECT_EQ(PathVerdict(end), "");  // the solve did not finish
  end.finished = true;
  end.outcome = SolveOutcome::Optimum;
  // The exact flag chooses between exactValue and value80. The two differ here, -4 against -3.999,
  // so the sentence shows which one was taken.
  end.exact = true;
  end.exactValue = -4;
  end.value80 = -3.999L;
  EXPECT_EQ(PathVerdict(end), "Оптимум: Z = -4.");
  end.exact = false;
  EXPECT_EQ(PathVerdict(end), "Оптимум: Z = -3.999.");
  end.outcome = SolveOutcome::Infeasible;
  end.exact = true;
  end.exactValue = mpq_class(7, 4);
  EXPECT_EQ(PathVerdict(end), "Нет допустимого решения: сумма искусственных переменных W = 7/4 > 0.");
  end.outcome = SolveOutcome::Unbounded;
  // The unbounded verdict names the column alone; the 7/4 still held in exactValue does not
  // appear.
  end.unboundedColumn = 6;
  EXPECT_EQ(PathVerdict(end),
            "Целевая функция не ограничена снизу: X6 может расти без конца, ни одна строка её не ограничивает.");
}

TEST(TableauMessagesTest, HeadingsSummariesAndThePivot) {
  EXPECT_EQ(PlanHeading(3, true, {4, 2, 7}), "План 3 · этап 1 · базис X4 X2 X7");
  EXPECT_EQ(LearnerHeading(AfterMoveTitle(2), false, {1}), "После хода 2 · этап 2 · базис X1");
  EXPECT_EQ(LearnerHeading(StartTitle(), false, {3, 4}), "Начальная таблица · этап 2 · базис X3 X4");
  EXPECT_EQ(OwnMoveTitle(5), "Свой путь, ход 5");
  // The arguments are the move's number, its column, its row and whether the move was refused.
  EXPECT_EQ(MoveLead(1, 2, 3, false), "Ход 1 (X2, строка 3): ");
  EXPECT_EQ(MoveLead(2, 1, 1, true), "Ход 2 (X1, строка 1) не допускается: ");

  TablePlan plan;
  plan.plan = 12;
  plan.phaseOne = true;
  // The basis is listed in row order, so leaveRow 3 picks its third entry and X7 leaves.
  plan.basis = {5, 6, 7};
  plan.enterCol = 2;
  plan.leaveRow = 3;
  plan.objective80 = -1.5L;
  plan.artificialSum80 = 2;
  EXPECT_EQ(PlanSummary(plan), "План 12 · этап 1: вводится X2, выводится X7 (строка 3); Z = -1.5, W = 2 (80 бит)");
  // Outside phase one W is left out, although artificialSum80 still holds 2; with row 0 the
  // leaving variable goes too.
  plan.phaseOne = false;
  plan.leaveRow = 0;
  EXPECT_EQ(PlanSummary(plan), "План 12 · этап 2: вводится X2; Z = -1.5 (80 бит)");
  // Without an entering column the whole pivot clause disappears together with its colon.
  plan.enterCol = 0;
  EXPECT_EQ(PlanSummary(plan), "План 12 · этап 2; Z = -1.5 (80 бит)");

  // The second argument is the row and the third the variable leaving it: row 1, X3.
  EXPECT_EQ(PivotSentence(2, 1, 3, "-3/2", "1/2"),
            "Вводится X2 (Δ2 = -3/2), выводится X3 из строки 1; ведущий элемент 1/2.");
  EXPECT_EQ(PivotSentence(4, 0, 0, "-1", ""), "Вводится X4 (Δ4 = -1); ни одна строка не ограничивает её рост.");
  EXPECT_EQ(PivotSentence(0, 0, 0, "", ""), "");
  EXPECT_EQ(TieSentence({}), "");
  // Each inner list holds the rows still tied at one stage, counted from 0, and the tie is settled
  // at the stage after the last list. One list means stage 1, two lists mean stage 2, decided by
  // column 2 of the basis inverse.
  EXPECT_EQ(TieSentence({{1, 3}}),
            "Вырождение: на этапе 0 (по значениям) равны строки 1, 3; решено на этапе 1 "
            "(столбец 1 обращения базиса).");
  EXPECT_EQ(TieSentence({{1, 2, 3}, {2, 3}}),
            "Вырождение: на этапе 0 (по значениям) равны строки 1, 2, 3; на этапе 1 (столбец 1 обращения базиса) "
            "равны строки 2, 3; решено на этапе 2 (столбец 2 обращения базиса).");
}

TEST(TableauMessagesTest, TitlesOfTheTextAndThePage) {
  EXPECT_EQ(TablesTitle("a.dat", true), "Симплекс-таблицы: a.dat (точные дроби)");
  EXPECT_EQ(TablesTitle("a.dat", false), "Симплекс-таблицы: a.dat (десятичные, 80 бит)");
  EXPECT_EQ(PivotsTitle(true), "Свой путь по ходам столбец:строка (точные дроби)");
  // Decimals on the learner's own path are described as made from exact fractions, unlike the
  // 80-bit decimals of the method's tables.
  EXPECT_EQ(OwnPathTitle(4, false), "Свой путь от плана 4 (десятичные из точных дробей)");
  EXPECT_EQ(PhaseOneDone(0.125L), "Этап 1 завершён: W = 0.125; дальше — этап 2 с целевой функцией Z.");
  EXPECT_EQ(TablesSectionNumbers(false, "число 1e999 слишком велико"),
            "Точные дроби недоступны: число 1e999 слишком велико.");
  EXPECT_EQ(OwnPathSectionNote(3), "Ходы, сделанные в окне «Симплекс-таблицы» от плана 3, в точных дробях.");
}

}  // namespace
}  // namespace simplex::messages
