// The main window driven as a user would: start-up state, open, solve,
// results, check, the button states between them, and the messages and
// error boxes of the commands.
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include "windows/HelpViewer.h"
#include "widgets/MemoView.h"
#include "widgets/StringGrid.h"
#include "UiTestSupport.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"

using namespace simplex::ui;
using namespace simplex::ui::testing;

namespace {

// The report of example1.dat (x1 + x2 >= 1, x1 - x2 = 0, x1 + 2 x2 <= 4,
// minimise -x1 - 2 x2): x1 = x2 = 4/3; row 1 is slack, so Pi = (0, 0, 1);
// the minimum is -4. Phase 1 brings x1 into row 2 and x2 into row 1.
const QStringList kExample1Report = {
    QStringLiteral("********************* ОКОНЧАТЕЛЬНОЕ  РЕШЕНИЕ: **************************"),
    QStringLiteral("***************** X (базисные, то есть не равные нулю) ***************** "),
    QStringLiteral("  X[  2] =    1.333"),
    QStringLiteral("  X[  1] =    1.333"),
    QStringLiteral(" "),
    QStringLiteral("*********** Симплекс-множители (Pi) ****************"),
    QStringLiteral(" "),
    QStringLiteral("Pi[  1] =    0.000"),
    QStringLiteral("Pi[  2] =    0.000"),
    QStringLiteral("Pi[  3] =    1.000"),
    QStringLiteral(" "),
    QStringLiteral("---------------------------------------------------------"),
    QStringLiteral("Минимум целевой функции = -4.000"),
    QStringLiteral("****** Решение задачи окончено. ********"),
    QStringLiteral("****** Подробности решения - в текстовом файле Tavq.tmp ********"),
};

// The check of that solution: row 1 has 8/3 >= 1, row 2 0 = 0, row 3 4 <= 4;
// only row 1 is not tight and its multiplier is 0.
const QStringList kExample1Check = {
    QString(),
    QString(),
    QStringLiteral(" - - -- - -  ПРОВЕРКА: - - -- - - -- "),
    QStringLiteral("Ограничение №1 выполнено: 2.66666666666667 >= 1"),
    QStringLiteral("Ограничение №2 выполнено: 0 = 0"),
    QStringLiteral("Ограничение №3 выполнено: 4 <= 4"),
    QString(),
    QStringLiteral("- - - - ВЫВОД №1: - - - - "),
    QStringLiteral("Полученное решение является допустимым "),
    QStringLiteral(" "),
    QStringLiteral("- - - - - - ВЫВОД №2 - - - - - - "),
    QStringLiteral(" Полученное решение является оптимальным. Контрольное число = 0 - ( должно быть близко к нулю )"),
};

// example1.dat in the grid, [row][column], labelled by example1.res.
const QList<QStringList> kExample1Grid = {
    {QString(), QStringLiteral("b[i]"), QStringLiteral("a[i,1]"), QStringLiteral("a[i,2]")},
    {QStringLiteral("Сумма не меньше единицы"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")},
    {QStringLiteral("Равенство переменных"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("-1")},
    {QStringLiteral("Ограничение ресурса"), QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("2")},
    {QStringLiteral("Целевая функция"), QString(), QStringLiteral("-1"), QStringLiteral("-2")},
};

QList<QStringList> GridCells(const StringGrid& grid) {
  QList<QStringList> rows;
  for (int r = 0; r < grid.RowCount(); ++r) {
    QStringList row;
    for (int c = 0; c < grid.ColCount(); ++c) row << grid.Cell(c, r);
    rows << row;
  }
  return rows;
}

QStringList ResultsLines() { return MemoLines(*Results->Memo1); }

QStringList Edits() {
  QStringList texts;
  for (int i = 1; i <= 5; ++i) texts << Form1->Edit(i)->text();
  return texts;
}

// "Решить" and "Проверить " enabled?
QPair<bool, bool> Buttons() { return {Form1->BitBtn2->isEnabled(), Form1->BitBtn3->isEnabled()}; }

}  // namespace

class MainWindowTest : public FormsTest {
  Q_OBJECT

 public:
  MainWindowTest()
      : FormsTest({QStringLiteral("example1.dat"), QStringLiteral("example1.res"), QStringLiteral("infeasible.dat"),
                   QStringLiteral("unbounded.dat"), QStringLiteral("Tavik.txt")}) {}

 private slots:
  void startUpState() {
    QCOMPARE(Form1->windowTitle(), QStringLiteral("    Решение задачи линейного программирования."));
    QStringList menu;
    for (QAction* item : Form1->MainMenu1->actions()) menu << Shown(item->text());
    QCOMPARE(menu, QStringList({QStringLiteral("Файл"), QStringLiteral("Результаты"), QStringLiteral("Подсказка"),
                                QStringLiteral("Анализ")}));
    QCOMPARE(Form1->N1->actions().first(), Form1->N4);
    QCOMPARE(Shown(Form1->N4->text()), QStringLiteral("Открыть"));
    QVERIFY(Form1->N1->actions().contains(Form1->FolderItem));

    QCOMPARE(Form1->StringGrid1->ColCount(), 5);
    QCOMPARE(Form1->StringGrid1->RowCount(), 5);
    QList<QStringList> empty(5, QStringList(5, QString()));
    empty[0][1] = QStringLiteral("b[i]");
    QCOMPARE(GridCells(*Form1->StringGrid1), empty);
    QCOMPARE(Edits(), QStringList(5, QString()));
    QVERIFY(!Form1->CheckBox1->isChecked());
    QCOMPARE(Buttons(), qMakePair(false, false));

    QCOMPARE(Form1->StatusText->text(), QStringLiteral("   Справка о подготовленных примерах - жми клавишу F1"));
    QCOMPARE(Form1->StatusText->font().pointSize(), 10);
    QVERIFY(Form1->StatusText->font().bold());
    QCOMPARE(Form1->StatusBar1->geometry(), QRect(0, Form1->height() - 19, 536, 19));
    QCOMPARE(Form1->centralWidget()->size(), QSize(536, 416));
  }

  // Every control at its place, and every caption whole in it.
  void layoutAndCaptions() {
    const struct {
      QWidget* control;
      QRect place;
    } places[] = {
        {Form1->Label2, {8, 8, 150, 13}},       {Form1->Label3, {8, 36, 147, 13}},
        {Form1->Label4, {312, 4, 153, 13}},     {Form1->Label5, {352, 28, 116, 13}},
        {Form1->Label6, {360, 52, 103, 13}},    {Form1->Edit1, {160, 4, 57, 21}},
        {Form1->Edit2, {160, 32, 57, 21}},      {Form1->Edit3, {472, 0, 57, 21}},
        {Form1->Edit4, {472, 24, 57, 21}},      {Form1->Edit5, {472, 48, 57, 21}},
        {Form1->StringGrid1, {4, 72, 525, 309}}, {Form1->CheckBox1, {8, 384, 229, 29}},
        {Form1->BitBtn3, {300, 384, 85, 29}},   {Form1->BitBtn2, {384, 384, 73, 29}},
        {Form1->BitBtn1, {456, 384, 73, 29}},
    };
    for (const auto& p : places) QCOMPARE(p.control->geometry(), p.place);

    for (QLabel* label : {Form1->Label2, Form1->Label3, Form1->Label4, Form1->Label5, Form1->Label6}) {
      const QFontMetrics metrics(label->font());
      QVERIFY2(metrics.horizontalAdvance(label->text().trimmed()) <= label->width(), qPrintable(label->text()));
      QVERIFY(metrics.height() <= label->height());
    }
    // Picture, gap and caption side by side within the button's frame.
    for (QPushButton* button : {Form1->BitBtn1, Form1->BitBtn2, Form1->BitBtn3}) {
      QStyleOptionButton option;
      option.initFrom(button);
      const QRect inside = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
      const int content = button->iconSize().width() + 4 +
                          QFontMetrics(button->font()).horizontalAdvance(button->text().trimmed());
      QVERIFY2(content <= inside.width(), qPrintable(button->text() + QString::number(inside.width())));
      QVERIFY(!button->icon().isNull());
    }
    QVERIFY(Form1->CheckBox1->sizeHint().width() <= Form1->CheckBox1->width());
    const QFontMetrics status(Form1->StatusText->font());
    QVERIFY(status.horizontalAdvance(Form1->StatusText->text()) <= 536);
    QVERIFY(status.height() <= 19);
  }

  // Two 16 x 16 images from one 32 x 16 bitmap of at most 16 colours: the
  // enabled one and a greyed copy, the olive background transparent.
  void buttonPictures() {
    for (const QString& resource : {QStringLiteral(":/pictures/Calculator.png"), QStringLiteral(":/pictures/Computer.png")}) {
      const QImage bitmap(resource);
      QCOMPARE(bitmap.size(), QSize(32, 16));
      QVERIFY(bitmap.colorCount() > 0 && bitmap.colorCount() <= 16);
      QCOMPARE(QColor(bitmap.pixel(0, 15)), QColor(128, 128, 0));
    }
    for (QPushButton* button : {Form1->BitBtn2, Form1->BitBtn3}) {
      const QImage enabled = button->icon().pixmap(16, QIcon::Normal).toImage();
      const QImage disabled = button->icon().pixmap(16, QIcon::Disabled).toImage();
      QCOMPARE(enabled.size(), QSize(16, 16));
      QVERIFY(enabled != disabled);
      for (const QImage& image : {enabled, disabled}) {
        QCOMPARE(qAlpha(image.pixel(0, 15)), 0);
        QCOMPARE(qAlpha(image.pixel(8, 8)), 255);
      }
    }
  }

  void openSolveResultsCheck() {
    Open(*platform_, QStringLiteral("example1.dat"));
    QCOMPARE(platform_->messages, QStringList());
    QCOMPARE(GridCells(*Form1->StringGrid1), kExample1Grid);
    QCOMPARE(Edits(), QStringList({"1", "1", "1", "2", "0.0001"}));
    for (int c = 1; c <= 3; ++c) QCOMPARE(Form1->StringGrid1->ColWidth(c), 36);
    QCOMPARE(Buttons(), qMakePair(true, false));

    Solve();
    QCOMPARE(platform_->errors, QStringList());
    QCOMPARE(platform_->shown.size(), 1);
    QCOMPARE(platform_->shown[0].window, QStringLiteral("Results"));
    QCOMPARE(platform_->shown[0].memoLines, kExample1Report);
    QCOMPARE(Buttons(), qMakePair(false, true));
    QVERIFY(QFileInfo::exists(QStringLiteral("Tavq.tmp")));

    Check();
    QCOMPARE(platform_->shown.size(), 2);
    QCOMPARE(platform_->shown[1].memoLines, kExample1Report + kExample1Check);
    QCOMPARE(Buttons(), qMakePair(false, true));

    // Running the check again appends its block again.
    Check();
    QCOMPARE(ResultsLines(), kExample1Report + kExample1Check + kExample1Check);

    // "Результаты" shows the window as it is.
    Form1->N7->trigger();
    QCOMPARE(platform_->shown.size(), 4);
    QCOMPARE(platform_->shown[3].memoLines, kExample1Report + kExample1Check + kExample1Check);
    QCOMPARE(Buttons(), qMakePair(false, true));

    // A second open allows the next solve, which starts on an empty memo.
    Open(*platform_, QStringLiteral("example1.dat"));
    QCOMPARE(Buttons(), qMakePair(true, false));
    Solve();
    QCOMPARE(ResultsLines(), kExample1Report);
    QCOMPARE(Buttons(), qMakePair(false, true));
  }

  void resultsBeforeAnySolveAreEmpty() {
    Form1->N7->trigger();
    QCOMPARE(platform_->shown.size(), 1);
    QCOMPARE(platform_->shown[0].memoLines, QStringList());
  }

  void editedCellsDoNotChangeTheSolve() {
    Open(*platform_, QStringLiteral("example1.dat"));
    Form1->StringGrid1->SetCell(2, 1, QStringLiteral("100"));
    Form1->StringGrid1->SetCell(1, 3, QStringLiteral("-7"));
    Form1->Edit1->setText(QStringLiteral("9"));
    // The box counts only at the moment a file is opened.
    Form1->CheckBox1->setChecked(true);
    Solve();
    QCOMPARE(ResultsLines(), kExample1Report);
  }

  // The box counts at the moment a file is opened: then every pivot and
  // table heading goes to the results too. example2.dat (x1 + 2 x2 <= 4,
  // 3 x1 + x2 <= 6, minimise -x1 - x2) takes two pivots: x1 replaces the
  // slack of row 2, then x2 the slack of row 1; x = (1.6, 1.2), Pi = (0.4,
  // 0.2), minimum -2.8.
  void detailsFromTheCheckBoxAtOpen() {
    QFile::copy(ExampleFile(QStringLiteral("example2.dat")), QStringLiteral("example2.dat"));
    Form1->CheckBox1->setChecked(true);
    Open(*platform_, QStringLiteral("example2.dat"));
    Form1->CheckBox1->setChecked(false);
    Solve();
    const QString heading = QStringLiteral("Базис Значение Обращение базиса");
    const QString column = QStringLiteral("   A'is");
    const QString blank = QStringLiteral(" ");
    const QStringList expected = {
        blank, QStringLiteral("X1вводит В,Х4в условии2выведен из базиса"), blank, heading, column,
        blank, QStringLiteral("X2вводит В,Х3в условии1выведен из базиса"), blank, heading, column,
        blank, heading, blank,
        kExample1Report[0], kExample1Report[1],
        QStringLiteral("  X[  2] =    1.200"),
        QStringLiteral("  X[  1] =    1.600"),
        blank, kExample1Report[5], blank,
        QStringLiteral("Pi[  1] =    0.400"),
        QStringLiteral("Pi[  2] =    0.200"),
        kExample1Report[11],
        QStringLiteral("Минимум целевой функции = -2.800"),
        kExample1Report[13], kExample1Report[14],
    };
    QCOMPARE(ResultsLines(), expected);
  }

  void cancelledDialogChangesNothing() {
    Open(*platform_, QString());
    QCOMPARE(platform_->messages, QStringList());
    QCOMPARE(Buttons(), qMakePair(false, false));
    QCOMPARE(Form1->StringGrid1->Cell(1, 0), QStringLiteral("b[i]"));
  }

  void missingDataFile() {
    Open(*platform_, QStringLiteral("example1.dat"));
    Open(*platform_, QStringLiteral("absent.dat"));
    QCOMPARE(platform_->messages, QStringList({QStringLiteral("Файл не найден...")}));
    QCOMPARE(platform_->errors, QStringList());
    // Nothing changes: the loaded problem can still be solved.
    QCOMPARE(Buttons(), qMakePair(true, false));
    QCOMPARE(GridCells(*Form1->StringGrid1), kExample1Grid);
  }

  void missingNamesFile() {
    QFile::copy(QStringLiteral("example1.dat"), QStringLiteral("plain.dat"));
    Open(*platform_, QStringLiteral("plain.dat"));
    const QString names = QDir::current().absoluteFilePath(QStringLiteral("plain.res"));
    QCOMPARE(platform_->messages,
             QStringList({QStringLiteral("Полезно создать текстовый файл ") + names +
                          QStringLiteral(" c именами ресурсов (3штук")}));
    // The problem is loaded all the same, with the default labels.
    QCOMPARE(Form1->StringGrid1->Cell(0, 1), QStringLiteral("Не заполнено"));
    QCOMPARE(Form1->StringGrid1->Cell(0, 4), QStringLiteral("Коэфф целевой ф-ии"));
    QCOMPARE(Buttons(), qMakePair(true, false));
  }

  // A names file that cannot be read: the error box, but the problem itself
  // is loaded and can be solved.
  void unreadableNamesFile() {
    QFile::copy(QStringLiteral("example1.dat"), QStringLiteral("named.dat"));
    QVERIFY(QDir::current().mkdir(QStringLiteral("named.res")));
    Open(*platform_, QStringLiteral("named.dat"));
    QCOMPARE(platform_->errors, QStringList({QStringLiteral("I/O error 21.")}));
    QCOMPARE(Buttons(), qMakePair(true, false));
    QCOMPARE(Form1->StringGrid1->Cell(0, 1), QStringLiteral("Не заполнено"));
    Solve();
    QCOMPARE(ResultsLines(), kExample1Report);
  }

  // After every solve the exact check runs in the background; where the
  // method's precision misled it, the window says under its controls what
  // the exact arithmetic finds, without a click, the described texts as
  // they were. Worked by hand: 10000 x1 + x2 <= 4 with costs -1, -1 has the
  // minimum -4 (x2 = 4), which the 80-bit ratio test misses (unbounded);
  // x <= 1000000 at cost -0.00005 has the minimum -50, the method stops at
  // 0; example1's answer is confirmed and nothing is said.
  void exactNoticeAfterASolve() {
    const QString where = QStringLiteral(" Подробности — «Анализ» → «Точное решение».");
    const struct {
      const char* file;
      const char* text;
      QString notice;
    } cases[] = {
        {"unbounded.dat", "0 0 1 2 0.0001\n10000 1\n-1 -1\n4\n",
         QStringLiteral("Точная арифметика исправляет ответ 80-битного метода: оптимум, минимум целевой функции = -4 "
                        "(у метода — целевая функция не ограничена снизу).") + where},
        {"tiny-cost.dat", "0 0 1 1 0.0001\n1\n-0.00005\n1000000\n",
         QStringLiteral("Точная арифметика исправляет минимум 80-битного метода: точный минимум целевой функции = -50 "
                        "(у метода — 0).") + where},
        {"example1.dat", nullptr, QString()},
    };
    const int plainHeight = Form1->height();
    for (const auto& c : cases) {
      if (c.text != nullptr) folder_->Write(QString::fromLatin1(c.file), c.text);
      Open(*platform_, QString::fromLatin1(c.file));
      QVERIFY(!Form1->NoticeText->isVisible());
      QCOMPARE(Form1->height(), plainHeight);
      Solve();
      QTRY_VERIFY(!Form1->ExactCheckRunning());
      QCoreApplication::processEvents();
      QCOMPARE(Form1->NoticeText->isVisible(), !c.notice.isEmpty());
      QCOMPARE(Form1->NoticeText->text(), c.notice);
      if (!c.notice.isEmpty()) QVERIFY(Form1->height() > plainHeight);
    }
    QCOMPARE(platform_->errors, QStringList());
  }

  // A data file with fewer or more numbers than its counts need is read as
  // always, and the window says so under its controls until the next open.
  void dataFileCountNotice() {
    folder_->Write(QStringLiteral("short.dat"), "0 0 1 2 0.0001\n1 1\n-1 -1\n");
    Open(*platform_, QStringLiteral("short.dat"));
    QVERIFY(Form1->NoticeText->isVisible());
    QCOMPARE(Form1->NoticeText->text(),
             QStringLiteral("В файле данных 9 чисел, а числа G, E, L, N в его начале требуют 10; недостающие числа (1) "
                            "взяты равными 0."));
    QCOMPARE(platform_->messages.size(), 1);  // the names file's described hint, not a box of its own
    Open(*platform_, QStringLiteral("example1.dat"));
    QVERIFY(!Form1->NoticeText->isVisible());
  }

  // A names file saved as UTF-8 shows its letters, and the window says it
  // was read so.
  void namesFileInUtf8() {
    folder_->Write(QStringLiteral("utf.dat"), "1 1 1 2 0.0001\r\n1 1\r\n1 -1\r\n1 2\r\n-1 -2\r\n1 0 4\r\n");
    folder_->Write(QStringLiteral("utf.res"), "Сырьё\nТруд\nСпрос\n");
    Open(*platform_, QStringLiteral("utf.dat"));
    QCOMPARE(Form1->StringGrid1->Cell(0, 1), QStringLiteral("Сырьё"));
    QCOMPARE(Form1->StringGrid1->Cell(0, 3), QStringLiteral("Спрос"));
    QCOMPARE(Form1->NoticeText->text(),
             QStringLiteral("Файл названий ") + QFileInfo(folder_->Path(QStringLiteral("utf.res"))).absoluteFilePath() +
                 QStringLiteral(" записан в кодировке UTF-8 и прочитан в ней; файлы названий, которые пишет программа, — "
                                "в кодировке CP1251."));
    Open(*platform_, QStringLiteral("example1.dat"));
    QVERIFY(!Form1->NoticeText->isVisible());
  }

  // A decimal comma: the error box, and no solve until a file has been read
  // completely.
  void badDataFile() {
    Open(*platform_, QStringLiteral("example1.dat"));
    folder_->Write(QStringLiteral("comma.dat"), "1 1 1 2 0,0001\r\n1 1\r\n");
    Open(*platform_, QStringLiteral("comma.dat"));
    QCOMPARE(platform_->errors, QStringList({QStringLiteral("Invalid numeric input.")}));
    QCOMPARE(Buttons(), qMakePair(false, false));
    // The edits and the grid still show the previous problem.
    QCOMPARE(Edits(), QStringList({"1", "1", "1", "2", "0.0001"}));
    QCOMPARE(GridCells(*Form1->StringGrid1), kExample1Grid);

    Open(*platform_, QStringLiteral("example1.dat"));
    QCOMPARE(Buttons(), qMakePair(true, false));
  }

  // An LP model opens like a data file: the counts, the numbers and the
  // model's row names in the grid, a message with what the user must know
  // and the variable map, and "Решить" on.
  void opensAnLpModel() {
    folder_->Write(QStringLiteral("profit.lp"),
                   "Maximize\n profit: 3 x + 2 y\nSubject To\n wood: x + y <= 4\n labour: x + 3 y <= 6\n"
                   " demand: x >= 0.5\nEnd\n");
    Open(*platform_, QStringLiteral("profit.lp"));
    QCOMPARE(platform_->errors, QStringList());
    QCOMPARE(platform_->messages,
             QStringList({QStringLiteral("Модель ищет максимум: решается минимум целевой функции, взятой с обратным "
                                         "знаком; максимум модели равен показанному минимуму со знаком минус.\n"
                                         "Значение целевой функции модели в оптимуме = -минимум.\n\n"
                                         "Переменные модели через X1..XN:\nx = X1\ny = X2")}));
    QCOMPARE(Edits(), QStringList({"1", "0", "2", "2", "1E-9"}));
    const QStringList labels = {Form1->StringGrid1->Cell(0, 1), Form1->StringGrid1->Cell(0, 2),
                                Form1->StringGrid1->Cell(0, 3), Form1->StringGrid1->Cell(0, 4)};
    QCOMPARE(labels, QStringList({"demand", "wood", "labour", "profit"}));
    // demand: x >= 0.5; the costs of the minimised objective are -3 and -2.
    QCOMPARE(Form1->StringGrid1->Cell(1, 1), QStringLiteral("0.5"));
    QCOMPARE(Form1->StringGrid1->Cell(2, 4), QStringLiteral("-3"));
    QCOMPARE(Buttons(), qMakePair(true, false));
    Solve();
    QVERIFY(ResultsLines().contains(QStringLiteral("Минимум целевой функции = -12.000")));
  }

  // "Открыть модель MathProg с данными...": the model, then its data file;
  // the model opens like an LP model, with what it printed under its own
  // title in the message.
  void opensAMathProgModelWithItsData() {
    folder_->Write(QStringLiteral("m.mod"),
                   "param n;\nvar x{1..n} >= 0;\nminimize z: sum{i in 1..n} x[i];\ns.t. a{i in 1..n}: x[i] >= i;\n"
                   "printf \"n = %d\\n\", n;\nend;\n");
    folder_->Write(QStringLiteral("m-data.txt"), "param n := 2;\nend;\n");
    QCOMPARE(Shown(Form1->MathProgItem->text()), QStringLiteral("Открыть модель MathProg с данными..."));
    platform_->openAnswers << folder_->Path(QStringLiteral("m.mod")) << folder_->Path(QStringLiteral("m-data.txt"));
    Form1->MathProgItem->trigger();
    QCOMPARE(platform_->errors, QStringList());
    QCOMPARE(platform_->openAsked,
             QStringList({QStringLiteral("Модель MathProg"), QStringLiteral("Файл данных модели MathProg")}));
    QCOMPARE(platform_->messages,
             QStringList({QStringLiteral("Переменные модели через X1..XN:\nx[1] = X1\nx[2] = X2\n\n"
                                         "Вывод модели MathProg (printf, display):\nn = 2")}));
    // x[1] >= 1, x[2] >= 2: two ">=" rows over two columns.
    QCOMPARE(Edits(), QStringList({"2", "0", "0", "2", "1E-9"}));
    Solve();
    QVERIFY(ResultsLines().contains(QStringLiteral("Минимум целевой функции = 3.000")));
    // The data file alone, with no model, opens nothing.
    platform_->messages.clear();
    platform_->openAnswers << QString();
    Form1->MathProgItem->trigger();
    QCOMPARE(platform_->messages, QStringList());
    QCOMPARE(platform_->errors, QStringList());
  }

  // A model that cannot be read: the error box with the reader's message,
  // and the window keeps the previous problem, which can still be solved.
  void badModelKeepsThePreviousProblem() {
    Open(*platform_, QStringLiteral("example1.dat"));
    folder_->Write(QStringLiteral("bad.mps"), "NAME          T\nROWS\n N  OBJ\nCOLUMNS\n    X   R9   1.0\nENDATA\n");
    platform_->messages.clear();
    Open(*platform_, QStringLiteral("bad.mps"));
    QCOMPARE(platform_->errors.size(), 1);
    QVERIFY(platform_->errors.first().startsWith(QStringLiteral("Модель MPS не прочитана, строка ")));
    QCOMPARE(platform_->messages, QStringList());
    QCOMPARE(Buttons(), qMakePair(true, false));
    QCOMPARE(Edits(), QStringList({"1", "1", "1", "2", "0.0001"}));
    QCOMPARE(GridCells(*Form1->StringGrid1), kExample1Grid);
    Solve();
    QCOMPARE(ResultsLines(), kExample1Report);
  }

  // The trace file cannot be created: the error box, "Решить" stays on, the
  // results window is not shown, and a later solve works.
  void unwritableTraceFile() {
    Open(*platform_, QStringLiteral("example1.dat"));
    QVERIFY(QDir::current().mkdir(QStringLiteral("Tavq.tmp")));
    Solve();
    QCOMPARE(platform_->errors, QStringList({QStringLiteral("I/O error 21.")}));
    QCOMPARE(platform_->shown.size(), 0);
    QCOMPARE(Buttons(), qMakePair(true, false));

    QVERIFY(QDir::current().rmdir(QStringLiteral("Tavq.tmp")));
    Solve();
    QCOMPARE(platform_->shown.size(), 1);
    QCOMPARE(platform_->shown[0].memoLines, kExample1Report);
    QCOMPARE(Buttons(), qMakePair(false, true));
  }

  // "Файл" -> "Открыть папку с задачами" shows the folder the program
  // works in (the current directory) in the file manager, at any time;
  // when no file manager can be started, a message names the folder.
  void theFolderOpensInTheFileManager() {
    QCOMPARE(Shown(Form1->FolderItem->text()), QStringLiteral("Открыть папку с задачами"));
    QVERIFY(Form1->FolderItem->isEnabled());
    Form1->FolderItem->trigger();
    QCOMPARE(platform_->foldersOpened, QStringList{QDir::currentPath()});
    QCOMPARE(platform_->messages, QStringList());

    QStringList messages;
    {
      struct NoOpener : ScriptedPlatform {
        bool OpenFolder(const QString&) override { return false; }
      } noOpener;
      Form1->FolderItem->trigger();
      messages = noOpener.messages;
    }
    SetPlatform(platform_);
    QCOMPARE(messages, QStringList{QStringLiteral("Не удалось открыть файловый менеджер (xdg-open). "
                                                  "Папка с задачами: ") +
                                   QDir::toNativeSeparators(QDir::currentPath())});
  }

  // Enter on a focused "Решить" or "Проверить " presses it, as Space does;
  // on "Выход", which has the focus at start, it does nothing.
  void enterPressesTheFocusedButton() {
    QTest::keyClick(Form1->BitBtn1, Qt::Key_Return);
    QVERIFY(Form1->isVisible());
    Open(*platform_, QStringLiteral("example1.dat"));
    Form1->BitBtn2->setFocus();
    QTest::keyClick(Form1->BitBtn2, Qt::Key_Return);
    QCOMPARE(platform_->shown.size(), 1);
    QCOMPARE(platform_->shown[0].memoLines, kExample1Report);
    Form1->BitBtn3->setFocus();
    QTest::keyClick(Form1->BitBtn3, Qt::Key_Enter);
    QCOMPARE(platform_->shown.size(), 2);
    QCOMPARE(platform_->shown[1].memoLines, kExample1Report + kExample1Check);
  }

  // Every command follows the program's state: nothing loaded, loaded,
  // solved with each verdict, and a file that fails to load after a solve.
  void commandsFollowTheState_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("solve");
    // "Решить", "Проверить ", "Чувствительность", "Точное решение", "Ход решения", "График",
    // "Симплекс-таблицы", "Создать...", "Изменить задачу...".
    QTest::addColumn<QList<bool>>("enabled");
    QTest::newRow("start") << QStringList() << false
                           << QList<bool>{false, false, false, false, false, false, false, true, false};
    QTest::newRow("loaded") << QStringList{"example1.dat"} << false
                            << QList<bool>{true, false, false, false, false, false, false, true, true};
    QTest::newRow("optimum") << QStringList{"example1.dat"} << true
                             << QList<bool>{false, true, true, true, true, true, true, true, true};
    QTest::newRow("infeasible") << QStringList{"infeasible.dat"} << true
                                << QList<bool>{false, false, false, true, true, true, true, true, true};
    QTest::newRow("unbounded") << QStringList{"unbounded.dat"} << true
                               << QList<bool>{false, false, false, true, true, true, true, true, true};
    QTest::newRow("three columns") << QStringList{"three.dat"} << true
                                   << QList<bool>{false, true, true, true, true, false, true, true, true};
    QTest::newRow("failed load after a solve")
        << QStringList{"example1.dat", "comma.dat"} << true
        << QList<bool>{false, false, false, false, false, false, false, true, false};
  }
  void commandsFollowTheState() {
    QFETCH(QStringList, files);
    QFETCH(bool, solve);
    QFETCH(QList<bool>, enabled);
    // x1 + x2 + x3 >= 1, minimise x1 + x2 + x3.
    folder_->Write(QStringLiteral("three.dat"), "1 0 0 3 0.0001\r\n1 1 1\r\n1 1 1\r\n1\r\n");
    folder_->Write(QStringLiteral("comma.dat"), "1 1 1 2 0,0001\r\n1 1\r\n");
    for (qsizetype k = 0; k < files.size(); ++k) {
      Open(*platform_, files[k]);
      if (solve && k == 0) Solve();
    }
    platform_->errors.clear();
    platform_->messages.clear();
    const QList<bool> state = {Form1->BitBtn2->isEnabled(),         Form1->BitBtn3->isEnabled(),
                               Form1->SensitivityItem->isEnabled(), Form1->ExactItem->isEnabled(),
                               Form1->StepsItem->isEnabled(),       Form1->PictureItem->isEnabled(),
                               Form1->TableauItem->isEnabled(),     Form1->CreateItem->isEnabled(),
                               Form1->EditItem->isEnabled()};
    QCOMPARE(state, enabled);
  }

  // The program does not end: the verdict is shown, nothing can be checked.
  void infeasibleAndUnbounded_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("verdict");
    // x1 + x2 >= 5 and x1 + x2 <= 2: phase 1 ends with x1 = 2 and the
    // artificial variable of row 1 at 3.
    QTest::newRow("infeasible") << QStringLiteral("infeasible.dat")
                                << QStringList({QStringLiteral("Ограничения не имеют допустимого решения"),
                                                QStringLiteral("Сумма искусственных переменных равна "),
                                                QStringLiteral("3")});
    // x1 - x2 >= 1, minimise -x1 - x2: once x1 = 1, x2 may grow freely.
    QTest::newRow("unbounded") << QStringLiteral("unbounded.dat")
                               << QStringList({QStringLiteral("Переменная 2не имеет ограничений")});
  }
  void infeasibleAndUnbounded() {
    QFETCH(QString, file);
    QFETCH(QStringList, verdict);
    Open(*platform_, file);
    platform_->messages.clear();  // no names file
    Solve();
    QCOMPARE(platform_->errors, QStringList());
    QCOMPARE(platform_->shown.size(), 1);
    QCOMPARE(platform_->shown[0].memoLines, verdict);
    QCOMPARE(Buttons(), qMakePair(false, false));
    QVERIFY(Form1->isVisible());

    Open(*platform_, QStringLiteral("example1.dat"));
    Solve();
    QCOMPARE(ResultsLines(), kExample1Report);
  }

  void f1OpensTheHelpFileAtTopic1() {
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QTest::keyClick(Form1->Edit1, Qt::Key_F1);
    QCOMPARE(platform_->helpShown, QStringList({HelpFile() + QStringLiteral("#1")}));
    QCOMPARE(QFileInfo(HelpFile()).fileName(), QStringLiteral("VIDURO.HLP"));
    QVERIFY2(QFileInfo::exists(HelpFile()), qPrintable(HelpFile()));

    // The results window and the help window have no help: F1 does nothing.
    for (QDialog* window : {static_cast<QDialog*>(Results), static_cast<QDialog*>(Form2)}) {
      window->show();
      window->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(window));
      QTest::keyClick(window, Qt::Key_F1);
      window->hide();
    }
    QCOMPARE(platform_->helpShown.size(), 1);
  }

