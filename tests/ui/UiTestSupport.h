// What the window tests share: a platform that answers every dialog and box
// from a script and records what was shown, a working folder with the
// prepared examples, and start-up and shut-down of the three windows.
#pragma once

#include <QApplication>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <optional>

#include "platform/Platform.h"

class QDialog;
class QWidget;

namespace simplex::ui::testing {

// A window shown modally: its object name and, for the results window, its
// memo's lines at that moment.
struct ModalShow {
  QString window;
  QStringList memoLines;
};

class ScriptedPlatform : public Platform {
 public:
  ScriptedPlatform();
  ~ScriptedPlatform() override;

  void ErrorBox(QWidget* parent, const QString& text) override;
  // Records the text in errors and the details in errorDetails.
  void DetailedErrorBox(QWidget* parent, const QString& text, const QString& details) override;
  void MessageBox(QWidget* parent, const QString& text) override;
  // Takes its answer from saveQuestionAnswers; the text goes to questions.
  SaveAnswer AskToSave(QWidget* parent, const QString& text) override;
  std::optional<QString> OpenFileName(QWidget* parent) override;
  // Takes its answer from openAnswers too; the caption goes to openAsked.
  std::optional<QString> OpenFileNameFor(QWidget* parent, const QString& caption, const QString& filter) override;
  std::optional<QString> SaveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                                      const QString& filter) override;
  int ShowModal(QDialog& window) override;
  // Shows the window for real (offscreen) and records it as shown.
  void ShowWindow(QWidget& window) override;
  void ShowHelp(const QString& helpFile, int topic) override;
  // Records the folder; nothing is started.
  bool OpenFolder(const QString& folder) override;

  // The answers of the open and the save dialogs to come, in order; an
  // empty string is a cancelled dialog.
  QStringList openAnswers;
  QStringList openAsked;
  QStringList saveAnswers;
  // Runs while a window is shown modally, before it is closed, and after a
  // window that stays open has been shown.
  std::function<void(QDialog&)> whileShown;

  // The answers of the question before typed work is thrown away, in order.
  QList<SaveAnswer> saveQuestionAnswers;
  QStringList questions;

  QStringList errors;
  // The details of each error box, in the order of errors ("" for a box
  // without details).
  QStringList errorDetails;
  QStringList messages;
  QList<ModalShow> shown;
  QStringList helpShown;  // "<file>#<topic>"
  QStringList saveAsked;  // "<caption>|<suggested name>"
  QStringList saveFilters;  // the save dialogs' filters, in order
  QStringList foldersOpened;
  bool errorBeforeMainWindow = false;
  int unexpectedDialogs = 0;
};

// A fresh folder that is the current directory while the object lives,
// holding copies of the given files of examples/.
class WorkFolder {
 public:
  explicit WorkFolder(const QStringList& exampleFiles = {});
  ~WorkFolder();
  QString Path(const QString& name) const;
  void Write(const QString& name, const QByteArray& bytes) const;

 private:
  QTemporaryDir dir_;
  QString previous_;
};

// Start-up as the program does it (with the scripted platform installed),
// and the end of the program.
void StartForms();
void EndForms();

// A window test: before each test function a scripted platform, a work
// folder with the given examples and the three windows started, the main
// window shown; after it, the end of the program and the check that no
// dialog came up that the test did not answer.
class FormsTest : public QObject {
  Q_OBJECT

 public:
  explicit FormsTest(QStringList exampleFiles) : exampleFiles_(std::move(exampleFiles)) {}

 private slots:
  void init();
  void cleanup();

 protected:
  // Runs in the work folder before the windows are started.
  virtual void PrepareFolder() {}

  ScriptedPlatform* platform_ = nullptr;
  WorkFolder* folder_ = nullptr;

 private:
  QStringList exampleFiles_;
};

// The commands as a user gives them: a file chosen in the open dialog,
// "Решить" and "Проверить " clicked.
void Open(ScriptedPlatform& platform, const QString& path);
void Solve();
void Check();

// The text a menu item or button shows: its text less the mark of its
// mnemonic ("&Файл" shows "Файл" with the Ф underlined; "&&" shows "&").
QString Shown(const QString& text);
// The letter of the mnemonic, upper case; empty without one.
QString Mnemonic(const QString& text);

// The program's top-level windows of a kind (the windows of "Анализ" have
// no parent window).
template <typename Window>
QList<Window*> WindowsOf() {
  QList<Window*> found;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = qobject_cast<Window*>(widget)) found << window;
  }
  return found;
}

// UTF-8 lines as CP1251 text with CR LF line ends.
QByteArray Cp1251Lines(const QStringList& lines);

// The path of a file of examples/.
QString ExampleFile(const QString& name);

// Answers the next window shown modally from inside its own event loop. An
// application-wide filter sees the window's Show event, which exec() sends
// before it starts its loop, and queues the answer; that loop then delivers
// it. Nothing is polled and nothing depends on how fast the machine is.
class ModalAnswer : public QObject {
 public:
  explicit ModalAnswer(std::function<void(QWidget&)> answer);
  ~ModalAnswer() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(QWidget&)> answer_;
  bool queued_ = false;
};

}  // namespace simplex::ui::testing
