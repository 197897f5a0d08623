// The problem of the window "Задача" without the window: the checks of its
// texts, the store's limits, the store's order of the rows, min and max,
// the files it is saved as, and saving over a file whole or not at all.
#include <gtest/gtest.h>

#include <filesystem>

#include "DraftFiles.h"
#include "FileSizeCap.h"
#include "ProblemDraft.h"
#include "ProblemFiles.h"
#include "TestSupport.h"
#include "ProblemWriter.h"
#include "input/ProblemBuilders.h"
#include "store/Errors.h"

namespace simplex {
namespace {

using models::DraftCell;
using models::ProblemDraft;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// Rows shown as <=, >=, =: the first prepared example with its rows out of
// the data file's order.
ProblemDraft ShuffledExample() {
  ProblemDraft d = ProblemDraft::Blank(0, 0, 3, 2, "0.0001");
  const char* cells[4][3] = {{"1", "2", "4"}, {"1", "1", "1"}, {"1", "-1", "0"}, {"-1", "-2", ""}};
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < (i < 3 ? 3 : 2); ++j) d.SetCell({i, j}, cells[i][j]);
  }
  d.SetKind(1, RowKind::Greater);
  d.SetKind(2, RowKind::Equal);
  d.SetLabel(1, "Спрос");
  return d;
}

const char* const kNotANumber =
    "Не число: нужна запись вида 2, -0.5 или 1.5e-3 (дробная часть через точку, в пределах 80-битных чисел)";

TEST(ProblemDraftTest, NumberFaultsAreThoseOfTheReader) {
  const struct {
    const char* text;
    const char* fault;  // nullptr: a number
  } cases[] = {
      {"1", nullptr},
      {"-2.5e-3", nullptr},
      {".5", nullptr},
      {"5.", nullptr},
      {"1,5", kNotANumber},
      {"e5", kNotANumber},
      {"1e99999", kNotANumber},  // beyond the 80-bit range
      {"", "Пустая ячейка: нужно число"},
      {"1 2", "В ячейке должно быть одно число, без пробелов"},
      {"0.0000000000000000000000000000000000000000000000000000000000000001",
       "Число длиннее 64 знаков: файл данных прочтёт его как два числа"},
  };
  for (const auto& c : cases) {
    const std::optional<std::string> fault = models::NumberFault(c.text);
    EXPECT_EQ(fault.value_or("number"), c.fault ? c.fault : "number") << c.text;
  }
}

TEST(ProblemDraftTest, LabelFaults) {
  EXPECT_FALSE(models::LabelFault("Ресурс № 1, кг"));
  EXPECT_FALSE(models::LabelFault(""));
  EXPECT_EQ(models::LabelFault("a\nb").value_or(""), "Метка не может содержать перевод строки");
  EXPECT_EQ(models::LabelFault("a\x1a").value_or(""),
            "Метка не может содержать знак с кодом 26: на нём файл имён кончается");
  EXPECT_EQ(models::LabelFault("元").value_or(""), "В метке есть знаки, которых нет в кодировке CP1251 файла имён");
}

// The limits and the messages are the store's own.
TEST(ProblemDraftTest, KeepsTheStoresLimits) {
  try {
    ProblemDraft::Blank(100, 0, 30, 2, "0.0001");
    FAIL() << "130 rows taken";
  } catch (const ProblemSizeError& e) {
    EXPECT_STREQ(e.what(),
                 "Задача не помещается в программу: G = 100, E = 0, L = 30, N = 2 дают M = G+E+L = 130 и "
                 "N+2G+E+L = 232; все числа должны быть неотрицательными, M не больше 120, N+2G+E+L не больше 360");
  }
  ProblemDraft rows = ProblemDraft::Blank(0, 0, 120, 1, "0");
  EXPECT_FALSE(rows.RowFits(RowKind::Less));
  EXPECT_THROW(rows.InsertRow(0, RowKind::Less), ProblemSizeError);
  EXPECT_EQ(rows.Rows(), 120);

  // 100 "<=" rows and 260 variables fill the 360 columns; a ">=" row needs
  // one more, so neither a relation changed to ">=" nor a variable fits.
  ProblemDraft columns = ProblemDraft::Blank(0, 0, 100, 260, "0");
  EXPECT_FALSE(columns.VariableFits());
  EXPECT_THROW(columns.InsertVariable(0), ProblemSizeError);
  EXPECT_THROW(columns.SetKind(5, RowKind::Greater), ProblemSizeError);
  EXPECT_EQ(columns.Row(5).kind, RowKind::Less);
  columns.SetKind(5, RowKind::Equal);
  EXPECT_EQ(columns.Row(5).kind, RowKind::Equal);
}