  // "Выход" (tab order 0) has the focus when the window opens; Tab goes
  // along the tab order, out of the grid to the buttons, skipping the
  // buttons that are off, and back to "Выход".
  void tabOrder_data() {
    QTest::addColumn<bool>("solved");
    QTest::addColumn<QStringList>("order");
    const QStringList start = {"BitBtn1", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "StringGrid1"};
    QTest::newRow("after open") << false << start + QStringList({"BitBtn2", "CheckBox1", "BitBtn1"});
    QTest::newRow("after solve") << true << start + QStringList({"CheckBox1", "BitBtn3", "BitBtn1"});
  }
  void tabOrder() {
    QFETCH(bool, solved);
    QFETCH(QStringList, order);
    QCOMPARE(Form1->focusWidget(), Form1->BitBtn1);
    Open(*platform_, QStringLiteral("example1.dat"));
    if (solved) Solve();
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    Form1->BitBtn1->setFocus();
    auto focused = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
    QStringList visited = {focused()};
    for (qsizetype i = 1; i < order.size(); ++i) {
      QVERIFY(QApplication::focusWidget());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << focused();
    }
    QCOMPARE(visited, order);
    // Within the grid the arrow keys move from cell to cell.
    Form1->StringGrid1->setFocus();
    Form1->StringGrid1->setCurrentCell(0, 0);
    QTest::keyClick(Form1->StringGrid1, Qt::Key_Right);
    QCOMPARE(Form1->StringGrid1->currentColumn(), 1);
    QCOMPARE(QApplication::focusWidget(), Form1->StringGrid1);
  }

