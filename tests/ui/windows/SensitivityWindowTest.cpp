// The menu "Анализ" -> "Чувствительность" and its window: when the item may
// be used, the two tables of the first example as a user sees them, their
// sorting, and the copy of a selection as tab-separated text.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include "windows/SensitivityWindow.h"
#include "UiTestSupport.h"
#include "windows/Unit1.h"

using namespace simplex::ui;
using namespace simplex::ui::testing;

namespace {

using Rows = QList<QStringList>;

// example1.dat (x1 + x2 >= 1, x1 - x2 = 0, x1 + 2 x2 <= 4, minimise
// -x1 - 2 x2) labelled by example1.res. At the optimum x1 = x2 = 4/3 and
// the surplus of row 1 is basic. Worked out by hand: along x1 = x2 the
// objective is (c1 - 2) x1, so X1 stays optimal up to c1 = 2 and X2 up to
// c2 = 1, where the slack of the resource row enters; b of the equality may
// go from -2 (x1 = 0) to 4 (x2 = 0); the resource b may fall to 1.5, where
// row 1 becomes tight.
const QStringList kVariableHeaders = {"Переменная", "Значение", "Базисная", "Приведённая стоимость", "Стоимость c",
                                      "c от", "Предел", "c до", "Предел"};
const Rows kVariables = {
    {"X1", "1.33333", "да", "0", "-1", "-inf", "-", "2", "Ограничение ресурса"},
    {"X2", "1.33333", "да", "0", "-2", "-inf", "-", "1", "Ограничение ресурса"},
};
const QStringList kConstraintHeaders = {"Ограничение", "Вид",  "Правая часть b", "Левая часть", "Двойственная оценка",
                                        "В базисе",    "b от", "Предел",         "b до",        "Предел"};
const Rows kConstraints = {
    {"Сумма не меньше единицы", ">=", "1", "2.66667", "0", "избыточная", "-inf", "-", "2.66667",
     "Сумма не меньше единицы"},
    {"Равенство переменных", "=", "0", "0", "0", "-", "-2", "X1", "4", "X2"},
    {"Ограничение ресурса", "<=", "4", "4", "-1", "-", "1.5", "Сумма не меньше единицы", "+inf", "-"},
};

QStringList Headers(const QTableView& table) {
  QStringList headers;
  for (int c = 0; c < table.model()->columnCount(); ++c) {
    headers << table.model()->headerData(c, Qt::Horizontal).toString();
  }
  return headers;
}

Rows Cells(const QTableView& table) {
  Rows rows;
  const QAbstractItemModel& model = *table.model();
  for (int r = 0; r < model.rowCount(); ++r) {
    QStringList row;
    for (int c = 0; c < model.columnCount(); ++c) row << model.index(r, c).data().toString();
    rows << row;
  }
  return rows;
}

QStringList Column(const QTableView& table, int column) {
  QStringList cells;
  for (int r = 0; r < table.model()->rowCount(); ++r) cells << table.model()->index(r, column).data().toString();
  return cells;
}

}  // namespace

class SensitivityWindowTest : public FormsTest {
  Q_OBJECT

 public:
  SensitivityWindowTest()
      : FormsTest({QStringLiteral("example1.dat"), QStringLiteral("example1.res"), QStringLiteral("example2.dat"),
                   QStringLiteral("infeasible.dat"), QStringLiteral("unbounded.dat"), QStringLiteral("Tavik.txt")}) {}

 private slots:
  void theMenuFollowsTheHelpAndIsOnOnlyAfterAnOptimum() {
    const QList<QAction*> menu = Form1->MainMenu1->actions();
    QCOMPARE(Shown(menu.last()->text()), QStringLiteral("Анализ"));
    QCOMPARE(menu[menu.size() - 2], Form1->N2);
    QCOMPARE(Form1->AnalysisMenu->actions().first(), Form1->SensitivityItem);
    QCOMPARE(Shown(Form1->SensitivityItem->text()), QStringLiteral("Чувствительность"));
    QVERIFY(!Form1->SensitivityItem->isEnabled());

    Open(*platform_, QStringLiteral("example1.dat"));
    QVERIFY(!Form1->SensitivityItem->isEnabled());
    Solve();
    QVERIFY(Form1->SensitivityItem->isEnabled());
    // Every new load turns it off, whether or not the problem is then solved.
    Open(*platform_, QStringLiteral("example1.dat"));
    QVERIFY(!Form1->SensitivityItem->isEnabled());

    for (const QString& file : {QStringLiteral("infeasible.dat"), QStringLiteral("unbounded.dat")}) {
      Open(*platform_, file);
      Solve();
      QVERIFY2(!Form1->SensitivityItem->isEnabled(), qPrintable(file));
    }
    // A disabled item opens nothing.
    const qsizetype shown = platform_->shown.size();
    Form1->SensitivityItem->trigger();
    QCOMPARE(platform_->shown.size(), shown);
  }

