// The menu items "Анализ" -> "Ход решения" and "График" and their windows:
// when the items may be used, the plans and their marks as a user sees
// them, and the page and the pictures they save.
#include <QCheckBox>
#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTableWidget>
#include <QtTest>

#include "windows/PictureWindow.h"
#include "windows/StepsWindow.h"
#include "windows/TableauWindow.h"
#include "UiTestSupport.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"

using namespace simplex::ui;
using namespace simplex::ui::testing;

namespace {

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The page of example1 that simplex-cli --check --html writes, kept by the
// page tests.
QByteArray ExpectedPage() { return ReadAll(QStringLiteral(SIMPLEX_PAGES_DIR "/example1.html")); }

const QColor kEnter(0xd7, 0xec, 0xd2);
const QColor kLeave(0xfd, 0xe3, 0xcf);
const QColor kPivot(0xe2, 0x5b, 0x26);

// Runs use on the window of type Window that triggering item shows, be it
// shown modally or beside the main window.
template <typename Window>
bool WithWindow(ScriptedPlatform& platform, QAction* item, const std::function<void(Window&)>& use) {
  bool seen = false;
  platform.whileShown = [&](QDialog& window) {
    if (auto* shown = qobject_cast<Window*>(&window)) seen = true, use(*shown);
  };
  item->trigger();
  platform.whileShown = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* shown = qobject_cast<Window*>(widget);
    if (!seen && shown && shown->isVisible()) seen = true, use(*shown);
  }
  return seen;
}

}  // namespace

class StepsWindowsTest : public FormsTest {
  Q_OBJECT

 public:
  StepsWindowsTest()
      : FormsTest({QStringLiteral("example1.dat"), QStringLiteral("example1.res"), QStringLiteral("transport.dat"),
                   QStringLiteral("infeasible.dat"), QStringLiteral("Tavik.txt")}) {}

