// The windows as a user works with them: the windows of "Анализ" are
// windows of their own, placed beside the main window and each other; the
// menus and buttons from the keyboard alone; the error boxes' details; a
// saved page that says where it went; the help viewer closed with Esc.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

#include "widgets/FormLook.h"
#include "windows/HelpViewer.h"
#include "windows/PictureWindow.h"
#include "platform/Platform.h"
#include "windows/StepsWindow.h"
#include "windows/TableauWindow.h"
#include "UiTestSupport.h"
#include "windows/Unit1.h"

using namespace simplex::ui;
using namespace simplex::ui::testing;

namespace {

// Every window of "Анализ" has its own entry in the task bar: no parent
// window, none it is kept above, the frame of an ordinary window.
void CheckOwnWindow(QWidget& window) {
  QVERIFY2(window.parentWidget() == nullptr, qPrintable(window.objectName()));
  QCOMPARE(window.windowType(), Qt::Window);
  QVERIFY(!(window.windowFlags() & Qt::Dialog & ~Qt::Window));
  QVERIFY(window.isWindow());
  QVERIFY(window.windowHandle());
  QVERIFY2(window.windowHandle()->transientParent() == nullptr, qPrintable(window.objectName()));
  QVERIFY(!window.testAttribute(Qt::WA_QuitOnClose));
  QVERIFY(!window.isModal());
}

}  // namespace

class WindowUseTest : public FormsTest {
  Q_OBJECT

 public:
  WindowUseTest()
      : FormsTest({QStringLiteral("example1.dat"), QStringLiteral("example1.res"), QStringLiteral("Tavik.txt")}) {}

 private slots:
  void theAnalysisWindowsAreWindowsOfTheirOwn() {
    Open(*platform_, QStringLiteral("example1.dat"));
    Solve();
    for (QAction* item : Form1->AnalysisMenu->actions()) item->trigger();
    for (auto kind : {TForm1::kSensitivityWindow, TForm1::kExactWindow, TForm1::kStepsWindow, TForm1::kPictureWindow,
                      TForm1::kTableauWindow}) {
      QWidget* window = Form1->AnalysisWindow(kind);
      QVERIFY(window && window->isVisible());
      CheckOwnWindow(*window);
    }
    // The learner's picture too.
    auto* tableau = qobject_cast<TTableau*>(Form1->AnalysisWindow(TForm1::kTableauWindow));
    tableau->PlanList->setCurrentRow(2);
    tableau->ChoosePivot(3, 3);
    QTest::mouseClick(tableau->MakePivotButton, Qt::LeftButton);
    QTest::mouseClick(tableau->PictureButton, Qt::LeftButton);
    QList<TPicture*> pictures = WindowsOf<TPicture>();
    QCOMPARE(pictures.size(), 2);
    for (TPicture* picture : pictures) CheckOwnWindow(*picture);
    pictures.removeOne(qobject_cast<TPicture*>(Form1->AnalysisWindow(TForm1::kPictureWindow)));
    // They go with the main window: the end of the program deletes them.
    QPointer<QWidget> steps = Form1->AnalysisWindow(TForm1::kStepsWindow);
    QPointer<QWidget> learnerPicture = pictures.first();
    EndForms();
    QVERIFY(steps.isNull());
    QVERIFY(learnerPicture.isNull());
    StartForms();
    Form1->show();
  }

  // Beside the window opened from (the first of the list) where there is
  // room, then beside the others, clear of their buttons; shrunk to the
  // screen. Worked by hand on a 1000 x 800 screen with the main window at
  // (300, 100), 400 x 300.
  void aWindowGoesWhereItCoversLeast() {
    const QRect screen(0, 0, 1000, 800);
    const QRect main(300, 100, 400, 300);
    // Right of the main window: free.
    QCOMPARE(PlaceAmong(QSize(300, 200), {main}, screen), QRect(700, 100, 300, 200));
    // The right taken: left of the main window.
    const QRect first(700, 100, 300, 200);
    QCOMPARE(PlaceAmong(QSize(300, 200), {main, first}, screen), QRect(0, 100, 300, 200));
    // Right and left taken: below the main window.
    const QRect second(0, 100, 300, 200);
    QCOMPARE(PlaceAmong(QSize(300, 200), {main, first, second}, screen), QRect(300, 400, 300, 200));
    // A window as wide as the screen and 500 high: wherever it goes it
    // covers part of the main window (400 x 300 at (300, 100)); at the
    // screen's bottom (top 300) it covers the main window's top 100
    // pixels only, not its buttons (its bottom 80 pixels).
    QCOMPARE(PlaceAmong(QSize(1200, 500), {main}, screen), QRect(0, 300, 1000, 500));
    // Over a large window, one that cannot miss it keeps off its buttons:
    // the tableau at (0, 0), 1000 x 700, its buttons in (0, 620)-(999, 699);
    // a picture of 400 x 300 at the top right corner of the screen covers
    // 400 x 300 of it and none of its buttons.
    const QRect tableau(0, 0, 1000, 700);
    QCOMPARE(PlaceAmong(QSize(400, 300), {tableau}, screen), QRect(600, 0, 400, 300));
    // Where a window must cover one of two, the main window weighs more: on
    // a screen of 800 x 300 held by another window at the left and the main
    // window at the right, a window of 400 x 300 goes over the other one.
    // Without weights the first place on the tie is beside the first
    // window: over the main window.
    const QRect narrow(0, 0, 800, 300), other(0, 0, 400, 300), mainAtRight(400, 0, 400, 300);
    QCOMPARE(PlaceAmong(QSize(400, 300), {other, mainAtRight}, narrow), mainAtRight);
    QCOMPARE(PlaceAmong(QSize(400, 300), {other, mainAtRight}, narrow, {1, kMainWindowWeight}), other);
  }

