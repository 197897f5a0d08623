// The platform layer: the error box around every command, the boxes and
// the open dialog as they are built, and real modal showing answered by a
// scripted answer from inside the modal loop.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "store/Errors.h"
#include "platform/Platform.h"
#include "UiTestSupport.h"
#include "windows/Unit3.h"

using namespace simplex::ui;
using namespace simplex::ui::testing;

namespace {

// Types text into the open dialog's file name field, key by key as a user
// does. selectFile() is no substitute: it leaves the field alone once the
// field has the focus, and whether the shown dialog has been activated by
// then is a race with the window system.
void TypeFileName(QFileDialog& dialog, const QString& text) {
  auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (!name) return;
  name->clear();
  QTest::keyClicks(name, text);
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

  // A message taller than the screen (a large model's variable map) keeps
  // to a box that fits: the leading paragraphs in the box, the rest in its
  // details section, which scrolls.
  void longMessageGoesToTheDetails() {
    const QString notes =
        QStringLiteral("Модель ищет максимум.\nЗначение целевой функции модели в оптимуме = -минимум.");
    QStringList map = {QStringLiteral("Переменные модели через X1..XN:")};
    for (int j = 1; j <= 300; ++j) map << QStringLiteral("x%1 = X%1").arg(j);
    const QString text = notes + QStringLiteral("\n\n") + map.join(u'\n');
    const std::unique_ptr<QMessageBox> box = MakeMessageBox(nullptr, text);
    QCOMPARE(box->text(), notes);
    QCOMPARE(box->detailedText(), map.join(u'\n'));
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QVERIFY(box->frameGeometry().height() < 600);
    box->hide();

    // A short message stays whole, with no details.
    QCOMPARE(SplitBoxText(QStringLiteral("a\n\nb")).shown, QStringLiteral("a\n\nb"));
    QCOMPARE(SplitBoxText(QStringLiteral("a\n\nb")).details, QString());
    // One paragraph too long: its beginning, and all of it in the details.
    const QString tall = map.join(u'\n');
    QCOMPARE(SplitBoxText(tall).shown, QStringList(map.mid(0, kBoxLines)).join(u'\n') + QStringLiteral("\n…"));
    QCOMPARE(SplitBoxText(tall).details, tall);
  }

  void openDialogAsBuilt() {
    WorkFolder folder;
    const std::unique_ptr<QFileDialog> dialog = MakeOpenDialog(nullptr);
    // The dialog shows each filter's name with its pattern; the trailing
    // blank of the names melts into the blank before the pattern.
    QCOMPARE(dialog->nameFilters(),
             QStringList({QStringLiteral("Исходные данные (*.dat)"), QStringLiteral("Все файлы (*.*)"),
                          QStringLiteral("Модели LP, MPS и MathProg (*.lp *.mps *.mod)")}));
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
    QString typed;
    std::optional<QString> chosen;
    {
      ModalAnswer answer([&typed](QWidget& modal) {
        auto* dialog = qobject_cast<QFileDialog*>(&modal);
        if (!dialog) return qobject_cast<QDialog*>(&modal)->reject();
        TypeFileName(*dialog, QStringLiteral("task"));
        typed = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        // What the Open button does; a name the dialog does not take leaves
        // it open, so the dialog is closed regardless and the checks below
        // tell what went wrong.
        static_cast<QDialog*>(dialog)->accept();
        if (dialog->isVisible()) static_cast<QDialog*>(dialog)->reject();
      });
      chosen = QtPlatform().OpenFileName(nullptr);
    }
    QCOMPARE(typed, QStringLiteral("task"));
    QVERIFY(chosen.has_value());
    QCOMPARE(QFileInfo(*chosen).fileName(), QStringLiteral("task.dat"));
    QCOMPARE(QDir::currentPath(), before);

    ModalAnswer cancel([](QWidget& modal) { qobject_cast<QDialog*>(&modal)->reject(); });
    QVERIFY(!QtPlatform().OpenFileName(nullptr).has_value());
  }

  void realBoxesCloseWithOk() {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    {
      ModalAnswer answer([&icon](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        if (!box) return qobject_cast<QDialog*>(&modal)->reject();
        icon = box->icon();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
      });
      QtPlatform().ErrorBox(nullptr, QStringLiteral("I/O error 5."));
    }
    QCOMPARE(icon, QMessageBox::Critical);

    ModalAnswer answer([](QWidget& modal) {
      QTest::mouseClick(qobject_cast<QMessageBox*>(&modal)->button(QMessageBox::Ok), Qt::LeftButton);
    });
    QtPlatform().MessageBox(nullptr, QStringLiteral("Файл не найден..."));
  }

  // The results window shown modally returns when its OK button is pressed.
  void resultsWindowClosesWithOk() {
    TResults results;
    ModalAnswer answer([](QWidget& modal) {
      QTest::mouseClick(qobject_cast<TResults*>(&modal)->BitBtn1, Qt::LeftButton);
    });
    QCOMPARE(QtPlatform().ShowModal(results), int(QDialog::Accepted));
    QVERIFY(!results.isVisible());
  }
};

QTEST_MAIN(PlatformTest)
#include "PlatformTest.moc"
