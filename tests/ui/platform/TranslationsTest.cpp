// Qt's own Russian translations: the standard dialogs, buttons and menus
// the program shows speak Russian, and the program's own texts stay as they
// are. Skipped, with a message, where the translations are not installed.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include "platform/Platform.h"
#include "platform/QtTranslations.h"
#include "UiTestSupport.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"

using namespace simplex::ui;
using namespace simplex::ui::testing;

namespace {

QStringList LabelTexts(const QWidget& window) {
  QStringList texts;
  for (const QLabel* label : window.findChildren<QLabel*>()) texts << label->text();
  return texts;
}

// A context menu's items; separators as empty texts.
QStringList MenuTexts(QMenu* menu) {
  QStringList texts;
  for (const QAction* action : menu->actions()) texts << action->text();
  delete menu;
  return texts;
}

}  // namespace

class TranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    translator_ = InstallQtTranslations(*qApp);
    if (!translator_) {
      QSKIP(qPrintable(QStringLiteral("Qt's Russian translations are not installed (no ") + QtRussianTranslationsFile() +
                       QStringLiteral("; Debian package qt6-translations-l10n)")));
    }
  }

  void cleanup() {
    delete translator_;
    translator_ = nullptr;
  }

  // The standard buttons of a message box; Qt's Russian keeps "OK" as it is.
  void messageBoxButtons_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("OK") << int(QMessageBox::Ok) << QStringLiteral("OK");
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << QStringLiteral("Отмена");
    QTest::newRow("Open") << int(QMessageBox::Open) << QStringLiteral("Открыть");
    QTest::newRow("Close") << int(QMessageBox::Close) << QStringLiteral("Закрыть");
    QTest::newRow("Yes") << int(QMessageBox::Yes) << QStringLiteral("&Да");
    QTest::newRow("No") << int(QMessageBox::No) << QStringLiteral("&Нет");
  }
  void messageBoxButtons() {
    QFETCH(int, button);
    QFETCH(QString, text);
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Simplex"), QStringLiteral("Файл не найден..."),
                    QMessageBox::StandardButton(button));
    QCOMPARE(box.button(QMessageBox::StandardButton(button))->text(), text);
    QCOMPARE(box.text(), QStringLiteral("Файл не найден..."));
  }

  // The program's own boxes: its title and texts as before, Qt's button.
  void programBoxes() {
    for (const std::unique_ptr<QMessageBox>& box : {MakeErrorBox(nullptr, QStringLiteral("Invalid numeric input.")),
                                                   MakeMessageBox(nullptr, QStringLiteral("Файл не найден..."))}) {
      QCOMPARE(box->windowTitle(), QStringLiteral("Simplex"));
      QCOMPARE(box->buttons().size(), 1);
      QCOMPARE(box->button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
    }
    QCOMPARE(MakeErrorBox(nullptr, QStringLiteral("Invalid numeric input."))->text(),
             QStringLiteral("Invalid numeric input."));
  }

  // The open dialog: Qt's captions in Russian, the program's filters as
  // they are.
  void openDialog() {
    WorkFolder folder;
    const std::unique_ptr<QFileDialog> dialog = MakeOpenDialog(nullptr);
    dialog->show();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Открыть"));
    QCOMPARE(LabelTexts(*dialog), QStringList({QStringLiteral("Перейти к:"), QStringLiteral("&Имя файла:"),
                                               QStringLiteral("Типы файлов:")}));
    const QDialogButtonBox* buttons = dialog->findChild<QDialogButtonBox*>();
    QVERIFY(buttons);
    QCOMPARE(buttons->buttons().size(), 2);
    QCOMPARE(buttons->button(QDialogButtonBox::Open)->text(), QStringLiteral("&Открыть"));
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
    QCOMPARE(dialog->nameFilters().first(), QStringLiteral("Исходные данные (*.dat)"));
    QVERIFY(dialog->nameFilters().contains(QStringLiteral("Все файлы (*.*)")));
    dialog->hide();
  }

  // The context menus of the main window's edits and of the results memo.
  void editMenus() {
    ScriptedPlatform platform;
    WorkFolder folder({QStringLiteral("Tavik.txt")});
    StartForms();
    const QStringList items = {QStringLiteral("&Отменить действие\tCtrl+Z"),
                               QStringLiteral("&Повторить действие\tCtrl+Y"),
                               QString(),
                               QStringLiteral("&Вырезать\tCtrl+X"),
                               QStringLiteral("&Копировать\tCtrl+C"),
                               QStringLiteral("В&ставить\tCtrl+V"),
                               QStringLiteral("Удалить"),
                               QString(),
                               QStringLiteral("Выделить всё\tCtrl+A")};
    QCOMPARE(MenuTexts(Form1->Edit1->createStandardContextMenu()), items);
    QCOMPARE(MenuTexts(Results->Memo1->createStandardContextMenu()), items);
    EndForms();
  }

 private:
  QTranslator* translator_ = nullptr;
};

QTEST_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
