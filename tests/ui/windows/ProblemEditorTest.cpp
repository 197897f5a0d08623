// The window "Задача" driven as a user would: a problem created from its
// counts, typed, saved and opened; a loaded example edited with a changed
// relation; a bad cell that cannot be saved; counts the store cannot hold;
// a save whose write fails; and the hint of the main window's grid.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "windows/EditorCommands.h"
#include "FileSizeCap.h"
#include "windows/ProblemCounts.h"
#include "windows/ProblemEditor.h"
#include "widgets/StringGrid.h"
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

// What a solve of the loaded problem gives: the results lines and the
// trace file's bytes.
struct SolveOutput {
  QStringList results;
  QByteArray trace;
};

SolveOutput Solve(ScriptedPlatform& platform) {
  QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton);
  return {platform.shown.isEmpty() ? QStringList() : platform.shown.last().memoLines, ReadAll(QStringLiteral("Tavq.tmp"))};
}

void Type(TProblemEditor& editor, int row, int column, const QString& text) {
  editor.Table->item(row, column)->setText(text);
}

QStringList GridLabels() {
  QStringList labels;
  for (int r = 1; r < Form1->StringGrid1->RowCount(); ++r) labels << Form1->StringGrid1->Cell(0, r);
  return labels;
}

// The window "Задача" on a blank problem of two "<=" rows and two
// variables, shown.
std::unique_ptr<TProblemEditor> BlankEditor(const QString& suggested) {
  auto editor = std::make_unique<TProblemEditor>(simplex::models::ProblemDraft::Blank(0, 0, 2, 2, "0.0001"), suggested);
  editor->show();
  return editor;
}

// example2.dat, its rows turned round: the second row as ">=" first.
const QByteArray kTurnedExample2 = "1 0 1 2 0.0001\r\n3 1\r\n1 2\r\n-1 -1\r\n6 4\r\n";

}  // namespace

class ProblemEditorTest : public FormsTest {
  Q_OBJECT

 public:
  ProblemEditorTest()
      : FormsTest({QStringLiteral("example2.dat"), QStringLiteral("example2.res"), QStringLiteral("Tavik.txt")}) {}

 private slots:
  void menuItems() {
    QStringList items;
    for (QAction* item : Form1->N1->actions()) items << Shown(item->text());
    QCOMPARE(items, QStringList({QStringLiteral("Открыть"), QStringLiteral("Открыть модель MathProg с данными..."),
                                 QStringLiteral("Создать..."),
                                 QStringLiteral("Изменить задачу..."), QStringLiteral("Открыть папку с задачами")}));
    QVERIFY(Form1->CreateItem->isEnabled());
    QVERIFY(!Form1->EditItem->isEnabled());
    platform_->openAnswers << folder_->Path(QStringLiteral("example2.dat"));
    Form1->N4->trigger();
    QVERIFY(Form1->EditItem->isEnabled());
    // A file that cannot be read leaves nothing to edit.
    folder_->Write(QStringLiteral("bad.dat"), "1 0 0 1 0,1");
    platform_->openAnswers << folder_->Path(QStringLiteral("bad.dat"));
    Form1->N4->trigger();
    QVERIFY(!Form1->EditItem->isEnabled());
  }