TEST(ProblemDraftTest, AddsAndRemovesRowsAndVariables) {
  ProblemDraft d = ProblemDraft::Blank(1, 0, 1, 2, "0.0001");
  d.SetCell({0, 0}, "7");
  d.SetCell({2, 1}, "9");  // the cost of X2
  d.InsertVariable(1);
  EXPECT_EQ(d.Row(0).coefficients, (std::vector<std::string>{"7", "0", "0"}));
  EXPECT_EQ(d.Costs(), (std::vector<std::string>{"0", "0", "9"}));
  d.InsertRow(1, RowKind::Equal);
  EXPECT_EQ(d.Row(1).label, "R3");
  EXPECT_EQ(d.Row(1).kind, RowKind::Equal);
  d.RemoveVariable(0);
  d.RemoveRow(0);
  EXPECT_EQ(d.Rows(), 2);
  EXPECT_EQ(d.Costs(), (std::vector<std::string>{"0", "9"}));
  EXPECT_EQ(d.Cell({2, 1}), "9");
}

// Saved in the store's order (">=", "=", "<=", each kind as shown), which
// is the first prepared example, and saying which rows moved.
TEST(ProblemDraftTest, SavesRowsInTheStoresOrder) {
  const ProblemDraft d = ShuffledExample();
  EXPECT_EQ(d.StoreOrder(), (std::vector<int>{1, 2, 0}));
  const Problem p = d.ForDataFile();
  EXPECT_EQ(models::DataFileText(p), ReadFile(std::string(SIMPLEX_EXAMPLES_DIR) + "/example1.dat"));
  EXPECT_EQ(models::NamesLines(p), (std::vector<std::string>{"Спрос", "R3", "R1"}));
  EXPECT_EQ(d.SaveNotices(true),
            (std::vector<std::string>{"Строки записаны в порядке файла данных: сначала >=, затем =, затем <=. "
                                      "Переставлены: строка 2 «Спрос» (>=) стала 1-й; строка 3 «R3» (=) стала 2-й; "
                                      "строка 1 «R1» (<=) стала 3-й."}));
  // Rows already in order move nowhere and say nothing.
  EXPECT_TRUE(ProblemDraft::FromProblem(p).SaveNotices(true).empty());
}

// A data file has no maximum: the minimum of -c, the sign changed exactly
// in the text. An LP file keeps the maximum.
TEST(ProblemDraftTest, MaximumAsDataFileAndAsLpFile) {
  ProblemDraft d = ProblemDraft::Blank(0, 0, 1, 4, "1e-9");
  const char* costs[] = {"3", "-0.5", "-0", "+.25"};
  for (int j = 0; j < 4; ++j) d.SetCell({1, j}, costs[j]);
  d.SetCell({0, 0}, "1");
  d.SetCell({0, 4}, "10");
  d.SetMaximise(true);
  EXPECT_EQ(models::DataFileText(d.ForDataFile()), "0 0 1 4 1e-9\r\n1 0 0 0\r\n-3 0.5 0 -.25\r\n10\r\n");
  ASSERT_EQ(d.SaveNotices(true).size(), 1u);
  EXPECT_EQ(d.SaveNotices(true)[0],
            "В этом формате нет максимума: записан минимум функции с коэффициентами -c. "
            "Максимум исходной функции равен напечатанному минимуму с обратным знаком.");
  EXPECT_TRUE(d.SaveNotices(false).empty());
  EXPECT_EQ(models::LpFileText(d.ForLpFile()),
            "\\ Simplex precision: 1e-9\n"
            "Maximize\n"
            " Z: 3 X1 - 0.5 X2 + 0 X3 + .25 X4\n"
            "Subject To\n"
            " R1: X1 <= 10\n"
            "End\n");
  EXPECT_THROW(models::DataFileText(d.ForLpFile()), SimplexError);
}

