// Opening a data file without the open dialog: dropped on the main window,
// or named on the command line. Either way the file goes the road of
// "Открыть": the same steps, messages and error boxes.
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <QtTest>

#include "platform/FileDrop.h"
#include "widgets/StringGrid.h"
#include "UiTestSupport.h"
#include "windows/Unit1.h"

using namespace simplex::ui;
using namespace simplex::ui::testing;

namespace {

// What an open leaves in the main window and what it showed.
struct Outcome {
  QList<QStringList> grid;
  QStringList edits;
  bool solveEnabled = false;
  QStringList messages;
  QStringList errors;

  bool operator==(const Outcome&) const = default;
};

char* toString(const Outcome& outcome) {
  QStringList rows;
  for (const QStringList& row : outcome.grid) rows << row.join(u'|');
  return qstrdup(qPrintable(QStringLiteral("grid %1; edits %2; solve %3; messages %4; errors %5")
                                .arg(rows.join(u'/'), outcome.edits.join(u','),
                                     outcome.solveEnabled ? QStringLiteral("on") : QStringLiteral("off"),
                                     outcome.messages.join(u'/'), outcome.errors.join(u'/'))));
}

Outcome Observe(const ScriptedPlatform& platform) {
  Outcome outcome;
  const StringGrid& grid = *Form1->StringGrid1;
  for (int r = 0; r < grid.RowCount(); ++r) {
    QStringList row;
    for (int c = 0; c < grid.ColCount(); ++c) row << grid.Cell(c, r);
    outcome.grid << row;
  }
  for (int i = 1; i <= 5; ++i) outcome.edits << Form1->Edit(i)->text();
  outcome.solveEnabled = Form1->BitBtn2->isEnabled();
  outcome.messages = platform.messages;
  outcome.errors = platform.errors;
  return outcome;
}

// Drags data onto a control as the platform delivers it: to the control
// or its nearest parent that takes drops. Drops it too when drop is set.
// Whether the drag (or the drop) was taken.
bool DragOnto(QWidget& control, const QMimeData& data, bool drop) {
  QWidget* target = &control;
  while (target && !target->acceptDrops()) target = target->parentWidget();
  if (!target) return false;
  const QPoint at = control.mapTo(target->window(), control.rect().center());
  const QPoint local = target->mapFrom(target->window(), at);
  QDragEnterEvent enter(local, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  if (!enter.isAccepted() || !drop) return enter.isAccepted();
  QDropEvent dropped(QPointF(local), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &dropped);
  // The open runs once the drop has been answered.
  QCoreApplication::processEvents();
  return dropped.isAccepted();
}

// A drag of files as file managers make it: the addresses, and the same as
// text for programs that only take text.
std::unique_ptr<QMimeData> Files(const QStringList& paths) {
  auto data = std::make_unique<QMimeData>();
  QList<QUrl> urls;
  QStringList text;
  for (const QString& path : paths) {
    urls << QUrl::fromLocalFile(path);
    text << urls.last().toString();
  }
  data->setUrls(urls);
  data->setText(text.join(u'\n'));
  return data;
}

QWidget& Control(const QString& name) {
  if (name == QStringLiteral("Edit1")) return *Form1->Edit1;
  if (name == QStringLiteral("StringGrid1")) return *Form1->StringGrid1->viewport();
  if (name == QStringLiteral("BitBtn1")) return *Form1->BitBtn1;
  return *Form1->centralWidget();
}

}  // namespace

class OpenByDropTest : public FormsTest {
  Q_OBJECT

 public:
  OpenByDropTest()
      : FormsTest({QStringLiteral("example1.dat"), QStringLiteral("example1.res"), QStringLiteral("Tavik.txt")}) {}

 protected:
  void PrepareFolder() override {
    QFile::copy(QStringLiteral("example1.dat"), QStringLiteral("plain.dat"));
    folder_->Write(QStringLiteral("comma.dat"), "1 1 1 2 0,0001\r\n1 1\r\n");
  }

 private slots:
  // A file dropped anywhere on the window (its edits and grid included)
  // ends as the same file chosen in the open dialog, and shows the same
  // messages and error boxes: the hand-worked ones below.
  void dropOpensAsTheMenuDoes_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<bool>("solveEnabled");
    const QString plainNames = QStringLiteral("Полезно создать текстовый файл %1 c именами ресурсов (3штук");
    QTest::newRow("on the window") << "ClientArea" << "example1.dat" << QStringList() << QStringList() << true;
    QTest::newRow("on an edit") << "Edit1" << "example1.dat" << QStringList() << QStringList() << true;
    QTest::newRow("on the grid") << "StringGrid1" << "example1.dat" << QStringList() << QStringList() << true;
    QTest::newRow("on a button") << "BitBtn1" << "example1.dat" << QStringList() << QStringList() << true;
    QTest::newRow("no names file") << "ClientArea" << "plain.dat" << QStringList({plainNames}) << QStringList() << true;
    QTest::newRow("missing file") << "ClientArea" << "absent.dat" << QStringList({QStringLiteral("Файл не найден...")})
                                  << QStringList() << false;
    QTest::newRow("bad number") << "Edit1" << "comma.dat" << QStringList()
                                << QStringList({QStringLiteral("Invalid numeric input.")}) << false;
  }
  void dropOpensAsTheMenuDoes() {
    QFETCH(QString, control);
    QFETCH(QString, file);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, errors);
    QFETCH(bool, solveEnabled);
    const QString path = folder_->Path(file);
    for (QString& message : messages) {
      if (message.contains(u'%')) message = message.arg(folder_->Path(QStringLiteral("plain.res")));
    }