  // Created 2 x 2, typed, saved: the files are those of the prepared
  // example, and the solve gives its results and its trace byte for byte.
  void createTypeSaveSolve() {
    const QString saved = folder_->Path(QStringLiteral("typed.dat"));
    platform_->saveAnswers << saved;
    int editors = 0;
    platform_->whileShown = [&](QDialog& window) {
      if (auto* counts = qobject_cast<TProblemCounts*>(&window)) {
        counts->Count(1)->setValue(0);
        counts->Count(2)->setValue(0);
        counts->Count(3)->setValue(2);
        counts->Count(4)->setValue(2);
        QTest::mouseClick(counts->OkButton, Qt::LeftButton);
        return;
      }
      auto* editor = qobject_cast<TProblemEditor*>(&window);
      if (!editor) return;
      ++editors;
      QCOMPARE(editor->windowTitle(), QStringLiteral("Задача"));
      QCOMPARE(editor->Table->rowCount(), 3);
      QCOMPARE(editor->Table->columnCount(), 5);  // label, relation, X1, X2, b
      QCOMPARE(editor->RelationBox(0)->currentText(), QStringLiteral("<="));
      QCOMPARE(editor->RelationBox(2)->currentText(), QStringLiteral("min"));
      Type(*editor, 0, 2, QStringLiteral("1"));
      Type(*editor, 0, 0, QStringLiteral("Первое ограничение"));
      Type(*editor, 0, 3, QStringLiteral("2"));
      Type(*editor, 0, 4, QStringLiteral("4"));
      Type(*editor, 1, 0, QStringLiteral("Второе ограничение"));
      Type(*editor, 1, 2, QStringLiteral("3"));
      Type(*editor, 1, 3, QStringLiteral("1"));
      Type(*editor, 1, 4, QStringLiteral("6"));
      Type(*editor, 2, 0, QStringLiteral("Целевая функция"));
      Type(*editor, 2, 2, QStringLiteral("-1"));
      Type(*editor, 2, 3, QStringLiteral("-1"));
      QVERIFY(editor->FaultLabel->isHidden());
      QTest::mouseClick(editor->SaveButton, Qt::LeftButton);
      QCOMPARE(editor->SavedPath(), std::optional<QString>(saved));
    };
    Form1->CreateItem->trigger();
    QCOMPARE(editors, 1);
    QCOMPARE(platform_->errors, QStringList());
    QCOMPARE(platform_->messages, QStringList());
    QCOMPARE(platform_->saveAsked,
             QStringList({QStringLiteral("Сохранить задачу|") + QDir::current().filePath(QStringLiteral("задача.dat"))}));
    QCOMPARE(ReadAll(saved), ReadAll(folder_->Path(QStringLiteral("example2.dat"))));
    QCOMPARE(ReadAll(folder_->Path(QStringLiteral("typed.res"))), ReadAll(folder_->Path(QStringLiteral("example2.res"))));

    // The saved file is what is loaded.
    QCOMPARE(Form1->Edit4->text(), QStringLiteral("2"));
    QCOMPARE(GridLabels(), QStringList({QStringLiteral("Первое ограничение"), QStringLiteral("Второе ограничение"),
                                        QStringLiteral("Целевая функция")}));
    platform_->whileShown = nullptr;
    const SolveOutput typed = Solve(*platform_);
    platform_->openAnswers << folder_->Path(QStringLiteral("example2.dat"));
    Form1->N4->trigger();
    const SolveOutput fromFile = Solve(*platform_);
    QVERIFY(!typed.results.isEmpty());
    QVERIFY(!typed.trace.isEmpty());
    QCOMPARE(typed.results, fromFile.results);
    QCOMPARE(typed.trace, fromFile.trace);
  }