TEST(ProblemDraftTest, FaultsNameTheirPlaces) {
  ProblemDraft d = ProblemDraft::Blank(0, 1, 0, 2, "-1");
  d.SetCell({0, 1}, "1,5");
  d.SetCell({1, 0}, "");
  d.SetLabel(0, "Баланс");
  const std::vector<models::DraftFault> faults = d.Faults();
  ASSERT_EQ(faults.size(), 3u);
  EXPECT_EQ(faults[0].place, "точность");
  EXPECT_EQ(faults[0].message, "Точность должна быть неотрицательной: -1");
  EXPECT_EQ(faults[1].place, "строка 1 «Баланс», X2");
  EXPECT_EQ(faults[1].message, kNotANumber);
  EXPECT_EQ(faults[1].cell, (DraftCell{0, 1}));
  EXPECT_EQ(faults[2].place, "целевая функция, X1");

  TempDir dir;
  try {
    models::SaveDraft(d, dir.File("t.dat"));
    FAIL() << "saved with faults";
  } catch (const SimplexError& e) {
    EXPECT_STREQ(e.what(), "Нельзя сохранить: точность: Точность должна быть неотрицательной: -1");
  }
  EXPECT_FALSE(std::filesystem::exists(dir.File("t.dat")));
}

// Every cell the save would write is checked, the right-hand side of each
// row too: a fault names its row (number and label) and its column, and
// the save is refused naming the first one.
TEST(ProblemDraftTest, EveryEmptyOrWrongCellIsNamedBeforeSaving) {
  const struct {
    const char* name;
    DraftCell cell;  // of a 2 x 2 draft: rows 0, 1, the objective 2; column 2 the b
    const char* text;
    const char* place;
    const char* message;
  } cases[] = {
      {"empty b of row 2", {1, 2}, "", "строка 2 «R2», b", "Пустая ячейка: нужно число"},
      {"empty b of row 1", {0, 2}, "", "строка 1 «R1», b", "Пустая ячейка: нужно число"},
      {"b not a number", {1, 2}, "4,5", "строка 2 «R2», b", kNotANumber},
      {"coefficient not a number", {0, 1}, "x", "строка 1 «R1», X2", kNotANumber},
      {"empty cost", {2, 0}, "", "целевая функция, X1", "Пустая ячейка: нужно число"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProblemDraft d = ProblemDraft::Blank(0, 0, 2, 2, "0.0001");
    d.SetCell(c.cell, c.text);
    const std::vector<models::DraftFault> faults = d.Faults();
    EXPECT_EQ(faults.size(), 1u);
    if (faults.size() != 1u) continue;
    EXPECT_EQ(faults[0].cell, c.cell);
    EXPECT_EQ(faults[0].labelRow, -1);
    EXPECT_EQ(faults[0].place, c.place);
    EXPECT_EQ(faults[0].message, c.message);
    TempDir dir;
    try {
      models::SaveDraft(d, dir.File("t.dat"));
      ADD_FAILURE() << "saved with a fault";
    } catch (const SimplexError& e) {
      EXPECT_EQ(std::string(e.what()), std::string("Нельзя сохранить: ") + c.place + ": " + c.message);
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("t.dat")));
  }
}