  // After the check appends its lines to a long report, the results window
  // opens on their end, even when the user had scrolled back to the top:
  // the whole check block and its two conclusions are in view.
  // transport.dat with the details has a report of 63 lines; the check of
  // its five constraints adds 14.
  void checkBlockInView() {
    QFile::copy(ExampleFile(QStringLiteral("transport.dat")), QStringLiteral("transport.dat"));
    QFile::copy(ExampleFile(QStringLiteral("transport.res")), QStringLiteral("transport.res"));
    Form1->CheckBox1->setChecked(true);
    Open(*platform_, QStringLiteral("transport.dat"));
    const QString checkHeading = QStringLiteral(" - - -- - -  ПРОВЕРКА: - - -- - - -- ");
    QPlainTextEdit* memo = Results->Memo1;
    // For each showing: scrolled to the end; the last line in view; the
    // check's heading (when there is one) in view.
    QList<QList<bool>> views;
    platform_->whileShown = [&](QDialog& window) {
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      QApplication::processEvents();
      const QStringList lines = MemoLines(*memo);
      auto inView = [&](qsizetype line) {
        const QTextCursor cursor(memo->document()->findBlockByNumber(static_cast<int>(line)));
        return memo->viewport()->rect().contains(memo->cursorRect(cursor));
      };
      const QScrollBar* bar = memo->verticalScrollBar();
      const qsizetype heading = lines.lastIndexOf(checkHeading);
      views << QList<bool>({bar->maximum() > 0 && bar->value() == bar->maximum(), inView(lines.size() - 1),
                            heading < 0 || inView(heading)});
      // The user reads the report from its top.
      memo->moveCursor(QTextCursor::Start);
      memo->verticalScrollBar()->setValue(0);
      window.hide();
    };
    Solve();
    QCOMPARE(ResultsLines().size(), 63);
    Check();
    QCOMPARE(ResultsLines().size(), 63 + 14);
    QCOMPARE(ResultsLines()[63 + 2], checkHeading);
    QCOMPARE(views, QList<QList<bool>>(2, {true, true, true}));
  }

  void exitClosesTheMainWindow() {
    QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
    QVERIFY(!Form1->isVisible());
  }

  // With SIMPLEX_UI_SHOTS set to a folder, pictures of the three windows
  // are written there for a look by eye.
  void screenshots() {
    const QString folder = qEnvironmentVariable("SIMPLEX_UI_SHOTS");
    if (folder.isEmpty()) QSKIP("SIMPLEX_UI_SHOTS not set");
    Open(*platform_, QStringLiteral("example1.dat"));
    QTest::qWait(50);
    QVERIFY(Form1->grab().save(folder + QStringLiteral("/main.png")));
    platform_->whileShown = [&](QDialog& window) {
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      QVERIFY(window.grab().save(folder + u'/' + window.objectName() + QStringLiteral(".png")));
      window.hide();
    };
    Solve();
    Form1->N2->trigger();
    QtPlatform().ShowHelp(HelpFile(), 1);
    QVERIFY(QTest::qWaitForWindowExposed(HelpViewer::Instance()));
    QVERIFY(HelpViewer::Instance()->grab().save(folder + QStringLiteral("/HelpViewer.png")));
    HelpViewer::Instance()->close();
  }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