  // The loaded example with its second row's relation changed from <= to
  // >=: saved in the store's order with the labels, said so, and solved as
  // the same problem written by hand.
  void editRelationOfLoadedExample() {
    platform_->openAnswers << folder_->Path(QStringLiteral("example2.dat"));
    Form1->N4->trigger();
    const QString saved = folder_->Path(QStringLiteral("turned.dat"));
    platform_->saveAnswers << saved;
    platform_->whileShown = [&](QDialog& window) {
      auto* editor = qobject_cast<TProblemEditor*>(&window);
      if (!editor) return;
      QCOMPARE(editor->Table->item(0, 0)->text(), QStringLiteral("Первое ограничение"));
      QCOMPARE(editor->Table->item(1, 2)->text(), QStringLiteral("3"));
      QVERIFY(editor->OrderLabel->isHidden());
      editor->RelationBox(1)->setCurrentIndex(0);
      QCOMPARE(editor->RelationBox(1)->currentText(), QStringLiteral(">="));
      QVERIFY(!editor->OrderLabel->isHidden());
      QTest::mouseClick(editor->SaveButton, Qt::LeftButton);
    };
    Form1->EditItem->trigger();
    platform_->whileShown = nullptr;
    QCOMPARE(platform_->saveAsked,
             QStringList({QStringLiteral("Сохранить задачу|") + folder_->Path(QStringLiteral("example2.dat"))}));
    QCOMPARE(platform_->errors, QStringList());
    QCOMPARE(platform_->messages,
             QStringList({QStringLiteral("Строки записаны в порядке файла данных: сначала >=, затем =, затем <=. "
                                         "Переставлены: строка 2 «Второе ограничение» (>=) стала 1-й; "
                                         "строка 1 «Первое ограничение» (<=) стала 2-й.")}));
    QCOMPARE(ReadAll(saved), kTurnedExample2);
    QCOMPARE(ReadAll(folder_->Path(QStringLiteral("turned.res"))),
             Cp1251Lines({QStringLiteral("Второе ограничение"), QStringLiteral("Первое ограничение"),
                          QStringLiteral("Целевая функция")}));
    QCOMPARE(Form1->Edit1->text(), QStringLiteral("1"));
    QCOMPARE(GridLabels(), QStringList({QStringLiteral("Второе ограничение"), QStringLiteral("Первое ограничение"),
                                        QStringLiteral("Целевая функция")}));
    const SolveOutput edited = Solve(*platform_);

    folder_->Write(QStringLiteral("hand.dat"), kTurnedExample2);
    platform_->openAnswers << folder_->Path(QStringLiteral("hand.dat"));
    Form1->N4->trigger();
    const SolveOutput byHand = Solve(*platform_);
    QVERIFY(!edited.results.isEmpty());
    QCOMPARE(edited.results, byHand.results);
    QCOMPARE(edited.trace, byHand.trace);
  }

  // A bad cell is marked at once with the reader's message, and saving is
  // refused naming it; no file name is asked for and nothing is written.
  void badCellIsNotSaved() {
    platform_->openAnswers << folder_->Path(QStringLiteral("example2.dat"));
    Form1->N4->trigger();
    const QByteArray before = ReadAll(folder_->Path(QStringLiteral("example2.dat")));
    bool open = false;
    platform_->whileShown = [&](QDialog& window) {
      auto* editor = qobject_cast<TProblemEditor*>(&window);
      if (!editor) return;
      Type(*editor, 1, 3, QStringLiteral("1,5"));
      QTableWidgetItem* bad = editor->Table->item(1, 3);
      QCOMPARE(bad->toolTip(), QStringLiteral("Не число: нужна запись вида 2, -0.5 или 1.5e-3 (дробная часть через точку, в пределах 80-битных чисел)"));
      QVERIFY(bad->background().color() != QColor(Qt::white) && bad->background().style() != Qt::NoBrush);
      QVERIFY(!editor->FaultLabel->isHidden());
      QCOMPARE(editor->FaultLabel->text(),
               QStringLiteral("Не сохраняется (ячеек с ошибкой: 1): строка 2 «Второе ограничение», X2: "
                              "Не число: нужна запись вида 2, -0.5 или 1.5e-3 (дробная часть через точку, в пределах 80-битных чисел)"));
      editor->Table->setCurrentCell(0, 0);
      QTest::mouseClick(editor->SaveButton, Qt::LeftButton);
      QCOMPARE(editor->Table->currentRow(), 1);
      QCOMPARE(editor->Table->currentColumn(), 3);
      QVERIFY(!editor->SavedPath());
      open = true;
    };
    Form1->EditItem->trigger();
    QVERIFY(open);
    QCOMPARE(platform_->errors,
             QStringList({QStringLiteral("Нельзя сохранить: строка 2 «Второе ограничение», X2: "
                                         "Не число: нужна запись вида 2, -0.5 или 1.5e-3 (дробная часть через точку, в пределах 80-битных чисел).")}));
    QCOMPARE(platform_->saveAsked, QStringList());
    QCOMPARE(ReadAll(folder_->Path(QStringLiteral("example2.dat"))), before);
  }

