// The help window with and without the help text file, the results window,
// and the help viewer of F1.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "widgets/FormLook.h"
#include "windows/HelpViewer.h"
#include "widgets/MemoView.h"
#include "UiTestSupport.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"

using namespace simplex::ui;
using namespace simplex::ui::testing;

class HelpWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // Without "Tavik.txt": one error box before the main window, and the help
  // window keeps its built-in text.
  void withoutHelpTextFile() {
    ScriptedPlatform platform;
    WorkFolder folder;
    StartForms();
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("Tavik.txt"));
    QCOMPARE(platform.errors,
             QStringList({QStringLiteral("Cannot open file \"") + path + QStringLiteral("\". No such file or directory.")}));
    QVERIFY(platform.errorBeforeMainWindow);
    QVERIFY(Form1 && Results && Form2);

    Form1->N2->trigger();
    QCOMPARE(platform.shown.size(), 1);
    QCOMPARE(platform.shown[0].window, QStringLiteral("Form2"));
    QCOMPARE(MemoLines(*Form2->Memo1), TForm2::BuiltInText());
    QCOMPARE(TForm2::BuiltInText().size(), 13);
    QCOMPARE(TForm2::BuiltInText()[9],
             QStringLiteral("а1,1 ... b1,b2,... c1,c2,... - известны (даны).  Нужно найти такие значения "));
    EndForms();
  }

  // With it: its lines (any line ends) replace the built-in text; a later
  // change of the file changes nothing.
  void withHelpTextFile() {
    ScriptedPlatform platform;
    WorkFolder folder;
    folder.Write(QStringLiteral("Tavik.txt"),
                 Cp1251Lines({QStringLiteral("Первая строка"), QString()}) + QByteArray("x\ny\r") +
                     Cp1251Lines({QStringLiteral("Последняя")}));
    StartForms();
    QCOMPARE(platform.errors, QStringList());
    const QStringList expected = {QStringLiteral("Первая строка"), QString(), QStringLiteral("x"), QStringLiteral("y"),
                                  QStringLiteral("Последняя")};
    QCOMPARE(MemoLines(*Form2->Memo1), expected);
    folder.Write(QStringLiteral("Tavik.txt"), "changed\r\n");
    Form1->N2->trigger();
    QCOMPARE(MemoLines(*Form2->Memo1), expected);
    EndForms();
  }

  void emptyHelpTextFile() {
    ScriptedPlatform platform;
    WorkFolder folder;
    folder.Write(QStringLiteral("Tavik.txt"), QByteArray());
    StartForms();
    QCOMPARE(platform.errors, QStringList());
    QCOMPARE(MemoLines(*Form2->Memo1), QStringList());
    EndForms();
  }

  void helpWindowLayout() {
    ScriptedPlatform platform;
    WorkFolder folder({QStringLiteral("Tavik.txt")});
    StartForms();
    QCOMPARE(Form2->windowTitle(), QStringLiteral("  Справка "));
    QCOMPARE(Form2->size(), QSize(486, 454));
    QCOMPARE(Form2->StaticText1->geometry(), QRect(8, 4, 449, 20));
    QCOMPARE(Form2->StaticText1->text(), QStringLiteral("Задача линейного программирования может быть записана в виде:"));
    QVERIFY(QFontMetrics(Form2->StaticText1->font()).horizontalAdvance(Form2->StaticText1->text()) <= 449);
    QCOMPARE(Form2->Image1->geometry(), QRect(8, 28, 469, 146));
    const QImage picture = Form2->Image1->pixmap().toImage();
    QCOMPARE(picture.size(), QSize(469, 146));
    // Black on white, with a line along the right and bottom edges only.
    QCOMPARE(QColor(picture.pixel(468, 10)), QColor(Qt::black));
    QCOMPARE(QColor(picture.pixel(10, 145)), QColor(Qt::black));
    QCOMPARE(QColor(picture.pixel(200, 0)), QColor(Qt::white));
    QCOMPARE(QColor(picture.pixel(0, 100)), QColor(Qt::white));
    QCOMPARE(Form2->Memo1->geometry(), QRect(8, 176, 473, 249));
    QCOMPARE(Form2->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(Form2->BitBtn1->geometry(), QRect(400, 428, 81, 25));
    QVERIFY(Form2->BitBtn1->isDefault());
    EndForms();
  }

  void resultsWindowLayout() {
    ScriptedPlatform platform;
    WorkFolder folder({QStringLiteral("Tavik.txt")});
    StartForms();
    QCOMPARE(Results->windowTitle(), QStringLiteral("  Р е з у л ь т а т ы "));
    QCOMPARE(Results->Memo1->geometry(), QRect(0, 0, 593, 297));
    QCOMPARE(Results->BitBtn1->geometry(), QRect(520, 304, 73, 25));
    QCOMPARE(Results->BitBtn1->text(), QStringLiteral("OK"));
    QVERIFY(Results->BitBtn1->isDefault());
    // Enlarging the window leaves the memo and the button as they are.
    Results->show();
    Results->resize(800, 600);
    QCOMPARE(Results->Memo1->geometry(), QRect(0, 0, 593, 297));
    QCOMPARE(Results->BitBtn1->geometry(), QRect(520, 304, 73, 25));
    EndForms();
  }

  // The control of tab order 0 has the focus on every opening, whatever
  // had it when the window was last closed: the help window's OK button, so
  // that Enter closes it and leaves the help text as it was, and the
  // results window's memo.
  void focusOnOpening_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focus");
    QTest::newRow("help window") << QStringLiteral("Form2") << QStringLiteral("BitBtn1");
    QTest::newRow("results window") << QStringLiteral("Results") << QStringLiteral("Memo1");
  }
  void focusOnOpening() {
    QFETCH(QString, window);
    QFETCH(QString, focus);
    ScriptedPlatform scripted;
    WorkFolder folder({QStringLiteral("Tavik.txt")});
    StartForms();
    QDialog* dialog = window == QStringLiteral("Form2") ? static_cast<QDialog*>(Form2) : static_cast<QDialog*>(Results);
    QWidget* other = window == QStringLiteral("Form2") ? static_cast<QWidget*>(Form2->Memo1)
                                                        : static_cast<QWidget*>(Results->BitBtn1);
    const QStringList text = MemoLines(*dialog->findChild<QPlainTextEdit*>(QStringLiteral("Memo1")));
    QStringList focused;
    for (int opening = 0; opening < 2; ++opening) {
      ModalAnswer answer([&](QWidget& modal) {
        focused << (modal.focusWidget() ? modal.focusWidget()->objectName() : QString());
        other->setFocus();  // the user clicks elsewhere before closing
        QTest::mouseClick(modal.findChild<QPushButton*>(QStringLiteral("BitBtn1")), Qt::LeftButton);
      });
      QCOMPARE(QtPlatform().ShowModal(*dialog), int(QDialog::Accepted));
    }
    QCOMPARE(focused, QStringList(2, focus));

    if (window == QStringLiteral("Form2")) {
      ModalAnswer answer([](QWidget& modal) { QTest::keyClick(modal.focusWidget(), Qt::Key_Return); });
      QCOMPARE(QtPlatform().ShowModal(*dialog), int(QDialog::Accepted));
      QVERIFY(!dialog->isVisible());
    }
    QCOMPARE(MemoLines(*dialog->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))), text);
    EndForms();
  }

  // Tab in the text of the help window and of the results window moves the
  // focus to the next control (OK can be reached from the keyboard) and
  // types nothing; Shift+Tab goes back.
  void tabLeavesTheText_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("next");
    QTest::newRow("help window") << QStringLiteral("Form2") << QStringLiteral("StaticText1");
    QTest::newRow("results window") << QStringLiteral("Results") << QStringLiteral("BitBtn1");
  }
  void tabLeavesTheText() {
    QFETCH(QString, window);
    QFETCH(QString, next);
    ScriptedPlatform scripted;
    WorkFolder folder({QStringLiteral("Tavik.txt")});
    StartForms();
    QDialog* dialog = window == QStringLiteral("Form2") ? static_cast<QDialog*>(Form2) : static_cast<QDialog*>(Results);
    auto* memo = dialog->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    const QString text = memo->toPlainText();
    QStringList focused;
    ModalAnswer answer([&](QWidget& modal) {
      memo->setFocus();
      QTest::keyClick(memo, Qt::Key_Tab);
      focused << (modal.focusWidget() ? modal.focusWidget()->objectName() : QString());
      QTest::keyClick(modal.focusWidget(), Qt::Key_Backtab);
      focused << (modal.focusWidget() ? modal.focusWidget()->objectName() : QString());
      modal.close();
    });
    QtPlatform().ShowModal(*dialog);
    // The help window's heading takes no focus: Tab goes round to OK.
    const QString after = next == QStringLiteral("StaticText1") ? QStringLiteral("BitBtn1") : next;
    QCOMPARE(focused, QStringList({after, QStringLiteral("Memo1")}));
    QCOMPARE(memo->toPlainText(), text);
    EndForms();
  }

  // Where the help viewer goes (outer frames), on a 1024 x 768 screen
  // unless said otherwise: beside the window if there is room, over it
  // otherwise, always wholly inside the available area.
  void helpViewerPlace_data() {
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("place");
    const QRect screen(0, 0, 1024, 768);
    QTest::newRow("room on the right") << QSize(400, 300) << QRect(0, 0, 300, 200) << screen << QRect(300, 0, 400, 300);
    QTest::newRow("room on the left") << QSize(400, 300) << QRect(600, 100, 300, 200) << screen
                                      << QRect(200, 100, 400, 300);
    // The main window centred on the screen leaves 244 pixels on each
    // side: the viewer goes over it, centred on it.
    QTest::newRow("over the main window") << QSize(648, 503) << QRect(244, 138, 536, 472) << screen
                                          << QRect(188, 123, 648, 503);
    QTest::newRow("kept above the bottom") << QSize(400, 300) << QRect(700, 500, 300, 250) << screen
                                           << QRect(300, 468, 400, 300);
    QTest::newRow("larger than the screen") << QSize(1200, 900) << QRect(244, 138, 536, 472) << screen << screen;
    QTest::newRow("kept below a panel") << QSize(700, 400) << QRect(300, 20, 424, 300) << QRect(0, 24, 1024, 744)
                                        << QRect(162, 24, 700, 400);
  }
  void helpViewerPlace() {
    QFETCH(QSize, frame);
    QFETCH(QRect, anchor);
    QFETCH(QRect, available);
    QFETCH(QRect, place);
    QCOMPARE(PlaceBeside(frame, anchor, available), place);
  }

  // F1 in the main window: the viewer opens wholly inside the screen's
  // available area, and where the user moves it, it stays.
  void helpViewerOnTheScreen() {
    ScriptedPlatform scripted;
    WorkFolder folder({QStringLiteral("Tavik.txt")});
    StartForms();
    Form1->show();
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QtPlatform().ShowHelp(QStringLiteral(SIMPLEX_HELP_FILE), 1);
    HelpViewer* viewer = HelpViewer::Instance();
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    const QRect available = viewer->screen()->availableGeometry();
    QVERIFY2(available.contains(viewer->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                         .arg(viewer->frameGeometry().x())
                                                                         .arg(viewer->frameGeometry().y())
                                                                         .arg(viewer->frameGeometry().width())
                                                                         .arg(viewer->frameGeometry().height())));
    QCOMPARE(viewer->frameGeometry(), PlaceBeside(viewer->frameGeometry().size(), Form1->frameGeometry(), available));
    viewer->move(available.topLeft() + QPoint(5, 5));
    const QPoint moved = viewer->pos();
    QtPlatform().ShowHelp(QStringLiteral(SIMPLEX_HELP_FILE), 1);
    QCOMPARE(viewer->pos(), moved);
    viewer->close();
    QTRY_VERIFY(!HelpViewer::Instance());
    EndForms();
  }

  void helpFileTopic1() {
    const HelpTopic topic = ReadHelpTopic(QStringLiteral(SIMPLEX_HELP_FILE), 1);
    QVERIFY(topic.found);
    QCOMPARE(topic.title, QStringLiteral("Справка о подготовленных примерах"));
    // Every prepared example is described.
    for (const QString& name : QDir(QStringLiteral(SIMPLEX_EXAMPLES_DIR)).entryList({QStringLiteral("*.dat")})) {
      QVERIFY2(topic.text.contains(name), qPrintable(name));
    }
  }

  void helpViewerShowsATopicOrWhyNot() {
    WorkFolder folder;
    folder.Write(QStringLiteral("test.hlp"), "; comment\n#1 Первая\nтекст 1\n\n#2 Вторая\nтекст 2\n");
    HelpViewer viewer;
    viewer.ShowTopic(folder.Path(QStringLiteral("test.hlp")), 2);
    QCOMPARE(viewer.Text(), QStringLiteral("текст 2"));
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Вторая - test.hlp"));
    viewer.ShowTopic(folder.Path(QStringLiteral("test.hlp")), 1);
    QCOMPARE(viewer.Text(), QStringLiteral("текст 1"));
    viewer.ShowTopic(folder.Path(QStringLiteral("test.hlp")), 3);
    QCOMPARE(viewer.Text(), QStringLiteral("В файле справки \"") + folder.Path(QStringLiteral("test.hlp")) +
                                QStringLiteral("\" нет раздела 3."));
    viewer.ShowTopic(folder.Path(QStringLiteral("VIDURO.HLP")), 1);
    QVERIFY2(viewer.Text().startsWith(QStringLiteral("Не удаётся открыть файл справки \"") +
                                      folder.Path(QStringLiteral("VIDURO.HLP")) + u'"'),
             qPrintable(viewer.Text()));
  }

  // The real viewer opened by the platform: one window, reused.
  void platformOpensOneViewerWindow() {
    QtPlatform platform;
    platform.ShowHelp(QStringLiteral(SIMPLEX_HELP_FILE), 1);
    HelpViewer* viewer = HelpViewer::Instance();
    QVERIFY(viewer && viewer->isVisible());
    // An open viewer does not keep the program running after the main window.
    QVERIFY(!viewer->testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(viewer->Text().contains(QStringLiteral("example1.dat")));
    platform.ShowHelp(QStringLiteral("missing.hlp"), 1);
    QCOMPARE(HelpViewer::Instance(), viewer);
    QVERIFY(viewer->Text().startsWith(QStringLiteral("Не удаётся открыть файл справки")));
    viewer->close();
    QTRY_VERIFY(!HelpViewer::Instance());
  }
};

QTEST_MAIN(HelpWindowsTest)
#include "HelpWindowsTest.moc"