  void theWindowShowsBothTablesReadOnly() {
    Open(*platform_, QStringLiteral("example1.dat"));
    Solve();
    bool seen = false;
    platform_->whileShown = [&](QDialog& window) {
      auto* sensitivity = qobject_cast<TSensitivity*>(&window);
      QVERIFY(sensitivity != nullptr);
      seen = true;
      QCOMPARE(window.windowTitle(), QStringLiteral("Анализ чувствительности"));
      QCOMPARE(Headers(*sensitivity->VariablesTable), kVariableHeaders);
      QCOMPARE(Cells(*sensitivity->VariablesTable), kVariables);
      QCOMPARE(Headers(*sensitivity->ConstraintsTable), kConstraintHeaders);
      QCOMPARE(Cells(*sensitivity->ConstraintsTable), kConstraints);
      for (QTableView* table : {sensitivity->VariablesTable, sensitivity->ConstraintsTable}) {
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
        const QAbstractItemModel& model = *table->model();
        for (int r = 0; r < model.rowCount(); ++r) {
          for (int c = 0; c < model.columnCount(); ++c) {
            QVERIFY(!(model.flags(model.index(r, c)) & Qt::ItemIsEditable));
          }
        }
      }
    };
    Form1->SensitivityItem->trigger();
    QVERIFY(seen);
    QCOMPARE(platform_->shown.last().window, QStringLiteral("Sensitivity"));
    QCOMPARE(platform_->errors, QStringList());
  }

  void withoutANamesFileTheRowsAreNumbered() {
    Open(*platform_, QStringLiteral("example2.dat"));
    platform_->messages.clear();  // no names file
    Solve();
    QStringList names;
    platform_->whileShown = [&](QDialog& window) {
      names = Column(*static_cast<TSensitivity&>(window).ConstraintsTable, 0);
    };
    Form1->SensitivityItem->trigger();
    QStringList expected;
    for (int i = 1; i <= names.size(); ++i) expected << QString::number(i);
    QVERIFY(!names.isEmpty());
    QCOMPARE(names, expected);
  }

  // Without a names file a constraint that limits a range is named
  // "Ограничение N" in the "Предел" columns, where a bare number would read
  // as a value; the first column keeps the row's number. example2.dat
  // (x1 + 2 x2 <= 4, 3 x1 + x2 <= 6, minimise -x1 - x2): the optimum
  // x1 = 1.6, x2 = 1.2 has B^-1 = [[-0.2, 0.4], [0.6, -0.2]] and the slacks'
  // reduced costs 0.4 and 0.2. c1 may go from -3 (the slack of row 1
  // enters) to -0.5 (that of row 2); c2 from -2 (row 2) to -1/3 (row 1);
  // b1 from 2 (x2 leaves) to 12 (x1 leaves), b2 from 2 (x1) to 12 (x2).
  void withoutANamesFileTheLimitingRowsAreNamedInWords() {
    Open(*platform_, QStringLiteral("example2.dat"));
    Solve();
    Form1->SensitivityItem->trigger();
    auto* window = qobject_cast<TSensitivity*>(Form1->AnalysisWindow(TForm1::kSensitivityWindow));
    QVERIFY(window);
    QCOMPARE(Column(*window->VariablesTable, 5), (QStringList{"-3", "-2"}));
    QCOMPARE(Column(*window->VariablesTable, 6), (QStringList{"Ограничение 1", "Ограничение 2"}));
    QCOMPARE(Column(*window->VariablesTable, 7), (QStringList{"-0.5", "-0.333333"}));
    QCOMPARE(Column(*window->VariablesTable, 8), (QStringList{"Ограничение 2", "Ограничение 1"}));
    QCOMPARE(Column(*window->ConstraintsTable, 0), (QStringList{"1", "2"}));
    QCOMPARE(Column(*window->ConstraintsTable, 6), (QStringList{"2", "2"}));
    QCOMPARE(Column(*window->ConstraintsTable, 7), (QStringList{"X2", "X1"}));
    QCOMPARE(Column(*window->ConstraintsTable, 8), (QStringList{"12", "12"}));
    QCOMPARE(Column(*window->ConstraintsTable, 9), (QStringList{"X1", "X2"}));
  }

