// The menu item "Анализ" -> "Симплекс-таблицы" and its window: the full
// table of a plan in fractions and in decimals, a learner's click that is
// refused with its reason, an allowed one made with "Выполнить", and the
// way back to the method's path.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

#include "TableauWindow.h"
#include "UiTestSupport.h"
#include "Unit1.h"

using namespace simplex::ui;
using namespace simplex::ui::testing;

class TableauWindowTest : public FormsTest {
  Q_OBJECT

 public:
  TableauWindowTest()
      : FormsTest({QStringLiteral("example1.dat"), QStringLiteral("example1.res"), QStringLiteral("Tavik.txt")}) {}

 private slots:
  void theItemIsOnAfterASolveAndOffAfterALoad() {
    QCOMPARE(Form1->TableauItem->text(), QStringLiteral("Симплекс-таблицы"));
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
      QTableWidget& t = *w->Table;
      QCOMPARE(t.rowCount(), 4);     // three basis rows and Z
      QCOMPARE(t.columnCount(), 10); // basis, c_B, X1..X6, b, ratio
      QCOMPARE(t.item(2, 4)->text(), QStringLiteral("[3/2]"));
      QCOMPARE(t.item(3, 8)->text(), QStringLiteral("Z = -3/2"));
      QCOMPARE(t.item(2, 9)->text(), QStringLiteral("5/3 ←"));
      w->DecimalsButton->setChecked(true);
      QCOMPARE(t.item(2, 4)->text(), QStringLiteral("[1.50]"));
      QCOMPARE(t.item(3, 8)->text(), QStringLiteral("Z = -1.50"));
      w->FractionsButton->setChecked(true);

      // X4 (Delta 0) in row 3 breaks the rule of a negative estimate.
      QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, t.visualItemRect(t.item(2, 5)).center());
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
      QCOMPARE(t.item(0, 8)->text(), QStringLiteral("4/3"));
      QVERIFY(w->BackButton->isEnabled());
      QVERIFY(w->TableText().contains(QStringLiteral("X3       0 │")));

      QTest::mouseClick(w->BackButton, Qt::LeftButton);
      QCOMPARE(w->PlanList->count(), 5);
      QCOMPARE(w->PlanList->currentRow(), 2);
      QCOMPARE(t.item(2, 4)->text(), QStringLiteral("[3/2]"));
      QTest::mouseClick(w->CopyButton, Qt::LeftButton);
      QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("План 2 · этап 2 · базис X2 X1 X4\n")));
    };
    Form1->TableauItem->trigger();
    QVERIFY(seen);
  }
};

QTEST_MAIN(TableauWindowTest)
#include "TableauWindowTest.moc"