  // Counts beyond the store are refused in the dialog with the store's
  // message; counts that fit open the editor with that many rows.
  void countsBeyondTheStoreAreRefused() {
    int rows = -1;
    platform_->whileShown = [&](QDialog& window) {
      if (auto* counts = qobject_cast<TProblemCounts*>(&window)) {
        counts->Count(1)->setValue(100);
        counts->Count(3)->setValue(30);
        QTest::mouseClick(counts->OkButton, Qt::LeftButton);
        QCOMPARE(counts->MessageLabel->text(),
                 QStringLiteral("Задача не помещается в программу: G = 100, E = 0, L = 30, N = 2 дают M = G+E+L = 130 и "
                                "N+2G+E+L = 232; все числа должны быть неотрицательными, M не больше 120, "
                                "N+2G+E+L не больше 360"));
        QVERIFY(!counts->Draft());
        QCOMPARE(counts->result(), int(QDialog::Rejected));
        counts->PrecisionEdit->setText(QStringLiteral("0,001"));
        counts->Count(3)->setValue(20);
        QTest::mouseClick(counts->OkButton, Qt::LeftButton);
        QCOMPARE(counts->MessageLabel->text(), QStringLiteral("Точность: Не число: нужна запись вида 2, -0.5 или 1.5e-3 (дробная часть через точку, в пределах 80-битных чисел)"));
        counts->PrecisionEdit->setText(QStringLiteral("0.001"));
        QTest::mouseClick(counts->OkButton, Qt::LeftButton);
        QVERIFY(counts->Draft());
        return;
      }
      if (auto* editor = qobject_cast<TProblemEditor*>(&window)) {
        rows = editor->Draft().Rows();
        QCOMPARE(editor->PrecisionEdit->text(), QStringLiteral("0.001"));
        // The store is full: one more row does not fit, and says why.
        editor->Table->setCurrentCell(0, 2);
        QTest::mouseClick(editor->AddRowButton, Qt::LeftButton);
        QCOMPARE(editor->Draft().Rows(), 120);
        QTest::mouseClick(editor->CancelButton, Qt::LeftButton);
      }
    };
    Form1->CreateItem->trigger();
    QCOMPARE(rows, 120);
    QCOMPARE(platform_->errors.size(), 1);
    QVERIFY(platform_->errors[0].startsWith(QStringLiteral("Задача не помещается в программу: G = 101, E = 0, L = 20")));
    // Cancelled: nothing saved, nothing opened.
    QVERIFY(!Form1->BitBtn2->isEnabled());
  }

  // A save over an existing file whose write fails (the process may not
  // write files that large) leaves the old file whole; the next save
  // replaces it whole.
  void failedOverwriteKeepsTheOldFile() {
    platform_->openAnswers << folder_->Path(QStringLiteral("example2.dat"));
    Form1->N4->trigger();
    const QString target = folder_->Path(QStringLiteral("example2.dat"));
    const QByteArray before = ReadAll(target);
    const QByteArray namesBefore = ReadAll(folder_->Path(QStringLiteral("example2.res")));
    platform_->saveAnswers << target << target;
    int attempts = 0;
    platform_->whileShown = [&](QDialog& window) {
      auto* editor = qobject_cast<TProblemEditor*>(&window);
      if (!editor) return;
      Type(*editor, 2, 2, QStringLiteral("-2"));
      {
        const simplex::testing::LowerFileSizeLimit limit(16);
        QTest::mouseClick(editor->SaveButton, Qt::LeftButton);
        ++attempts;
      }
      QVERIFY(!editor->SavedPath());
      QCOMPARE(ReadAll(target), before);
      QCOMPARE(ReadAll(folder_->Path(QStringLiteral("example2.res"))), namesBefore);
      QCOMPARE(QDir::current().entryList(QDir::Files).size(), 3);  // nothing left behind
      QTest::mouseClick(editor->SaveButton, Qt::LeftButton);
      ++attempts;
      QVERIFY(editor->SavedPath());
    };
    Form1->EditItem->trigger();
    QCOMPARE(attempts, 2);
    QCOMPARE(platform_->errors, QStringList({target + QStringLiteral(": Файл не записан (File too large).")}));
    QCOMPARE(ReadAll(target), QByteArray("0 0 2 2 0.0001\r\n1 2\r\n3 1\r\n-2 -1\r\n4 6\r\n"));
    QCOMPARE(ReadAll(folder_->Path(QStringLiteral("example2.res"))), namesBefore);
    QCOMPARE(Form1->StringGrid1->Cell(2, 3), QStringLiteral("-2"));
  }

