// A start from the applications menu (simplex-gui --desktop): the working
// folder in the user's data home, made on the first start with the prepared
// examples, entered so that the help window shows the sample text and the
// open dialog starts among the examples; the user's files kept on later
// starts; a folder that cannot be made falls back to the current directory.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/DesktopStart.h"
#include "widgets/MemoView.h"
#include "UiTestSupport.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"

using namespace simplex::ui;
using namespace simplex::ui::testing;

namespace {

QStringList Listing(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

}  // namespace

class DesktopStartTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    home_ = qgetenv("HOME");
    xdg_ = qgetenv("XDG_DATA_HOME");
    hadXdg_ = qEnvironmentVariableIsSet("XDG_DATA_HOME");
  }

  void cleanup() {
    qputenv("HOME", home_);
    if (hadXdg_) qputenv("XDG_DATA_HOME", xdg_);
    else qunsetenv("XDG_DATA_HOME");
  }

  // The installed examples are found beside the program, as after
  // installing (the build copies them there).
  void examplesFolderIsBesideTheProgram() {
    QCOMPARE(ExamplesFolder(), QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                               QStringLiteral("/../share/simplex/examples")));
    QVERIFY(QFile::exists(ExamplesFolder() + QStringLiteral("/Tavik.txt")));
    QVERIFY(QFile::exists(ExamplesFolder() + QStringLiteral("/example1.dat")));
  }

  void firstStart_data() {
    QTest::addColumn<QString>("xdgDataHome");  // "-" unset; "@" the temporary home
    QTest::addColumn<QString>("folder");       // below the temporary home
    QTest::newRow("unset") << "-" << ".local/share/simplex";
    QTest::newRow("empty") << "" << ".local/share/simplex";
    QTest::newRow("relative is ignored") << "data" << ".local/share/simplex";
    QTest::newRow("absolute, missing") << "@/my data" << "my data/simplex";
  }

  void firstStart() {
    QFETCH(QString, xdgDataHome);
    QFETCH(QString, folder);
    ScriptedPlatform platform;
    WorkFolder start;
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    if (xdgDataHome == u'-') qunsetenv("XDG_DATA_HOME");
    else qputenv("XDG_DATA_HOME", QFile::encodeName(xdgDataHome.replace(u'@', home.path())));

    QVERIFY(EnterWorkingFolder());
    const QString expected = home.path() + u'/' + folder;
    QCOMPARE(QDir::currentPath(), expected);
    QCOMPARE(platform.messages, QStringList());
    QCOMPARE(Listing(expected), Listing(ExamplesFolder()));

    StartForms();
    QCOMPARE(platform.errors, QStringList());
    const QStringList help = MemoLines(*Form2->Memo1);
    QCOMPARE(help.size(), 38);
    QCOMPARE(help.first(), QStringLiteral("Файл Tavik.txt читается при запуске программы"));
    QCOMPARE(MakeOpenDialog(Form1)->directory().absolutePath(), expected);
    EndForms();
  }

  // A second start keeps a changed "Tavik.txt" and the user's own files,
  // and puts back an example the user deleted.
  void secondStartKeepsTheUsersFiles() {
    ScriptedPlatform platform;
    WorkFolder start;
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_DATA_HOME");
    QVERIFY(EnterWorkingFolder());
    const QString folder = QDir::currentPath();
    QDir::setCurrent(start.Path(QString()));

    QFile::remove(folder + QStringLiteral("/Tavik.txt"));
    QFile::remove(folder + QStringLiteral("/diet.res"));
    QFile mine(folder + QStringLiteral("/Tavik.txt"));
    QVERIFY(mine.open(QIODevice::WriteOnly));
    mine.write(Cp1251Lines({QStringLiteral("Мои заметки")}));
    mine.close();

    QVERIFY(EnterWorkingFolder());
    QCOMPARE(QDir::currentPath(), folder);
    QCOMPARE(Listing(folder), Listing(ExamplesFolder()));
    StartForms();
    QCOMPARE(MemoLines(*Form2->Memo1), QStringList({QStringLiteral("Мои заметки")}));
    EndForms();
  }

  // A file where a folder should be: the message box names the folder and
  // the reason, the program stays in the current directory, the file is
  // left as it was.
  void blockedFolderFallsBackToTheCurrentDirectory() {
    ScriptedPlatform platform;
    WorkFolder start;
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_DATA_HOME");
    QFile blocker(home.filePath(QStringLiteral(".local")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.write("keep me");
    blocker.close();

    QVERIFY(!EnterWorkingFolder());
    const QString current = QDir::currentPath();
    QCOMPARE(current, QDir(start.Path(QString())).absolutePath());
    QCOMPARE(platform.messages,
             QStringList({QStringLiteral("Не удалось подготовить рабочую папку ") + home.path() +
                          QStringLiteral("/.local/share/simplex (") + home.path() +
                          QStringLiteral("/.local/share: Not a directory).\nПрограмма работает в текущей папке ") +
                          current + u'.'}));
    QVERIFY(blocker.open(QIODevice::ReadOnly));
    QCOMPARE(blocker.readAll(), QByteArray("keep me"));
  }

  // Without any home folder there is no working folder to name.
  void noHomeFallsBackToTheCurrentDirectory() {
    ScriptedPlatform platform;
    WorkFolder start;
    qputenv("HOME", "relative/home");
    qputenv("XDG_DATA_HOME", "relative/data");
    QVERIFY(!EnterWorkingFolder());
    QCOMPARE(platform.messages,
             QStringList({QStringLiteral("Не удалось подготовить рабочую папку (the home folder is unknown: "
                                         "HOME is not an absolute path).\nПрограмма работает в текущей папке ") +
                          QDir::currentPath() + u'.'}));
  }

 private:
  QByteArray home_, xdg_;
  bool hadXdg_ = false;
};

QTEST_MAIN(DesktopStartTest)
#include "DesktopStartTest.moc"