TEST(ProblemDraftTest, SavesDataAndNamesFilesOrAnLpFile) {
  TempDir dir;
  const ProblemDraft d = ShuffledExample();
  EXPECT_EQ(models::SaveDraft(d, dir.File("t.dat")).size(), 1u);
  EXPECT_EQ(ReadFile(dir.File("t.dat")), ReadFile(std::string(SIMPLEX_EXAMPLES_DIR) + "/example1.dat"));
  EXPECT_EQ(ReadFile(dir.File("t.res")), testing::Cp1251Lines({"Спрос", "R3", "R1"}));
  models::SaveDraft(d, dir.File("t.lp"));
  EXPECT_EQ(ReadFile(dir.File("t.lp")), models::LpFileText(d.ForLpFile()));
  // A data file named like its own names file would lose its numbers.
  EXPECT_THROW(models::SaveDraft(d, dir.File("t.res")), SimplexError);
  EXPECT_EQ(ReadFile(dir.File("t.res")), testing::Cp1251Lines({"Спрос", "R3", "R1"}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 3);
}

// A save over a data file and its names file whose write fails half-way
// (the file-size limit of the process) leaves both old files as they were
// and no temporary file behind; labels all empty still replace the old
// names file.
TEST(ProblemDraftTest, SavesOverFilesWholeOrNotAtAll) {
  TempDir dir;
  WriteFile(dir.File("t.dat"), "old data");
  WriteFile(dir.File("t.res"), "old names");
  ProblemDraft d = ProblemDraft::Blank(0, 0, 1, 1, "0.0001");
  d.SetLabel(0, std::string(4096, 'x'));
  {
    // The data file fits, the names file does not.
    const testing::LowerFileSizeLimit limit(1024);
    EXPECT_THROW(models::SaveDraft(d, dir.File("t.dat")), models::FileWriteError);
  }
  EXPECT_EQ(ReadFile(dir.File("t.dat")), "old data");
  EXPECT_EQ(ReadFile(dir.File("t.res")), "old names");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2);

  d.SetLabel(0, "");
  models::SaveDraft(d, dir.File("t.dat"));
  EXPECT_EQ(ReadFile(dir.File("t.dat")), "0 0 1 1 0.0001\r\n0\r\n0\r\n0\r\n");
  EXPECT_EQ(ReadFile(dir.File("t.res")), "\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2);
}

// The loaded problem comes back with its numbers as the file wrote them, a
// number missing at the end as 0, rows without a label as R<i>.
TEST(ProblemDraftTest, LoadedProblemKeepsTheTextsAsWritten) {
  TempDir dir;
  testing::LoadText(dir, "1 0 1 2 1E-4\n1.50 -0\n+2 3\n4 5\n6");
  const ProblemDraft d =
      ProblemDraft::FromProblem(ProblemFromStore("task.dat", {"Первая"}, NumberForms::ValuesAndTexts));
  EXPECT_EQ(d.Precision(), "0.0001");
  ASSERT_EQ(d.Rows(), 2);
  EXPECT_EQ(d.Row(0).label, "Первая");
  EXPECT_EQ(d.Row(0).kind, RowKind::Greater);
  EXPECT_EQ(d.Row(0).coefficients, (std::vector<std::string>{"1.50", "-0"}));
  EXPECT_EQ(d.Row(0).rhs, "6");
  EXPECT_EQ(d.Row(1).label, "R2");
  EXPECT_EQ(d.Row(1).kind, RowKind::Less);
  // Without the "+", which the LP format would not take after its own sign.
  EXPECT_EQ(d.Row(1).coefficients, (std::vector<std::string>{"2", "3"}));
  EXPECT_EQ(d.Row(1).rhs, "0");
  EXPECT_EQ(d.Costs(), (std::vector<std::string>{"4", "5"}));
  EXPECT_EQ(d.ObjectiveLabel(), "");
  EXPECT_TRUE(d.Faults().empty());
}

}  // namespace
}  // namespace simplex