  // Nothing typed: every way out closes the window without a question.
  // Typed: "Отмена", Esc and closing the window each ask "Сохранить
  // изменения?"; "Отмена" in the question goes back to the typing,
  // "Не сохранять" closes with nothing written, "Сохранить" saves as the
  // button does and closes once the file is written.
  void theTypedWorkIsNotThrownAwayWithoutAQuestion() {
    using Answer = Platform::SaveAnswer;
    const QString suggested = folder_->Path(QStringLiteral("typed.dat"));
    {
      auto editor = BlankEditor(suggested);
      QTest::mouseClick(editor->CancelButton, Qt::LeftButton);
      QVERIFY(!editor->isVisible());
      QCOMPARE(editor->result(), int(QDialog::Rejected));
      editor = BlankEditor(suggested);
      QTest::keyClick(editor->Table, Qt::Key_Escape);
      QVERIFY(!editor->isVisible());
      editor = BlankEditor(suggested);
      QVERIFY(editor->close());
      // A number typed and typed back as it was is no change either.
      editor = BlankEditor(suggested);
      Type(*editor, 0, 2, QStringLiteral("5"));
      Type(*editor, 0, 2, QStringLiteral("0"));
      QTest::mouseClick(editor->CancelButton, Qt::LeftButton);
      QVERIFY(!editor->isVisible());
      QCOMPARE(platform_->questions, QStringList());
    }

    auto editor = BlankEditor(suggested);
    Type(*editor, 0, 2, QStringLiteral("5"));
    platform_->saveQuestionAnswers = {Answer::Cancel, Answer::Cancel, Answer::Cancel};
    QTest::mouseClick(editor->CancelButton, Qt::LeftButton);
    QVERIFY(editor->isVisible());
    editor->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(editor.get()));
    QTest::keyClick(editor->Table, Qt::Key_Escape);
    QVERIFY(editor->isVisible());
    QVERIFY(!editor->close());
    QVERIFY(editor->isVisible());
    QCOMPARE(platform_->questions, QStringList(3, QStringLiteral("Сохранить изменения?")));
    QTest::keyClick(editor->Table, Qt::Key_F1);  // the window's own help topic
    QCOMPARE(platform_->helpShown, QStringList({HelpFile() + QStringLiteral("#3")}));

