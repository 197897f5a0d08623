// The menu item "Анализ" -> "Симплекс-таблицы" and its window: the full
// table of a plan in fractions and in decimals, a learner's click that is
// refused with its reason, an allowed one made with "Выполнить", the way
// back to the method's path, the learner's path in the picture, a large
// table computed in the background, the latest choice winning, and a
// learner's large table computed there too, with their commands held until
// it comes and nothing of it left once its window has gone, and a large
// table stopped unfinished when its window closes.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

#include "exact/ExactControl.h"
#include "tableau/TableauPath.h"
#include "widgets/ColumnFit.h"
#include "windows/PictureWindow.h"
#include "windows/TableauWindow.h"
#include "UiTestSupport.h"
#include "windows/Unit1.h"

using namespace simplex::ui;
using namespace simplex::ui::testing;

class TableauWindowTest : public FormsTest {
  Q_OBJECT

 public:
  TableauWindowTest()
      : FormsTest({QStringLiteral("example1.dat"), QStringLiteral("example1.res"), QStringLiteral("Tavik.txt")}) {}

 private slots:
  void theItemIsOnAfterASolveAndOffAfterALoad() {
    QCOMPARE(Shown(Form1->TableauItem->text()), QStringLiteral("Симплекс-таблицы"));
    QVERIFY(!Form1->TableauItem->isEnabled());
    platform_->openAnswers << QStringLiteral("example1.dat");
    Form1->N4->trigger();
    QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton);
    QVERIFY(Form1->TableauItem->isEnabled());
    platform_->openAnswers << QStringLiteral("example1.dat");
    Form1->N4->trigger();
    QVERIFY(!Form1->TableauItem->isEnabled());
  }

  void theLearnerPivotsOnTheirOwnAndComesBack() {
    platform_->openAnswers << QStringLiteral("example1.dat");
    Form1->N4->trigger();
    QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton);
    bool seen = false;
    platform_->whileShown = [&](QDialog& dialog) {
      auto* w = qobject_cast<TTableau*>(&dialog);
      if (!w) return;
      seen = true;
      // Plans 0, 1, 2, the line on the missing number 3, plan 4.
      QCOMPARE(w->PlanList->count(), 5);
      QVERIFY(w->PlanList->item(3)->text().startsWith(QStringLiteral("Плана 3 нет: ")));
      QVERIFY(w->PlanList->item(4)->text().startsWith(QStringLiteral("План 4 (этап 2)")));
      w->PlanList->setCurrentRow(2);  // phase 2: X3 enters against row 3
      QTableView& t = *w->Table;
      QCOMPARE(RowCount(t), 4);     // three basis rows and Z
      QCOMPARE(ColumnCount(t), 10); // basis, c_B, X1..X6, b, ratio
      QCOMPARE(CellText(t, 2, 4), QStringLiteral("[3/2]"));
      QCOMPARE(CellText(t, 3, 8), QStringLiteral("Z = -3/2"));
      QCOMPARE(CellText(t, 2, 9), QStringLiteral("5/3 ←"));
      w->DecimalsButton->setChecked(true);
      QCOMPARE(CellText(t, 2, 4), QStringLiteral("[1.50]"));
      QCOMPARE(CellText(t, 3, 8), QStringLiteral("Z = -1.50"));
      w->FractionsButton->setChecked(true);

      // X4 (Delta 0) in row 3 breaks the rule of a negative estimate.
      QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, t.visualRect(t.model()->index(2, 5)).center());
      QCOMPARE(w->PivotAdvice->text(), QStringLiteral("X4 уже в базисе (строка 3): её оценка равна 0, и ввод ничего бы не изменил."));
      QVERIFY(!w->MakePivotButton->isEnabled());
      w->ChoosePivot(3, 3);
      QVERIFY(w->PivotAdvice->text().startsWith(QStringLiteral("Можно: X3 входит в базис вместо X4 (строка 3), θ = 5/3; Z изменится с -3/2 до -4.")));
      QVERIFY(w->MakePivotButton->isEnabled());
      QTest::mouseClick(w->MakePivotButton, Qt::LeftButton);
      QCOMPARE(w->PlanList->count(), 6);
      QCOMPARE(w->PlanList->currentItem()->text(), QStringLiteral("Свой ход 1: X3 в строке 3"));
      QVERIFY(w->Heading->text().startsWith(QStringLiteral("Свой путь, ход 1 · этап 2 · базис X2 X1 X3")));
      QCOMPARE(w->Sentences->text(), QStringLiteral("Оптимум: все оценки Δj ≥ 0, Z = -4."));
      QCOMPARE(CellText(t, 0, 8), QStringLiteral("4/3"));
      QVERIFY(w->BackButton->isEnabled());
      QVERIFY(w->TableText().contains(QStringLiteral("X3       0 │")));

      QTest::mouseClick(w->BackButton, Qt::LeftButton);
      QCOMPARE(w->PlanList->count(), 5);
      QCOMPARE(w->PlanList->currentRow(), 2);
      QCOMPARE(CellText(t, 2, 4), QStringLiteral("[3/2]"));
      QTest::mouseClick(w->CopyButton, Qt::LeftButton);
      QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("План 2 · этап 2 · базис X2 X1 X4\n")));
    };
    Form1->TableauItem->trigger();
    QVERIFY(seen);
  }

  // Plan 2 of example1 (basis X2 X1 X4, X3 enters in row 3): the entering
  // column green, the leaving row orange, the pivot dark orange in white,
  // the objective row grey, the numbers set right and the labels not; a
  // cell the learner chose as an allowed pivot turns blue, one refused
  // stays as it was.
  void theMarksOfATable() {
    Open(*platform_, QStringLiteral("example1.dat"));
    Solve();
    Form1->TableauItem->trigger();
    auto* w = qobject_cast<TTableau*>(Form1->AnalysisWindow(TForm1::kTableauWindow));
    QVERIFY(w);
    w->PlanList->setCurrentRow(2);
    const QAbstractItemModel& m = *w->Table->model();
    const QColor enter(0xd7, 0xec, 0xd2), leave(0xfd, 0xe3, 0xcf), pivot(0xe2, 0x5b, 0x26),
        objective(0xf2, 0xf2, 0xf2), chosen(0xbf, 0xd9, 0xf2);
    auto background = [&](int r, int c) {
      const QVariant brush = m.index(r, c).data(Qt::BackgroundRole);
      return brush.isValid() ? brush.value<QBrush>().color() : QColor();
    };
    // Row by row: basis, c_B, X1..X6, b, θ.
    const QList<QList<QColor>> expected{
        {{}, {}, {}, {}, enter, {}, {}, {}, {}, {}},
        {{}, {}, {}, {}, enter, {}, {}, {}, {}, {}},
        {leave, leave, leave, leave, pivot, leave, leave, leave, leave, leave},
        {objective, objective, objective, objective, enter, objective, objective, objective, objective, objective}};
    for (int r = 0; r < 4; ++r) {
      for (int c = 0; c < 10; ++c) QCOMPARE(background(r, c), expected[r][c]);
    }
    QCOMPARE(m.index(2, 4).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::white));
    QVERIFY(!m.index(2, 5).data(Qt::ForegroundRole).isValid());
    const QVariant right = QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    for (int c = 0; c < 10; ++c) {
      QCOMPARE(m.index(0, c).data(Qt::TextAlignmentRole), c >= 2 ? right : QVariant());
    }
    w->ChoosePivot(4, 3);  // X4 is basic: refused
    QCOMPARE(background(2, 5), leave);
    w->ChoosePivot(3, 3);  // allowed
    QCOMPARE(background(2, 4), chosen);
    QCOMPARE(m.index(2, 4).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::white));
  }

  void theLearnersPathGoesIntoThePicture() {
    Open(*platform_, QStringLiteral("example1.dat"));
    Solve();
    QByteArray svg;
    platform_->whileShown = [&](QDialog& dialog) {
      if (auto* picture = qobject_cast<TPicture*>(&dialog)) {
        svg = picture->Svg();
        return;
      }
      auto* w = qobject_cast<TTableau*>(&dialog);
      if (!w) return;
      QVERIFY(!w->PictureButton->isHidden());
      QVERIFY(!w->PictureButton->isEnabled());
      w->PlanList->setCurrentRow(2);
      w->ChoosePivot(3, 3);
      QTest::mouseClick(w->MakePivotButton, Qt::LeftButton);
      QVERIFY(w->PictureButton->isEnabled());
      const std::vector<simplex::PathPoint> own = w->OwnPath();
      QCOMPARE(own.size(), size_t{2});
      QCOMPARE(static_cast<double>(own[0].x1), 0.5);
      QCOMPARE(static_cast<double>(own[1].x2), 4.0 / 3);
      QTest::mouseClick(w->PictureButton, Qt::LeftButton);
    };
    Form1->TableauItem->trigger();
    QVERIFY(svg.contains("<polyline class=\"pp-own\""));
    QVERIFY(svg.contains("Ход 1: X1 = 1.33333, X2 = 1.33333"));
  }

  // Plan 2 of example1 (basis X2 X1 X4): the column kinds in the headers'
  // tooltips and the legend; a cell reached with the arrow keys is checked
  // and Enter makes the pivot; the learner's table has a θ column for the
  // column they choose; the whole path is copied and saved; the picture of
  // the path follows the path.
  void theLearnersPathFromTheKeyboard() {
    Open(*platform_, QStringLiteral("example1.dat"));
    Solve();
    Form1->TableauItem->trigger();
    auto* w = qobject_cast<TTableau*>(Form1->AnalysisWindow(TForm1::kTableauWindow));
    QVERIFY(w);
    QCOMPARE(w->Legend->text(), QStringLiteral("Столбцы: X1–X2 — переменные задачи; X3 — избыточная строки 1; "
                                               "X4 — дополнительная строки 3; X5–X6 — искусственные строк 1–2. "
                                               "Подсказка у заголовка столбца."));
    w->PlanList->setCurrentRow(2);
    QTableView& t = *w->Table;
    QStringList tips;
    for (int c = 0; c < ColumnCount(t); ++c) tips << t.model()->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString();
    QCOMPARE(tips, QStringList({QStringLiteral("Базисная переменная строки"),
                                QStringLiteral("Стоимость базисной переменной в целевой функции"),
                                QStringLiteral("X1: переменная задачи"), QStringLiteral("X2: переменная задачи"),
                                QStringLiteral("X3: избыточная переменная строки 1 (>=); вводится в базис"),
                                QStringLiteral("X4: дополнительная переменная строки 3 (<=)"),
                                QStringLiteral("X5: искусственная переменная строки 1"),
                                QStringLiteral("X6: искусственная переменная строки 2"),
                                QStringLiteral("Значения базисных переменных B⁻¹b; в строках оценок — Z и W"),
                                QStringLiteral("Отношение b/a для положительных элементов вводимого столбца; ← — выводимая строка")}));
    QCOMPARE(w->ThetaColumn(), -1);  // the method's table has its own

    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Whichever button is the window's default, Enter on a cell makes the
    // pivot the cell was checked for.
    w->CloseButton->setDefault(true);
    t.setFocus();
    t.setCurrentIndex(t.model()->index(2, 2));  // X1 in row 3: basic, nothing to check yet
    QTest::keyClick(&t, Qt::Key_Right);
    QCOMPARE(w->PivotAdvice->text(), QStringLiteral("X2 уже в базисе (строка 1): её оценка равна 0, и ввод ничего бы не изменил."));
    QVERIFY(!w->MakePivotButton->isEnabled());
    QTest::keyClick(&t, Qt::Key_Right);
    QCOMPARE(w->PivotAdvice->text(),
             QStringLiteral("Можно: X3 входит в базис вместо X4 (строка 3), θ = 5/3; Z изменится с -3/2 до -4."));
    QVERIFY(w->MakePivotButton->isEnabled());
    QTest::keyClick(&t, Qt::Key_Return);
    QCOMPARE(w->PlanList->currentItem()->text(), QStringLiteral("Свой ход 1: X3 в строке 3"));
    QCOMPARE(w->Heading->text(), QStringLiteral("Свой путь, ход 1 · этап 2 · базис X2 X1 X3"));

    // The optimum (rows X2 = 4/3, X1 = 4/3, X3 = 5/3): θ of X4, whose
    // column is 1/3, 1/3, 2/3, is 4, 4 and 5/2; row 3 chosen.
    QCOMPARE(w->ThetaColumn(), 9);
    QCOMPARE(ColumnCount(t), 10);
    QCOMPARE(HeaderText(t, 9), QStringLiteral("θ = b/a"));
    auto theta = [&] {
      QStringList texts{HeaderText(t, 9)};
      for (int r = 0; r < 3; ++r) texts << CellText(t, r, 9);
      return texts;
    };
    QCOMPARE(theta(), QStringList({QStringLiteral("θ = b/a"), QString(), QString(), QString()}));
    t.setCurrentIndex(t.model()->index(2, 5));
    QCOMPARE(theta(), QStringList({QStringLiteral("θ = b/a (X4)"), QStringLiteral("4"), QStringLiteral("4"),
                                   QStringLiteral("5/2 ←")}));
    // X5's column, 0, 0, -1, has no positive entry.
    QTest::keyClick(&t, Qt::Key_Right);
    QCOMPARE(theta(), QStringList({QStringLiteral("θ = b/a (X5)"), QString(), QString(), QStringLiteral("←")}));
    w->DecimalsButton->setChecked(true);
    QCOMPARE(w->ThetaColumn(), 9);
    w->ChoosePivot(4, 1);
    QCOMPARE(theta(), QStringList({QStringLiteral("θ = b/a (X4)"), QStringLiteral("4.00 ←"), QStringLiteral("4.00"),
                                   QStringLiteral("2.50")}));
    w->FractionsButton->setChecked(true);

    // The whole path, from the method's plan 2.
    QTest::mouseClick(w->CopyButton, Qt::LeftButton);
    // Plan 2 by hand: B = (X2, X1, X4) gives x = (1/2, 1/2, 5/2), the
    // column of X3 (-1/2, -1/2, 3/2), Δ3 = -3/2, θ = (5/2)/(3/2) = 5/3;
    // the pivot divides row 3 by 3/2 and adds half of it to rows 1 and 2.
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("Свой путь от плана 2 (точные дроби)\n"
                            "\n"
                            "План 2 · этап 2 · базис X2 X1 X4\n"
                            "Базис  c_B │  X1  X2    X3↓  X4    X5    X6 │         b │  θ = b/a\n"
                            "X2      -2 │   0   1   -1/2   0   1/2  -1/2 │       1/2 │\n"
                            "X1      -1 │   1   0   -1/2   0   1/2   1/2 │       1/2 │\n"
                            "X4       0 │   0   0  [3/2]   1  -3/2   1/2 │       5/2 │    5/3 ←\n"
                            "Z: Δ       │   0   0   -3/2   0   3/2  -1/2 │  Z = -3/2 │\n"
                            "Ход 1 (X3, строка 3): Можно: X3 входит в базис вместо X4 (строка 3), θ = 5/3; Z изменится "
                            "с -3/2 до -4.\n"
                            "\n"
                            "Свой путь, ход 1 · этап 2 · базис X2 X1 X3\n"
                            "Базис  c_B │  X1  X2  X3   X4  X5    X6 │       b\n"
                            "X2      -2 │   0   1   0  1/3   0  -1/3 │     4/3\n"
                            "X1      -1 │   1   0   0  1/3   0   2/3 │     4/3\n"
                            "X3       0 │   0   0   1  2/3  -1   1/3 │     5/3\n"
                            "Z: Δ       │   0   0   0    1   0     0 │  Z = -4\n"
                            "Оптимум: все оценки Δj ≥ 0, Z = -4.\n"));
    const QString page = folder_->Path(QStringLiteral("path.html"));
    w->WritePage(page);
    QFile file(page);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    const qsizetype own = html.indexOf(QStringLiteral("<h2 id=\"own-path\">Свой путь</h2>"));
    QVERIFY(own > html.indexOf(QStringLiteral("<h2 id=\"tableaux\">")));
    const QString section = html.mid(own, html.indexOf(QStringLiteral("</p>"), html.lastIndexOf(QStringLiteral("<h3>"))) - own + 4);
    QCOMPARE(section,
             QStringLiteral(
                 "<h2 id=\"own-path\">Свой путь</h2>\n"
                 "<p class=\"note\">Ходы, сделанные в окне «Симплекс-таблицы» от плана 2, в точных дробях.</p>\n"
                 "<h3>План 2 · этап 2 · базис X2 X1 X4</h3>\n"
                 "<div class=\"wide\"><table>\n"
                 "<tr><th>Базис</th><th>c_B</th><th>X1</th><th>X2</th><th class=\"enter\">X3↓</th><th>X4</th><th>X5</th>"
                 "<th>X6</th><th>b</th><th>θ = b/a</th></tr>\n"
                 "<tr><td class=\"text\">X2</td><td class=\"text\">-2</td><td>0</td><td>1</td><td class=\"enter\">-1/2</td>"
                 "<td>0</td><td>1/2</td><td>-1/2</td><td>1/2</td><td></td></tr>\n"
                 "<tr><td class=\"text\">X1</td><td class=\"text\">-1</td><td>1</td><td>0</td><td class=\"enter\">-1/2</td>"
                 "<td>0</td><td>1/2</td><td>1/2</td><td>1/2</td><td></td></tr>\n"
                 "<tr class=\"leave\"><td class=\"text\">X4</td><td class=\"text\">0</td><td>0</td><td>0</td>"
                 "<td class=\"pivot\">3/2</td><td>1</td><td>-3/2</td><td>1/2</td><td>5/2</td><td>5/3 ←</td></tr>\n"
                 "<tr class=\"objective\"><td class=\"text\">Z: Δ</td><td class=\"text\"></td><td>0</td><td>0</td>"
                 "<td class=\"enter\">-3/2</td><td>0</td><td>3/2</td><td>-1/2</td><td>Z = -3/2</td><td></td></tr>\n"
                 "</table></div>\n"
                 "<p>Ход 1 (X3, строка 3): Можно: X3 входит в базис вместо X4 (строка 3), θ = 5/3; Z изменится с -3/2 до "
                 "-4.</p>\n"
                 "<h3>Свой путь, ход 1 · этап 2 · базис X2 X1 X3</h3>\n"
                 "<div class=\"wide\"><table>\n"
                 "<tr><th>Базис</th><th>c_B</th><th>X1</th><th>X2</th><th>X3</th><th>X4</th><th>X5</th><th>X6</th>"
                 "<th>b</th></tr>\n"
                 "<tr><td class=\"text\">X2</td><td class=\"text\">-2</td><td>0</td><td>1</td><td>0</td><td>1/3</td>"
                 "<td>0</td><td>-1/3</td><td>4/3</td></tr>\n"
                 "<tr><td class=\"text\">X1</td><td class=\"text\">-1</td><td>1</td><td>0</td><td>0</td><td>1/3</td>"
                 "<td>0</td><td>2/3</td><td>4/3</td></tr>\n"
                 "<tr><td class=\"text\">X3</td><td class=\"text\">0</td><td>0</td><td>0</td><td>1</td><td>2/3</td>"
                 "<td>-1</td><td>1/3</td><td>5/3</td></tr>\n"
                 "<tr class=\"objective\"><td class=\"text\">Z: Δ</td><td class=\"text\"></td><td>0</td><td>0</td>"
                 "<td>0</td><td>1</td><td>0</td><td>0</td><td>Z = -4</td></tr>\n"
                 "</table></div>\n"
                 "<p>Оптимум: все оценки Δj ≥ 0, Z = -4.</p>"));

    // The picture of the path follows the path: back to the method's plan,
    // it shows the method's path alone; a new pivot draws the new path.
    QTest::mouseClick(w->PictureButton, Qt::LeftButton);
    QList<TPicture*> pictures = WindowsOf<TPicture>();
    QCOMPARE(pictures.size(), 1);
    TPicture* picture = pictures.first();
    QVERIFY(picture->Svg().contains("Ход 1: X1 = 1.33333, X2 = 1.33333"));
    QTest::mouseClick(w->BackButton, Qt::LeftButton);
    QVERIFY(!picture->Svg().contains("pp-own"));
    w->ChoosePivot(3, 3);
    w->MakePivot();
    QVERIFY(picture->Svg().contains("Ход 1: X1 = 1.33333, X2 = 1.33333"));
  }

  void aLargeTableComesFromTheBackgroundAndTheLatestChoiceWins() {
    const int rows = kLargeRows, columns = kLargeColumns;
    WriteLargeProblem(QStringLiteral("big.dat"));
    Open(*platform_, QStringLiteral("big.dat"));
    Solve();
    bool seen = false;
    platform_->whileShown = [&](QDialog& dialog) {
      auto* w = qobject_cast<TTableau*>(&dialog);
      if (!w) return;
      seen = true;
      QVERIFY(w->PlanList->count() > 3);
      QVERIFY(w->PictureButton->isHidden());
      QSignalSpy shown(w, &TTableau::PlanShown);
      w->PlanList->setCurrentRow(1);
      QVERIFY(w->Computing());
      QVERIFY(w->Heading->text().contains(QStringLiteral("вычисляется")));
      QCOMPARE(RowCount(*w->Table), 0);
      w->PlanList->setCurrentRow(2);  // supersedes plan 1
      QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 20000);
      QCOMPARE(shown.at(0).at(0).toInt(), 2);
      QVERIFY(w->Heading->text().startsWith(QStringLiteral("План ")));
      QVERIFY(!w->Heading->text().contains(QStringLiteral("вычисляется")));
      QCOMPARE(RowCount(*w->Table), rows + 1);  // the basis rows and Z
      QCOMPARE(ColumnCount(*w->Table), 2 + columns + rows + 1 + 1);
      QTest::qWait(300);
      QCOMPARE(shown.count(), 1);  // plan 1's table never shows
      QVERIFY(!w->Computing());
      // A cell of the computed table is checked as a pivot like any other.
      w->ChoosePivot(1, 1);
      QVERIFY(!w->PivotAdvice->text().isEmpty());
    };
    Form1->TableauItem->trigger();
    QVERIFY(seen);
  }

  void aLearnersLargeTableComesFromTheBackgroundWithTheirCommandsHeld() {
    WriteLargeProblem(QStringLiteral("big.dat"));
    QPointer<TTableau> window = OpenSolvedWindow(QStringLiteral("big.dat"));
    QVERIFY(window);
    TTableau& w = *window;
    QSignalSpy own(&w, &TTableau::OwnTableShown);
    const auto [row, column] = MethodPivotOfPlan(w, 1);
    QVERIFY(row > 0);
    w.ChoosePivot(column, row);
    QVERIFY(w.PivotAdvice->text().startsWith(QStringLiteral("Можно: X%1 входит в базис").arg(column)));
    QTest::mouseClick(w.MakePivotButton, Qt::LeftButton);
    // The click returns at once: the table is computed in the background,
    // and nothing that would start a second pivot or leave the path is on.
    QVERIFY(w.Computing());
    QCOMPARE(w.Heading->text(), QStringLiteral("Свой путь, ход 1 · таблица вычисляется…"));
    QCOMPARE(w.PivotAdvice->text(), QStringLiteral("Таблица вычисляется в фоне: можно закрыть окно."));
    QCOMPARE(RowCount(*w.Table), 0);
    for (QWidget* held : std::initializer_list<QWidget*>{w.PlanList, w.FractionsButton, w.DecimalsButton,
                                                         w.MakePivotButton, w.BackButton})
      QVERIFY2(!held->isEnabled(), qPrintable(held->objectName()));
    QVERIFY(w.CloseButton->isEnabled());
    w.MakePivot();  // a second pivot asked for meanwhile is not made
    QCOMPARE(own.count(), 0);

    QTRY_COMPARE_WITH_TIMEOUT(own.count(), 1, 20000);
    QCOMPARE(own.at(0).at(0).toInt(), 1);
    QVERIFY(!w.Computing());
    QVERIFY(w.Heading->text().startsWith(QStringLiteral("Свой путь, ход 1 · этап 2 · базис ")));
    QCOMPARE(w.PlanList->currentItem()->text(), QStringLiteral("Свой ход 1: X%1 в строке %2").arg(column).arg(row));
    QCOMPARE(RowCount(*w.Table), kLargeRows + 1);
    // The learner's line and their pivot's cell come into view.
    QTRY_VERIFY(w.PlanList->viewport()->rect().contains(w.PlanList->visualItemRect(w.PlanList->currentItem()).center()));
    QVERIFY(w.Table->viewport()->rect().contains(w.Table->visualRect(w.Table->model()->index(row - 1, column + 1)).center()));
    // The entering column is the unit column of the pivot's row now.
    QCOMPARE(CellText(*w.Table, row - 1, 0), QStringLiteral("X%1").arg(column));
    for (int r = 0; r < kLargeRows; ++r) {
      QCOMPARE(CellText(*w.Table, r, column + 1), r == row - 1 ? QStringLiteral("1") : QStringLiteral("0"));
    }
    QVERIFY(!w.Sentences->text().isEmpty());
    // The columns measured in the background are as wide as measured here.
    QList<int> widths;
    for (int c = 0; c < ColumnCount(*w.Table); ++c) widths << w.Table->columnWidth(c);
    FitColumnsToTexts(*w.Table);
    for (int c = 0; c < ColumnCount(*w.Table); ++c) QCOMPARE(w.Table->columnWidth(c), widths[c]);
    QCOMPARE(w.PivotAdvice->text(), QStringLiteral("Щёлкните клетку столбца X, чтобы проверить её как ведущий элемент."));
    for (QWidget* free : std::initializer_list<QWidget*>{w.PlanList, w.FractionsButton, w.DecimalsButton, w.BackButton})
      QVERIFY2(free->isEnabled(), qPrintable(free->objectName()));
    QVERIFY(!w.MakePivotButton->isEnabled());
    QCOMPARE(w.PlanList->count(), PlanItems(w) + 1);

    // The other numbers of the learner's table come the same way.
    w.DecimalsButton->setChecked(true);
    QVERIFY(w.Computing());
    QVERIFY(!w.PlanList->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(own.count(), 2, 20000);
    QCOMPARE(CellText(*w.Table, row - 1, column + 1), QStringLiteral("1.00"));
    QCOMPARE(w.PlanList->count(), PlanItems(w) + 1);

    // Back to the method's plan, in the background too.
    QSignalSpy shown(&w, &TTableau::PlanShown);
    QTest::mouseClick(w.BackButton, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 20000);
    QCOMPARE(shown.at(0).at(0).toInt(), 1);
    QCOMPARE(w.PlanList->count(), PlanItems(w));
    QVERIFY(!w.BackButton->isEnabled());
    delete window;
  }

  // A learner's table still being computed goes with its window: closed by
  // "Закрыть", or by another problem loaded; nothing of it is shown after.
  void aLearnersTableBeingComputedGoesWithItsWindow() {
    WriteLargeProblem(QStringLiteral("big.dat"));
    for (const bool byLoad : {false, true}) {
      QPointer<TTableau> window = OpenSolvedWindow(QStringLiteral("big.dat"));
      QVERIFY(window);
      const auto [row, column] = MethodPivotOfPlan(*window, 1);
      QVERIFY(row > 0);
      window->ChoosePivot(column, row);
      QTest::mouseClick(window->MakePivotButton, Qt::LeftButton);
      QVERIFY(window->Computing());
      if (byLoad) {
        platform_->openAnswers << QStringLiteral("example1.dat");
        Form1->N4->trigger();
        QVERIFY(window.isNull());  // closed at once: the path it reads goes with the problem
        QVERIFY(!Form1->TableauItem->isEnabled());
      } else {
        QTest::mouseClick(window->CloseButton, Qt::LeftButton);
        QTRY_VERIFY(window.isNull());
      }
      QTest::qWait(50);  // a result posted before the window went is dropped with it
      QVERIFY(Form1->AnalysisWindow(TForm1::kTableauWindow) == nullptr);
    }
  }

  // Closing the window stops the exact table it is computing: the worker,
  // held until the window has closed, finds its work cancelled and ends
  // within its first step; nothing of it is shown, and the path keeps no
  // table of that plan (one computed to the end would be kept, and a
  // control cancelled before the call would get it all the same).
  void aLargeTableBeingComputedStopsWhenItsWindowCloses() {
    WriteLargeProblem(QStringLiteral("big.dat"));
    QPointer<TTableau> window = OpenSolvedWindow(QStringLiteral("big.dat"));
    QVERIFY(window);
    QTRY_VERIFY_WITH_TIMEOUT(!window->Computing(), 20000);  // the first plan's table
    const simplex::TableauPath& path = window->Path();
    const int plan = 2;
    QVERIFY(path.Plans().size() > static_cast<size_t>(plan));
    QSemaphore started, go;
    TableauWindowWorkerStarts = [&] {
      started.release();
      go.acquire();
    };
    QSignalSpy shown(window.data(), &TTableau::PlanShown);
    window->ShowPlan(plan);
    QVERIFY(window->Computing());
    started.acquire();  // the worker has the plan and waits
    QTest::mouseClick(window->CloseButton, Qt::LeftButton);
    go.release();
    QTRY_VERIFY(window.isNull());
    TableauWindowWorkerStarts = nullptr;
    QCOMPARE(shown.count(), 0);
    std::atomic<bool> stop{true};
    bool kept = true;
    try {
      path.Exact(static_cast<size_t>(plan), simplex::ExactControl(0, &stop));
    } catch (const simplex::ExactStopped& stopped) {
      kept = false;
      QVERIFY(stopped.Why() == simplex::ExactStopped::Reason::Cancelled);
    }
    QVERIFY(!kept);
    // The same table, let run, is kept: what the check above tells apart.
    QVERIFY(path.Exact(static_cast<size_t>(plan)));
    QVERIFY(path.Exact(static_cast<size_t>(plan), simplex::ExactControl(0, &stop)));
  }

  // With SIMPLEX_UI_SHOTS set to a folder, pictures of the window are
  // written there for a look by eye: a large plan being computed and shown,
  // and the picture of a learner's own path.
  void screenshots() {
    const QString folder = qEnvironmentVariable("SIMPLEX_UI_SHOTS");
    if (folder.isEmpty()) QSKIP("SIMPLEX_UI_SHOTS not set");
    auto shot = [&](QWidget& window, const QString& name) {
      QTest::qWait(100);
      QVERIFY(window.grab().save(folder + u'/' + name + QStringLiteral(".png")));
    };
    Open(*platform_, QStringLiteral("example1.dat"));
    Solve();
    platform_->whileShown = [&](QDialog& dialog) {
      dialog.show();
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
      if (auto* picture = qobject_cast<TPicture*>(&dialog)) {
        shot(*picture, QStringLiteral("picture-own-path"));
        return;
      }
      auto* w = qobject_cast<TTableau*>(&dialog);
      if (!w) return;
      w->PlanList->setCurrentRow(2);
      w->ChoosePivot(3, 3);
      QTest::mouseClick(w->MakePivotButton, Qt::LeftButton);
      shot(*w, QStringLiteral("tableau-own-step"));
      QTest::mouseClick(w->PictureButton, Qt::LeftButton);
    };
    Form1->TableauItem->trigger();
    platform_->whileShown = nullptr;  // the next solve opens the window again
    WriteLargeProblem(QStringLiteral("big.dat"));
    Open(*platform_, QStringLiteral("big.dat"));
    Solve();
    platform_->whileShown = [&](QDialog& dialog) {
      auto* w = qobject_cast<TTableau*>(&dialog);
      if (!w) return;
      dialog.show();
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
      QSignalSpy shown(w, &TTableau::PlanShown);
      w->PlanList->setCurrentRow(3);
      QVERIFY(w->window()->grab().save(folder + QStringLiteral("/tableau-busy.png")));
      QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 20000);
      shot(*w, QStringLiteral("tableau-large"));
    };
    Form1->TableauItem->trigger();
  }

 private:
  // The table as the view shows it, read through its model.
  static int RowCount(const QTableView& t) { return t.model()->rowCount(); }
  static int ColumnCount(const QTableView& t) { return t.model()->columnCount(); }
  static QString CellText(const QTableView& t, int row, int column) {
    return t.model()->index(row, column).data().toString();
  }
  static QString HeaderText(const QTableView& t, int column) {
    return t.model()->headerData(column, Qt::Horizontal).toString();
  }
  // A problem of 40 "<=" rows and 60 variables in the work folder: tables
  // of 40 x 101 numbers, more than the window computes at once.
  static constexpr int kLargeRows = 40, kLargeColumns = 60;
  // The method's plan `index` shown, and its pivot cell (the one in
  // brackets) as a row 1..M and a column 1..ColCount; {0, 0} when none.
  static std::pair<int, int> MethodPivotOfPlan(TTableau& w, int index) {
    QSignalSpy shown(&w, &TTableau::PlanShown);
    w.ShowPlan(index);
    if (!QTest::qWaitFor([&] { return shown.count() > 0; }, 20000)) return {0, 0};
    for (int r = 0; r < RowCount(*w.Table); ++r) {
      for (int c = 0; c < ColumnCount(*w.Table); ++c) {
        if (CellText(*w.Table, r, c).startsWith(u'[')) return {r + 1, c - 1};
      }
    }
    return {0, 0};
  }
  // The problem in the work folder opened and solved, and the window
  // "Симплекс-таблицы" opened over it and left open for the test to drive
  // (null when it did not open).
  QPointer<TTableau> OpenSolvedWindow(const QString& name) {
    Open(*platform_, name);
    Solve();
    QPointer<TTableau> window;
    platform_->whileShown = [&](QDialog& dialog) {
      if (auto* w = qobject_cast<TTableau*>(&dialog)) window = w;
    };
    Form1->TableauItem->trigger();
    platform_->whileShown = nullptr;
    return window;
  }
  // The lines of the list that are not the learner's.
  static int PlanItems(const TTableau& w) {
    int count = 0;
    for (int r = 0; r < w.PlanList->count(); ++r) count += w.PlanList->item(r)->text().startsWith(QStringLiteral("Свой ход")) ? 0 : 1;
    return count;
  }
  void WriteLargeProblem(const QString& name) {
    QStringList lines{QStringLiteral("0 0 %1 %2 0.0001").arg(kLargeRows).arg(kLargeColumns)};
    for (int i = 0; i < kLargeRows; ++i) {
      QStringList row;
      for (int j = 0; j < kLargeColumns; ++j) row << QString::number(1 + (i * 7 + j * 3) % 10);
      lines << row.join(QLatin1Char(' '));
    }
    QStringList costs, rhs;
    for (int j = 0; j < kLargeColumns; ++j) costs << QString::number(-(1 + j % 5));
    for (int i = 0; i < kLargeRows; ++i) rhs << QStringLiteral("100");
    lines << costs.join(QLatin1Char(' ')) << rhs.join(QLatin1Char(' '));
    folder_->Write(name, Cp1251Lines(lines));
  }
};

QTEST_MAIN(TableauWindowTest)
#include "TableauWindowTest.moc"