    // Through the menu first, then afresh through the drop.
    platform_->openAnswers << path;
    Form1->N4->trigger();
    const Outcome byMenu = Observe(*platform_);
    EndForms();
    platform_->messages.clear();
    platform_->errors.clear();
    StartForms();
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));

    QVERIFY(DragOnto(Control(control), *Files({path}), true));
    const Outcome byDrop = Observe(*platform_);
    QCOMPARE(byDrop, byMenu);
    QCOMPARE(byDrop.messages, messages);
    QCOMPARE(byDrop.errors, errors);
    QCOMPARE(byDrop.solveEnabled, solveEnabled);
    if (file == QStringLiteral("example1.dat")) {
      QCOMPARE(byDrop.grid[1][0], QStringLiteral("Сумма не меньше единицы"));
      QCOMPARE(byDrop.edits, QStringList({"1", "1", "1", "2", "0.0001"}));
    }
  }

  // Only a drag of exactly one local file is taken; anything else is left
  // alone (text dragged onto an edit goes into it as before).
  void whatIsTaken_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("taken");
    QTest::newRow("one file") << "one file" << true;
    QTest::newRow("two files") << "two files" << false;
    QTest::newRow("remote address") << "remote address" << false;
    QTest::newRow("text") << "text" << false;
  }
  void whatIsTaken() {
    QFETCH(QString, what);
    QFETCH(bool, taken);
    const QString path = folder_->Path(QStringLiteral("example1.dat"));
    std::unique_ptr<QMimeData> data;
    if (what == QStringLiteral("one file")) data = Files({path});
    if (what == QStringLiteral("two files")) data = Files({path, folder_->Path(QStringLiteral("plain.dat"))});
    if (what == QStringLiteral("remote address")) {
      data = std::make_unique<QMimeData>();
      data->setUrls({QUrl(QStringLiteral("https://example.org/example1.dat"))});
    }
    if (what == QStringLiteral("text")) {
      data = std::make_unique<QMimeData>();
      data->setText(QStringLiteral("12"));
    }
    QCOMPARE(DroppedFile(*data).has_value(), taken);
    QCOMPARE(DragOnto(Control(QStringLiteral("ClientArea")), *data, false), taken);
    DragOnto(Control(QStringLiteral("ClientArea")), *data, true);
    QCOMPARE(Form1->BitBtn2->isEnabled(), taken);
    QCOMPARE(platform_->messages, QStringList());

    // On an edit, a text drag is the edit's own.
    if (what == QStringLiteral("text")) {
      QVERIFY(DragOnto(*Form1->Edit1, *data, true));
      QCOMPARE(Form1->Edit1->text(), QStringLiteral("12"));
      QVERIFY(!Form1->BitBtn2->isEnabled());
    }
  }

  // `simplex-gui FILE`: the first argument that is not an option.
  void startUpFile_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::newRow("no arguments") << QStringList({"simplex-gui"}) << QString();
    QTest::newRow("a file") << QStringList({"simplex-gui", "example1.dat"}) << QStringLiteral("example1.dat");
    QTest::newRow("an option only") << QStringList({"simplex-gui", "--version"}) << QString();
    QTest::newRow("option, file, more") << QStringList({"simplex-gui", "--x", "/tmp/a b.dat", "c.dat"})
                                        << QStringLiteral("/tmp/a b.dat");
  }
  void startUpFile() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QCOMPARE(StartUpFile(arguments).value_or(QString()), file);
  }

  // The file named on the command line is opened once the event loop runs,
  // a relative name from the current directory; a missing one is reported
  // as "Открыть" reports it.
  void commandLineFile_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("solveEnabled");
    QTest::newRow("example") << "example1.dat" << QStringList() << true;
    QTest::newRow("missing") << "absent.dat" << QStringList({QStringLiteral("Файл не найден...")}) << false;
  }
  void commandLineFile() {
    QFETCH(QString, file);
    QFETCH(QStringList, messages);
    QFETCH(bool, solveEnabled);
    OpenStartUpFile({QStringLiteral("simplex-gui"), file});
    QVERIFY(!Form1->BitBtn2->isEnabled());
    QTRY_COMPARE(Form1->BitBtn2->isEnabled() || !platform_->messages.isEmpty(), true);
    QCOMPARE(platform_->messages, messages);
    QCOMPARE(platform_->errors, QStringList());
    QCOMPARE(Form1->BitBtn2->isEnabled(), solveEnabled);
    if (solveEnabled) QCOMPARE(Form1->StringGrid1->Cell(0, 1), QStringLiteral("Сумма не меньше единицы"));
  }
};

QTEST_MAIN(OpenByDropTest)
#include "OpenByDropTest.moc"