 private slots:
  void theItemsFollowInTheMenuAndAreOnAfterAFinishedSolve() {
    const QList<QAction*> items = Form1->AnalysisMenu->actions();
    const qsizetype steps = items.indexOf(Form1->StepsItem);
    QVERIFY(steps > items.indexOf(Form1->SensitivityItem));
    QCOMPARE(items.indexOf(Form1->PictureItem), steps + 1);
    QCOMPARE(Shown(Form1->StepsItem->text()), QStringLiteral("Ход решения"));
    QCOMPARE(Shown(Form1->PictureItem->text()), QStringLiteral("График"));

    const struct {
      QString file;
      bool picture;
    } cases[] = {{"example1.dat", true}, {"transport.dat", false}, {"infeasible.dat", true}};
    for (const auto& c : cases) {
      QVERIFY(!Form1->StepsItem->isEnabled());
      platform_->openAnswers << c.file;
      Form1->N4->trigger();
      QVERIFY(!Form1->StepsItem->isEnabled());
      QVERIFY(!Form1->PictureItem->isEnabled());
      QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton);
      QVERIFY2(Form1->StepsItem->isEnabled(), qPrintable(c.file));
      QCOMPARE(Form1->PictureItem->isEnabled(), c.picture);
      // A new load turns both off.
      platform_->openAnswers << c.file;
      Form1->N4->trigger();
      QVERIFY(!Form1->StepsItem->isEnabled());
      QVERIFY(!Form1->PictureItem->isEnabled());
    }
    const qsizetype shown = platform_->shown.size();
    Form1->PictureItem->trigger();
    Form1->StepsItem->trigger();
    QCOMPARE(platform_->shown.size(), shown);
  }

  void theStepsWindowMarksThePivotAndSavesThePage() {
    platform_->openAnswers << QStringLiteral("example1.dat");
    Form1->N4->trigger();
    QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton);
    QTest::mouseClick(Form1->BitBtn3, Qt::LeftButton);  // the check goes onto the page too
    bool seen = false;
    platform_->whileShown = [&](QDialog& window) {
      auto* steps = qobject_cast<TSteps*>(&window);
      if (!steps) return;
      seen = true;
      QCOMPARE(steps->windowTitle(), QStringLiteral("Ход решения"));
      // Plans 0, 1 and 2 of phase 1 and 2, then the optimum, plan 4, with
      // the page's line on the missing number between them; it cannot be
      // chosen.
      QCOMPARE(steps->PlanList->count(), 5);
      QCOMPARE(steps->PlanList->item(0)->text(), QStringLiteral("План 0 (этап 1): X1 вводится, X6 выводится"));
      QVERIFY(steps->PlanList->item(2)->text().startsWith(QStringLiteral("— этап 1 завершен —\nПлан 2 (этап 2)")));
      QCOMPARE(steps->PlanList->item(3)->text(),
               QStringLiteral("Плана 3 нет: планы нумеруются, как в файле Tavq.tmp, по просмотрам оценок, а просмотр 3 "
                              "закончил этап 1, не выбрав вводимого столбца, и своей таблицы не дал."));
      QCOMPARE(steps->PlanList->item(3)->flags(), Qt::NoItemFlags);
      QCOMPARE(steps->PlanList->item(4)->text(), QStringLiteral("План 4 (этап 2): оптимум"));

      steps->PlanList->setCurrentRow(0);
      QTableWidget& table = *steps->PlanTable;
      QCOMPARE(table.rowCount(), 5);      // three rows and both objective rows
      QCOMPARE(table.columnCount(), 8);   // row, basis, value, 3 of the inverse, entering column, quotient
      QCOMPARE(table.item(1, 0)->text(), QStringLiteral("2 — Равенство переменных"));
      QCOMPARE(table.item(1, 1)->text(), QStringLiteral("X6"));
      QCOMPARE(table.item(1, 6)->text(), QStringLiteral("1.00"));
      QCOMPARE(table.item(1, 6)->background().color(), kPivot);
      QCOMPARE(table.item(1, 2)->background().color(), kLeave);
      QCOMPARE(table.item(0, 6)->background().color(), kEnter);
      QCOMPARE(table.item(0, 7)->text(), QStringLiteral("1.00"));
      QCOMPARE(table.item(2, 7)->text(), QStringLiteral("4.00"));
      // The objective rows hold -Z and Pi, and minus the artificial sum.
      QCOMPARE(table.item(3, 0)->text(), QStringLiteral("Целевая функция (−Z; множители Pi)"));
      QCOMPARE(table.item(4, 0)->text(), QStringLiteral("Искусственная функция (минус сумма; множители)"));
      QCOMPARE(steps->CostTable->item(0, 0)->background().color(), kEnter);
      QCOMPARE(steps->CostTable->item(0, 0)->text(), QStringLiteral("-2.00"));
      QVERIFY(steps->PlanSummary->text().contains(QStringLiteral("выводится X6 из условия 2 («Равенство переменных»)")));
      // The columns fit their texts as the view's own fitting does (a pixel
      // more at most), the bold pivot included.
      QList<int> fitted;
      for (int c = 0; c < table.columnCount(); ++c) fitted << table.columnWidth(c);
      table.resizeColumnsToContents();
      for (int c = 1; c < table.columnCount(); ++c) {
        QVERIFY2(fitted[c] >= table.columnWidth(c) && fitted[c] <= table.columnWidth(c) + 2,
                 qPrintable(QStringLiteral("column %1: %2 against %3").arg(c).arg(fitted[c]).arg(table.columnWidth(c))));
      }

      steps->PlanList->setCurrentRow(4);
      QCOMPARE(table.columnCount(), 6);   // no entering column at the optimum
      QCOMPARE(table.rowCount(), 4);
      QCOMPARE(table.item(0, 2)->toolTip(), QStringLiteral("1.3333333333333333333"));

      // The saved page is the page of simplex-cli --check --html.
      const QString page = folder_->Path(QStringLiteral("saved.html"));
      platform_->saveAnswers << page;
      QTest::mouseClick(steps->SaveButton, Qt::LeftButton);
      QCOMPARE(platform_->saveAsked.last(), QStringLiteral("Сохранить страницу|example1.html"));
      QCOMPARE(ReadAll(page), ExpectedPage());
      // A file that cannot be written: the error box, the window stays.
      platform_->saveAnswers << folder_->Path(QStringLiteral("missing/saved.html"));
      QTest::mouseClick(steps->SaveButton, Qt::LeftButton);
      QCOMPARE(platform_->errors, QStringList{QStringLiteral("I/O error 2.")});
      platform_->errors.clear();
      // A cancelled dialog writes nothing.
      platform_->saveAnswers << QString();
      QTest::mouseClick(steps->SaveButton, Qt::LeftButton);
      QVERIFY(platform_->errors.isEmpty());
    };
    Form1->StepsItem->trigger();
    QVERIFY(seen);
  }

  // The page takes the check's lines as the check wrote them: a line typed
  // into the results window reaches neither a page saved before the check
  // (which has no check block) nor one saved after it.
  void theSavedPageTakesTheCheckFromTheCheckNotFromTheResultsWindow() {
    const QString typed = QStringLiteral("Строка, набранная в окне результатов");
    platform_->openAnswers << QStringLiteral("example1.dat");
    Form1->N4->trigger();
    QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton);
    Results->Memo1->appendPlainText(typed);
    const QString before = folder_->Path(QStringLiteral("before.html"));
    QVERIFY(WithWindow<TSteps>(*platform_, Form1->StepsItem, [&](TSteps& steps) { steps.WritePage(before); }));
    QVERIFY(!ReadAll(before).contains(typed.toUtf8()));
    QVERIFY(!ReadAll(before).contains("Проверка"));

    QTest::mouseClick(Form1->BitBtn3, Qt::LeftButton);
    Results->Memo1->appendPlainText(typed);
    const QString after = folder_->Path(QStringLiteral("after.html"));
    QVERIFY(WithWindow<TSteps>(*platform_, Form1->StepsItem, [&](TSteps& steps) { steps.WritePage(after); }));
    QVERIFY(!ReadAll(after).contains(typed.toUtf8()));
    QCOMPARE(ReadAll(after), ExpectedPage());
  }

  // The windows of "Анализ" are ordinary windows: several stay open beside
  // the main window, which still takes commands; a new open closes them and
  // the solve after it opens them again at their places over its own
  // steps; a window the user closed stays closed.
  void theAnalysisWindowsStayOpenBesideTheMainWindow() {
    folder_->Write(QStringLiteral("example2.dat"), ReadAll(ExampleFile(QStringLiteral("example2.dat"))));
    Open(*platform_, QStringLiteral("example1.dat"));
    Solve();
    Form1->StepsItem->trigger();
    Form1->PictureItem->trigger();
    Form1->SensitivityItem->trigger();
    Form1->TableauItem->trigger();
    QDialog* steps = Form1->AnalysisWindow(TForm1::kStepsWindow);
    QDialog* picture = Form1->AnalysisWindow(TForm1::kPictureWindow);
    QDialog* sensitivity = Form1->AnalysisWindow(TForm1::kSensitivityWindow);
    QDialog* tableau = Form1->AnalysisWindow(TForm1::kTableauWindow);
    QVERIFY(qobject_cast<TTableau*>(tableau));
    for (QDialog* window : {steps, picture, sensitivity, tableau}) {
      QVERIFY(window && window->isVisible());
      QVERIFY(!window->isModal());
    }
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(qobject_cast<TSteps*>(steps) && qobject_cast<TPicture*>(picture));
    // Side by side: the steps window is not under the picture's corner.
    picture->move(steps->geometry().topRight() + QPoint(10, 0));
    const QRect picturePlace = picture->geometry();
    // Asked for again, the open window comes to the front; no second one.
    Form1->StepsItem->trigger();
    QCOMPARE(Form1->AnalysisWindow(TForm1::kStepsWindow), steps);
    QCOMPARE(WindowsOf<TSteps>().size(), 1);

    // The main window still takes commands: a new open closes the windows.
    Open(*platform_, QStringLiteral("example2.dat"));
    for (auto kind : {TForm1::kStepsWindow, TForm1::kPictureWindow, TForm1::kSensitivityWindow,
                      TForm1::kTableauWindow}) {
      QVERIFY(Form1->AnalysisWindow(kind) == nullptr);
    }
    QVERIFY(WindowsOf<TSteps>().isEmpty());
    // Its solve opens them again, where they stood, over the new steps.
    Solve();
    auto* newSteps = qobject_cast<TSteps*>(Form1->AnalysisWindow(TForm1::kStepsWindow));
    QVERIFY(newSteps && newSteps->isVisible());
    QVERIFY(Form1->AnalysisWindow(TForm1::kSensitivityWindow) != nullptr);
    QVERIFY(qobject_cast<TTableau*>(Form1->AnalysisWindow(TForm1::kTableauWindow)));
    QDialog* newPicture = Form1->AnalysisWindow(TForm1::kPictureWindow);
    QVERIFY(newPicture && newPicture->isVisible());
    QCOMPARE(newPicture->geometry(), picturePlace);
    // example2 (two "<=" rows, no phase 1) starts at plan 0 of phase 2.
    QVERIFY(newSteps->PlanList->item(0)->text().startsWith(QStringLiteral("План 0 (этап 2)")));
    newSteps->PlanList->setCurrentRow(newSteps->PlanList->count() - 1);
    QVERIFY(newSteps->PlanList->item(newSteps->PlanList->count() - 1)->text().endsWith(QStringLiteral("оптимум")));

    // A window the user closes is gone, and stays closed after a new solve;
    // a picture has no place in a problem of six unknowns.
    newSteps->close();
    QVERIFY(Form1->AnalysisWindow(TForm1::kStepsWindow) == nullptr);
    Open(*platform_, QStringLiteral("transport.dat"));
    Solve();
    QVERIFY(Form1->AnalysisWindow(TForm1::kStepsWindow) == nullptr);
    QVERIFY(Form1->AnalysisWindow(TForm1::kPictureWindow) == nullptr);
    QVERIFY(Form1->AnalysisWindow(TForm1::kSensitivityWindow) != nullptr);
    QCOMPARE(platform_->errors, QStringList());
  }

  // On a large table the marked pivot is scrolled into view when a plan is
  // chosen. Forty rows x1 <= 99 .. 60, minimise -x1: X1 enters and the
  // last row, x1 <= 60, leaves.
  void thePivotIsScrolledIntoView() {
    QByteArray data = "0 0 40 2 0.0001\r\n";
    for (int i = 0; i < 40; ++i) data += "1 0\r\n";
    data += "-1 0\r\n";
    for (int i = 1; i <= 40; ++i) data += QByteArray::number(100 - i) + ' ';
    folder_->Write(QStringLiteral("tall.dat"), data + "\r\n");
    Open(*platform_, QStringLiteral("tall.dat"));
    Solve();
    Form1->StepsItem->trigger();
    auto* steps = qobject_cast<TSteps*>(Form1->AnalysisWindow(TForm1::kStepsWindow));
    QVERIFY(steps);
    QVERIFY(QTest::qWaitForWindowExposed(steps));
    QApplication::processEvents();
    QTableWidget& table = *steps->PlanTable;
    const auto inView = [&](int row, int column) {
      return table.viewport()->rect().contains(table.visualItemRect(table.item(row, column)));
    };
    // Plan 0 is shown as the window opens: the pivot of row 40 in view.
    QCOMPARE(table.item(39, 3 + 40)->background().color(), kPivot);
    QVERIFY(inView(39, 3 + 40));
    QVERIFY(!inView(0, 0));
    // The optimum has no pivot: its table from the top.
    steps->PlanList->setCurrentRow(steps->PlanList->count() - 1);
    QVERIFY(inView(0, 0));
    steps->PlanList->setCurrentRow(0);
    QVERIFY(inView(39, 3 + 40));
  }

  // A pivot that is in view beside the row labels leaves them in view,
  // however far the table was scrolled before; the objective rows' names
  // are whole in the label column.
  void theRowLabelsStayInViewBesideThePivot() {
    Open(*platform_, QStringLiteral("example1.dat"));
    Solve();
    Form1->StepsItem->trigger();
    auto* steps = qobject_cast<TSteps*>(Form1->AnalysisWindow(TForm1::kStepsWindow));
    QVERIFY(steps);
    QVERIFY(QTest::qWaitForWindowExposed(steps));
    QTableWidget& table = *steps->PlanTable;
    // The table just wider than its view: the last column, the ratios,
    // is out of view, the pivot's column before it is not.
    int total = 0;
    for (int c = 0; c < table.columnCount(); ++c) total += table.columnWidth(c);
    steps->resize(steps->width() + total - 20 - table.viewport()->width(), steps->height());
    QApplication::processEvents();
    QVERIFY(table.horizontalScrollBar()->maximum() > 0);
    steps->PlanList->setCurrentRow(1);
    table.horizontalScrollBar()->setValue(table.horizontalScrollBar()->maximum());
    steps->PlanList->setCurrentRow(0);
    const auto inView = [&](int row, int column) {
      return table.viewport()->rect().contains(table.visualItemRect(table.item(row, column)));
    };
    QCOMPARE(table.item(1, 6)->background().color(), kPivot);
    QVERIFY(inView(1, 6));
    QVERIFY(inView(0, 0));
    const QFontMetrics metrics(table.font());
    for (int row : {3, 4}) QVERIFY(table.columnWidth(0) > metrics.horizontalAdvance(table.item(row, 0)->text()));
  }

  void thePictureWindowShowsAndSavesThePicture() {
    platform_->openAnswers << QStringLiteral("example1.dat");
    Form1->N4->trigger();
    QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton);
    bool seen = false;
    platform_->whileShown = [&](QDialog& window) {
      auto* picture = qobject_cast<TPicture*>(&window);
      if (!picture) return;
      seen = true;
      QCOMPARE(picture->windowTitle(), QStringLiteral("График"));
      QVERIFY(picture->Picture->renderer()->isValid());
      // The same picture as on the page.
      const QByteArray page = ExpectedPage();
      const qsizetype from = page.indexOf("<svg"), to = page.indexOf("</svg>\n") + 7;
      QCOMPARE(picture->Svg(), page.mid(from, to - from));
      // Example 1's ranges are alike: one scale on both axes, on by default;
      // the switch draws each axis with its own scale and back.
      QVERIFY(picture->EqualScaleBox->isChecked());
      QVERIFY(picture->Svg().contains("Масштаб осей одинаковый"));
      picture->EqualScaleBox->setChecked(false);
      QVERIFY(!picture->Svg().contains("Масштаб осей одинаковый"));
      QVERIFY(picture->Picture->renderer()->isValid());
      picture->EqualScaleBox->setChecked(true);
      QCOMPARE(picture->Svg(), page.mid(from, to - from));

      const QString svg = folder_->Path(QStringLiteral("picture.svg"));
      const QString png = folder_->Path(QStringLiteral("picture.png"));
      platform_->saveAnswers << svg << png;
      QTest::mouseClick(picture->SaveSvgButton, Qt::LeftButton);
      QTest::mouseClick(picture->SavePngButton, Qt::LeftButton);
      QCOMPARE(platform_->saveAsked, (QStringList{QStringLiteral("Сохранить рисунок|example1.svg"),
                                                   QStringLiteral("Сохранить рисунок|example1.png")}));
      QCOMPARE(ReadAll(svg), picture->Svg());
      const QImage image(png);
      QCOMPARE(image.size(), QSvgRenderer(picture->Svg()).defaultSize() * 2);
      platform_->saveAnswers << QStringLiteral("/dev/full");
      QTest::mouseClick(picture->SavePngButton, Qt::LeftButton);
      QCOMPARE(platform_->errors, QStringList{QStringLiteral("I/O error 28.")});
      platform_->errors.clear();
    };
    Form1->PictureItem->trigger();
    QVERIFY(seen);
  }

  // With SIMPLEX_UI_SHOTS set to a folder, pictures of the steps and the
  // tables windows beside the main window (the whole screen, the window
  // manager's frames included) are written there for a look by eye.
  void screenshots() {
    const QString folder = qEnvironmentVariable("SIMPLEX_UI_SHOTS");
    if (folder.isEmpty()) QSKIP("SIMPLEX_UI_SHOTS not set");
    Open(*platform_, QStringLiteral("example1.dat"));
    Solve();
    const auto shoot = [&](const QString& name) {
      QTest::qWait(300);
      QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(folder + u'/' + name + QStringLiteral(".png")));
    };
    Form1->StepsItem->trigger();
    auto* steps = qobject_cast<TSteps*>(Form1->AnalysisWindow(TForm1::kStepsWindow));
    QVERIFY(steps);
    steps->PlanList->setCurrentRow(2);
    shoot(QStringLiteral("steps"));
    steps->close();
    Form1->TableauItem->trigger();
    shoot(QStringLiteral("tableau"));
  }
};

QTEST_MAIN(StepsWindowsTest)
#include "StepsWindowsTest.moc"