    // A number still being typed counts: the second Esc, after the one
    // that leaves the cell's editor, asks; the first does not.
    editor = BlankEditor(suggested);
    editor->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(editor.get()));
    editor->Table->setCurrentCell(1, 3);
    editor->Table->editItem(editor->Table->item(1, 3));
    QWidget* cell = QApplication::focusWidget();
    QVERIFY(cell && cell != editor->Table);
    QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(cell, QStringLiteral("7"));
    platform_->saveQuestionAnswers = {Answer::Discard};
    QVERIFY(editor->close());
    QCOMPARE(platform_->questions.size(), 4);
    QCOMPARE(editor->Draft().Cell({1, 1}), std::string("7"));
    QVERIFY(!editor->SavedPath());

    editor = BlankEditor(suggested);
    editor->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(editor.get()));
    Type(*editor, 1, 2, QStringLiteral("3"));
    editor->Table->setCurrentCell(1, 2);
    editor->Table->setFocus();
    platform_->saveQuestionAnswers = {Answer::Cancel};
    QTest::keyClick(editor->Table, Qt::Key_Escape);
    QCOMPARE(platform_->questions.size(), 5);  // Esc outside a cell's editor asks at once
    QVERIFY(editor->isVisible());
    // "Сохранить": the save dialog, the file written, the window closed.
    platform_->saveQuestionAnswers = {Answer::Save};
    platform_->saveAnswers << suggested;
    QVERIFY(editor->close());
    QCOMPARE(platform_->questions.size(), 6);
    QCOMPARE(editor->SavedPath(), std::optional<QString>(suggested));
    QCOMPARE(editor->result(), int(QDialog::Accepted));
    QCOMPARE(ReadAll(suggested), QByteArray("0 0 2 2 0.0001\r\n0 0\r\n3 0\r\n0 0\r\n0 0\r\n"));
    QCOMPARE(platform_->errors, QStringList());
  }

  // A maximum is offered the LP file, which keeps it; the window says
  // what a data file would do with it. A minimum is offered the data file.
  void aMaximumIsOfferedTheLpFile() {
    const QString suggested = folder_->Path(QStringLiteral("typed.dat"));
    auto editor = BlankEditor(suggested);
    QVERIFY(editor->MaximumLabel->isHidden());
    const QString lp = folder_->Path(QStringLiteral("typed.lp"));
    platform_->saveAnswers << QString() << QString() << lp;
    QTest::mouseClick(editor->SaveButton, Qt::LeftButton);  // the scripted cancel
    editor->RelationBox(2)->setCurrentIndex(1);
    QVERIFY(!editor->MaximumLabel->isHidden());
    QCOMPARE(editor->MaximumLabel->text(),
             QStringLiteral("Максимум: файл LP (его предлагает «Сохранить») сохранит задачу как максимум. Файл данных "
                            "хранит только минимум: в нём будет минимум −c (знаки стоимостей изменены), программа "
                            "покажет минимум — максимум со знаком минус, — и при следующем открытии файла задача "
                            "останется минимумом."));
    Type(*editor, 0, 2, QStringLiteral("1"));
    Type(*editor, 0, 4, QStringLiteral("4"));
    Type(*editor, 2, 2, QStringLiteral("3"));
    QTest::mouseClick(editor->SaveButton, Qt::LeftButton);
    QCOMPARE(platform_->saveAsked, QStringList({QStringLiteral("Сохранить задачу|") + suggested,
                                                QStringLiteral("Сохранить задачу|") + lp}));
    QCOMPARE(platform_->saveFilters, QStringList({QStringLiteral("Исходные данные  (*.dat);;Модели LP (*.lp)"),
                                                  QStringLiteral("Модели LP (*.lp);;Исходные данные  (*.dat)")}));
    QVERIFY(!editor->SavedPath());  // the scripted cancel
    QTest::mouseClick(editor->SaveButton, Qt::LeftButton);
    QCOMPARE(editor->SavedPath(), std::optional<QString>(lp));
    // The maximum as typed: 3 X1 over X1 <= 4 and the row of zeros.
    QCOMPARE(ReadAll(lp), QByteArray("\\ Simplex precision: 0.0001\nMaximize\n Z: 3 X1 + 0 X2\nSubject To\n R1: X1 <= 4\n"
                                     " R2: 0 X1 <= 0\nEnd\n"));
  }

  // The first edit of the main window's grid shows the hint once; a new
  // problem brings the status line's own text back.
  void gridEditShowsTheHintOnce() {
    platform_->openAnswers << folder_->Path(QStringLiteral("example2.dat"));
    Form1->N4->trigger();
    const QString statusLine = Form1->StatusText->text();
    auto editCell = [](const QString& text) {
      StringGrid& grid = *Form1->StringGrid1;
      grid.setFocus();
      grid.setCurrentCell(0, 1);
      grid.editItem(grid.item(0, 1));
      QWidget* editor = QApplication::focusWidget();
      QVERIFY(editor && editor != &grid);
      QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(editor, text);
      QTest::keyClick(editor, Qt::Key_Return);
      // The delegate commits the text from the event loop.
      QCoreApplication::processEvents();
      QCOMPARE(grid.item(0, 1)->text(), text);
    };
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    editCell(QStringLiteral("5"));
    QCOMPARE(Form1->StatusText->text(), QString::fromUtf8(kGridEditHint));
    QVERIFY(QFontMetrics(Form1->StatusText->font()).horizontalAdvance(Form1->StatusText->text()) <= 536);
    platform_->openAnswers << folder_->Path(QStringLiteral("example2.dat"));
    Form1->N4->trigger();
    QCOMPARE(Form1->StatusText->text(), statusLine);
    QVERIFY(Form1->StatusText->font().bold());
    editCell(QStringLiteral("6"));
    QCOMPARE(Form1->StatusText->text(), statusLine);
  }
};

QTEST_MAIN(ProblemEditorTest)
#include "ProblemEditorTest.moc"
