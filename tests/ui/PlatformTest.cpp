// The platform layer: the error box around every command, the boxes and
// the open dialog as they are built, and real modal showing answered by a
// timer.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "Errors.h"
#include "Platform.h"
#include "UiTestSupport.h"
#include "Unit3.h"

using namespace simplex::ui;
using namespace simplex::ui::testing;

namespace {

// Answers the next modal window as soon as it is shown, so that exec()
// returns; stops looking after five seconds.
void AnswerNextModal(const std::function<void(QWidget&)>& answer) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, answer, ticks = 0]() mutable {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal && ++ticks < 500) return;
    if (modal) answer(*modal);
    timer->stop();
    timer->deleteLater();
  });
  timer->start(10);
}

}  // namespace

class PlatformTest : public QObject {
  Q_OBJECT

 private slots:
  void errorBoxText_data() {
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no period") << "Invalid numeric input" << "Invalid numeric input.";
    QTest::newRow("own period") << "Cannot open file \"x\". No such file." << "Cannot open file \"x\". No such file.";
    QTest::newRow("I/O error") << "I/O error 21" << "I/O error 21.";
  }
  void errorBoxText() {
    QFETCH(QString, error);
    QFETCH(QString, shown);
    QCOMPARE(ErrorBoxText(error), shown);
  }

  // An error stops the command there and is shown once; the next command runs.
  void runCommandShowsTheErrorBox() {
    ScriptedPlatform platform;
    int steps = 0;
    RunCommand(nullptr, [&] {
      ++steps;
      throw simplex::InOutError::InvalidNumericInput();
    });
    RunCommand(nullptr, [&] { ++steps; });
    QCOMPARE(steps, 2);
    QCOMPARE(platform.errors, QStringList({QStringLiteral("Invalid numeric input.")}));
  }

  void boxesAsBuilt() {
    const std::unique_ptr<QMessageBox> error = MakeErrorBox(nullptr, QStringLiteral("Invalid numeric input."));
    QCOMPARE(error->icon(), QMessageBox::Critical);
    QCOMPARE(error->windowTitle(), QStringLiteral("Simplex"));
    QCOMPARE(error->text(), QStringLiteral("Invalid numeric input."));
    QCOMPARE(error->standardButtons(), QMessageBox::Ok);

    const std::unique_ptr<QMessageBox> message = MakeMessageBox(nullptr, QStringLiteral("Файл не найден..."));
    QCOMPARE(message->icon(), QMessageBox::NoIcon);
    QCOMPARE(message->windowTitle(), QStringLiteral("Simplex"));
    QCOMPARE(message->standardButtons(), QMessageBox::Ok);
  }

  void openDialogAsBuilt() {
    WorkFolder folder;
    const std::unique_ptr<QFileDialog> dialog = MakeOpenDialog(nullptr);
    // The dialog shows each filter's name with its pattern; the trailing
    // blank of the names melts into the blank before the pattern.
    QCOMPARE(dialog->nameFilters(),
             QStringList({QStringLiteral("Исходные данные (*.dat)"), QStringLiteral("Все файлы (*.*)")}));
    QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("Исходные данные (*.dat)"));
    QCOMPARE(dialog->defaultSuffix(), QStringLiteral("dat"));
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
    QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir::current().canonicalPath());
  }

  // The real dialog: a typed name without an extension gets ".dat", and the
  // current directory stays where it was.
  void openDialogTypedName() {
    WorkFolder folder;
    QDir().mkdir(QStringLiteral("sub"));
    const QString before = QDir::currentPath();
    AnswerNextModal([](QWidget& modal) {
      auto* dialog = qobject_cast<QFileDialog*>(&modal);
      if (!dialog) return;
      dialog->selectFile(QStringLiteral("task"));
      static_cast<QDialog*>(dialog)->accept();  // as the Open button does
    });
    const std::optional<QString> chosen = QtPlatform().OpenFileName(nullptr);
    QVERIFY(chosen.has_value());
    QCOMPARE(QFileInfo(*chosen).fileName(), QStringLiteral("task.dat"));
    QCOMPARE(QDir::currentPath(), before);

    AnswerNextModal([](QWidget& modal) { qobject_cast<QDialog*>(&modal)->reject(); });
    QVERIFY(!QtPlatform().OpenFileName(nullptr).has_value());
  }

  void realBoxesCloseWithOk() {
    AnswerNextModal([](QWidget& modal) {
      auto* box = qobject_cast<QMessageBox*>(&modal);
      QVERIFY(box);
      QCOMPARE(box->icon(), QMessageBox::Critical);
      QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    QtPlatform().ErrorBox(nullptr, QStringLiteral("I/O error 5."));

    AnswerNextModal([](QWidget& modal) {
      QTest::mouseClick(qobject_cast<QMessageBox*>(&modal)->button(QMessageBox::Ok), Qt::LeftButton);
    });
    QtPlatform().MessageBox(nullptr, QStringLiteral("Файл не найден..."));
  }

  // The results window shown modally returns when its OK button is pressed.
  void resultsWindowClosesWithOk() {
    TResults results;
    AnswerNextModal([](QWidget& modal) {
      QTest::mouseClick(qobject_cast<TResults*>(&modal)->BitBtn1, Qt::LeftButton);
    });
    QCOMPARE(QtPlatform().ShowModal(results), int(QDialog::Accepted));
    QVERIFY(!results.isVisible());
  }
};

QTEST_MAIN(PlatformTest)
#include "PlatformTest.moc"