  // A long label does not push the numbers off the window: the columns of
  // names are capped, as the main grid's label column is, and each name is
  // whole in its tooltip.
  void longLabelsAreCappedWithTheirTextInTheTooltip() {
    const QString label = QStringLiteral("Очень длинное название ограничения ").repeated(6);
    QFile::copy(QStringLiteral("example1.dat"), QStringLiteral("long.dat"));
    folder_->Write(QStringLiteral("long.res"),
                   Cp1251Lines({label, QStringLiteral("Равенство переменных"), QStringLiteral("Ограничение ресурса")}));
    Open(*platform_, QStringLiteral("long.dat"));
    Solve();
    Form1->SensitivityItem->trigger();
    auto* window = qobject_cast<TSensitivity*>(Form1->AnalysisWindow(TForm1::kSensitivityWindow));
    QVERIFY(window);
    QTableView& constraints = *window->ConstraintsTable;
    QCOMPARE(constraints.model()->index(0, 0).data().toString(), label);
    QCOMPARE(constraints.model()->index(0, 0).data(Qt::ToolTipRole).toString(), label);
    // Row 1 limits the lower end of b3 and the upper end of b1.
    QCOMPARE(constraints.model()->index(2, 7).data(Qt::ToolTipRole).toString(), label);
    // Every column in view in the window's width of 1000 pixels (less its
    // margins and the scroll bar).
    int total = 0;
    for (int c = 0; c < constraints.model()->columnCount(); ++c) total += constraints.columnWidth(c);
    QVERIFY2(total <= 960, qPrintable(QString::number(total)));
    QVERIFY(constraints.columnWidth(0) >= 100);
  }

  // Numbers sort by value, an infinite end beyond every number; texts in
  // their natural order; the rows stay in the problem's order until then.
  void sortsByAnyColumn_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("names");
    const QString sum = QStringLiteral("Сумма не меньше единицы"), equality = QStringLiteral("Равенство переменных"),
                  resource = QStringLiteral("Ограничение ресурса");
    QTest::newRow("b from, ascending") << 6 << int(Qt::AscendingOrder) << QStringList{sum, equality, resource};
    QTest::newRow("b from, descending") << 6 << int(Qt::DescendingOrder) << QStringList{resource, equality, sum};
    QTest::newRow("b to, ascending") << 8 << int(Qt::AscendingOrder) << QStringList{sum, equality, resource};
    QTest::newRow("dual, ascending") << 4 << int(Qt::AscendingOrder) << QStringList{resource, sum, equality};
    QTest::newRow("name, ascending") << 0 << int(Qt::AscendingOrder) << QStringList{resource, equality, sum};
    QTest::newRow("activity, ascending") << 3 << int(Qt::AscendingOrder) << QStringList{equality, sum, resource};
  }
  void sortsByAnyColumn() {
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QStringList, names);
    Open(*platform_, QStringLiteral("example1.dat"));
    Solve();
    platform_->whileShown = [&](QDialog& window) {
      QTableView& table = *static_cast<TSensitivity&>(window).ConstraintsTable;
      QVERIFY(table.isSortingEnabled());
      QCOMPARE(Column(table, 0), (QStringList{"Сумма не меньше единицы", "Равенство переменных", "Ограничение ресурса"}));
      table.sortByColumn(column, Qt::SortOrder(order));
      QCOMPARE(Column(table, 0), names);
    };
    Form1->SensitivityItem->trigger();
  }

  void aHeaderClickSortsAndTheCopyFollowsTheOrderShown() {
    Open(*platform_, QStringLiteral("example1.dat"));
    Solve();
    platform_->whileShown = [&](QDialog& window) {
      QTableView& table = *static_cast<TSensitivity&>(window).VariablesTable;
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      // The cost column, clicked once: ascending, so X2 (-2) comes first.
      QHeaderView& header = *table.horizontalHeader();
      QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                        QPoint(header.sectionViewportPosition(4) + header.sectionSize(4) / 2, header.height() / 2));
      QCOMPARE(Column(table, 0), (QStringList{"X2", "X1"}));

      // Two rows of the first three columns, and one cell of another row.
      const QAbstractItemModel& model = *table.model();
      table.selectionModel()->select(QItemSelection(model.index(0, 0), model.index(1, 2)),
                                     QItemSelectionModel::Select);
      table.setFocus();
      QApplication::clipboard()->clear();
      QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
      QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("X2\t1.33333\tда\nX1\t1.33333\tда\n"));

      table.selectionModel()->clearSelection();
      table.selectionModel()->select(model.index(0, 4), QItemSelectionModel::Select);
      table.selectionModel()->select(model.index(1, 7), QItemSelectionModel::Select);
      QCOMPARE(TSensitivity::SelectionText(table), QStringLiteral("-2\t\t\t\n\t\t\t2\n"));
      window.hide();
    };
    Form1->SensitivityItem->trigger();
    QCOMPARE(platform_->errors, QStringList());
  }
};

QTEST_MAIN(SensitivityWindowTest)
#include "SensitivityWindowTest.moc"