  // Open, solve, check and an analysis window from the keyboard alone;
  // every menu and item has a mnemonic, distinct within its menu.
  void theKeyboardAlone() {
    auto mnemonics = [](const QList<QAction*>& actions) {
      QStringList letters;
      for (const QAction* action : actions) letters << Mnemonic(action->text());
      return letters;
    };
    QCOMPARE(mnemonics(Form1->MainMenu1->actions()),
             QStringList({QStringLiteral("Ф"), QStringLiteral("Р"), QStringLiteral("П"), QStringLiteral("А")}));
    QCOMPARE(mnemonics(Form1->N1->actions()), QStringList({QStringLiteral("О"), QStringLiteral("М"), QStringLiteral("С"),
                                                           QStringLiteral("И"), QStringLiteral("П")}));
    QCOMPARE(mnemonics(Form1->AnalysisMenu->actions()),
             QStringList({QStringLiteral("Ч"), QStringLiteral("Т"), QStringLiteral("Х"), QStringLiteral("Г"),
                          QStringLiteral("С")}));
    QCOMPARE(Mnemonic(Form1->BitBtn2->text()), QStringLiteral("Ш"));
    QCOMPARE(Mnemonic(Form1->BitBtn3->text()), QStringLiteral("О"));
    QCOMPARE(Mnemonic(Form1->BitBtn1->text()), QStringLiteral("В"));
    QCOMPARE(Mnemonic(Form1->CheckBox1->text()), QStringLiteral("И"));
    // The texts shown stay as they were.
    QCOMPARE(Shown(Form1->BitBtn2->text()), QStringLiteral("Решить"));
    QCOMPARE(Shown(Form1->BitBtn3->text()), QStringLiteral("Проверить "));
    QCOMPARE(Shown(Form1->BitBtn1->text()), QStringLiteral("Выход"));
    QCOMPARE(Shown(Form1->CheckBox1->text()), QStringLiteral("Выводить промежуточную информацию "));

    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    platform_->openAnswers << QStringLiteral("example1.dat");
    QTest::keyClick(Form1, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(Form1->State().loaded);
    QVERIFY(!Form1->State().solved);
    QTest::keyClick(Form1, Qt::Key_F9);
    QVERIFY(Form1->State().solved);
    QCOMPARE(platform_->shown.size(), 1);
    QCOMPARE(platform_->shown.last().window, QStringLiteral("Results"));
    const qsizetype solveLines = platform_->shown.last().memoLines.size();
    QTest::keyClick(Form1, Qt::Key_F9, Qt::ShiftModifier);
    QCOMPARE(platform_->shown.size(), 2);
    QVERIFY(platform_->shown.last().memoLines.size() > solveLines);  // the check's lines
    QTest::keyClick(Form1, Qt::Key_3, Qt::ControlModifier);
    QVERIFY(qobject_cast<TSteps*>(Form1->AnalysisWindow(TForm1::kStepsWindow)));
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QTest::keyClick(Form1, Qt::Key_5, Qt::ControlModifier);
    QVERIFY(qobject_cast<TTableau*>(Form1->AnalysisWindow(TForm1::kTableauWindow)));
    QCOMPARE(Form1->N4->shortcut(), QKeySequence(QKeySequence::Open));
    QCOMPARE(Form1->CreateItem->shortcut(), QKeySequence(QKeySequence::New));
    QCOMPARE(platform_->errors, QStringList());
  }

  // The error box keeps its text and names in its details what the command
  // line says: the file, where the invalid number starts, the trace file a
  // solve could not write and the system's reason.
  void theErrorBoxesSayWhereAndWhy() {
    folder_->Write(QStringLiteral("bad.dat"), "1 0 0 1 0,1");
    Open(*platform_, QStringLiteral("bad.dat"));
    QCOMPARE(platform_->errors, QStringList({QStringLiteral("Invalid numeric input.")}));
    QCOMPARE(platform_->errorDetails,
             QStringList({folder_->Path(QStringLiteral("bad.dat")) + QStringLiteral(": Invalid numeric input (line 1, column 9)")}));

    // The trace file cannot be written: a folder stands in its place.
    Open(*platform_, QStringLiteral("example1.dat"));
    QVERIFY(QDir(folder_->Path(QString())).mkdir(QStringLiteral("Tavq.tmp")));
    Solve();
    QCOMPARE(platform_->errors.size(), 2);
    QCOMPARE(platform_->errors[1], QStringLiteral("I/O error 21."));
    QCOMPARE(platform_->errorDetails[1], folder_->Path(QStringLiteral("Tavq.tmp")) + QStringLiteral(": I/O error 21 (Is a directory)"));

    // The box itself: the text as before, the details beside it.
    const std::unique_ptr<QMessageBox> box = MakeErrorBox(nullptr, QStringLiteral("File access denied."),
                                                          QStringLiteral("/ro/Tavq.tmp: File access denied (Permission denied)"));
    QCOMPARE(box->text(), QStringLiteral("File access denied."));
    QCOMPARE(box->detailedText(), QStringLiteral("/ro/Tavq.tmp: File access denied (Permission denied)"));
    QCOMPARE(box->icon(), QMessageBox::Critical);
  }

  // "Сохранить страницу HTML…" says where the page went, or why it did not.
  void aSavedPageSaysWhereItWent() {
    Open(*platform_, QStringLiteral("example1.dat"));
    Solve();
    Form1->StepsItem->trigger();
    auto* steps = qobject_cast<TSteps*>(Form1->AnalysisWindow(TForm1::kStepsWindow));
    QVERIFY(steps);
    const QString page = folder_->Path(QStringLiteral("steps.html"));
    const QString nowhere = folder_->Path(QStringLiteral("missing/steps.html"));
    platform_->saveAnswers << page << nowhere;
    QTest::mouseClick(steps->SaveButton, Qt::LeftButton);
    QCOMPARE(platform_->messages.last(), QStringLiteral("Страница сохранена: ") + page);
    QVERIFY(QFile::exists(page));
    const qsizetype messages = platform_->messages.size();
    QTest::mouseClick(steps->SaveButton, Qt::LeftButton);
    QCOMPARE(platform_->messages.size(), messages);
    QCOMPARE(platform_->errors, QStringList({QStringLiteral("I/O error 2.")}));
    QCOMPARE(platform_->errorDetails, QStringList({nowhere + QStringLiteral(": I/O error 2 (No such file or directory)")}));
  }

  // F1 in "Симплекс-таблицы" and in "Задача" opens their own topics.
  void theirOwnHelpTopics() {
    QCOMPARE(ReadHelpTopic(QStringLiteral(SIMPLEX_HELP_FILE), kTableauHelpTopic).title, QStringLiteral("Симплекс-таблицы"));
    QCOMPARE(ReadHelpTopic(QStringLiteral(SIMPLEX_HELP_FILE), kEditorHelpTopic).title, QStringLiteral("Задача"));
    Open(*platform_, QStringLiteral("example1.dat"));
    Solve();
    Form1->TableauItem->trigger();
    QWidget* tableau = Form1->AnalysisWindow(TForm1::kTableauWindow);
    tableau->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(tableau));
    QTest::keyClick(tableau, Qt::Key_F1);
    QCOMPARE(platform_->helpShown, QStringList({HelpFile() + QStringLiteral("#2")}));
  }

  // The help viewer closes with Esc and with its button.
  void theHelpViewerClosesWithEsc() {
    QtPlatform().ShowHelp(QStringLiteral(SIMPLEX_HELP_FILE), kExamplesHelpTopic);
    QPointer<HelpViewer> viewer = HelpViewer::Instance();
    QVERIFY(viewer);
    viewer->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    QTest::keyClick(viewer->focusWidget() ? viewer->focusWidget() : viewer.data(), Qt::Key_Escape);
    QTRY_VERIFY(viewer.isNull());
    QtPlatform().ShowHelp(QStringLiteral(SIMPLEX_HELP_FILE), kExamplesHelpTopic);
    viewer = HelpViewer::Instance();
    QCOMPARE(viewer->CloseButton->text(), QStringLiteral("Закрыть"));
    QTest::mouseClick(viewer->CloseButton, Qt::LeftButton);
    QTRY_VERIFY(viewer.isNull());
  }
};

QTEST_MAIN(WindowUseTest)
#include "WindowUseTest.moc"
