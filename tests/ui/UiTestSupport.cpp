/*
 * Plays the user's part while tests drive the real windows. A test queues answers first; the
 * platform's hooks take them from the front and append what they were asked or told to lists that
 * the test compares afterwards. A file or save question that finds its queue empty counts as
 * unexpected and acts as cancelled, and FormsTest::cleanup fails on that count. The installed
 * platform and the current directory are process-wide, so both are set before StartForms and
 * undone after EndForms. ModalAnswer is separate: it answers windows that run a real modal loop.
 */
#include "UiTestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "text/Cp1251.h"
#include "widgets/MemoView.h"
#include "StoreHarness.h"
#include "store/ProblemStore.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"

namespace simplex::ui::testing {

ScriptedPlatform::ScriptedPlatform() { SetPlatform(this); }

ScriptedPlatform::~ScriptedPlatform() { SetPlatform(nullptr); }

void ScriptedPlatform::ErrorBox(QWidget*, const QString& text) {
  if (!Form1 || !Form1->isVisible()) errorBeforeMainWindow = true;
  errors << text;
  // Keeps errorDetails index for index with errors; DetailedErrorBox then overwrites this entry.
  errorDetails << QString();
}

void ScriptedPlatform::DetailedErrorBox(QWidget* parent, const QString& text, const QString& details) {
  ErrorBox(parent, text);
  errorDetails.last() = details;
}

Platform::SaveAnswer ScriptedPlatform::AskToSave(QWidget*, const QString& text) {
  questions << text;
  if (saveQuestionAnswers.isEmpty()) {
    ++unexpectedDialogs;
    return SaveAnswer::Cancel;
  }
  return saveQuestionAnswers.takeFirst();
}

void ScriptedPlatform::MessageBox(QWidget*, const QString& text) { messages << text; }

std::optional<QString> ScriptedPlatform::OpenFileName(QWidget*) {
  if (openAnswers.isEmpty()) {
    ++unexpectedDialogs;
    return std::nullopt;
  }
  const QString answer = openAnswers.takeFirst();
  // A scripted cancel uses up its entry but is not counted as unexpected.
  if (answer.isEmpty()) return std::nullopt;
  return answer;
}

std::optional<QString> ScriptedPlatform::OpenFileNameFor(QWidget* parent, const QString& caption, const QString&) {
  openAsked << caption;
  return OpenFileName(parent);
}

std::optional<QString> ScriptedPlatform::SaveFileName(QWidget*, const QString& caption, const QString& suggested,
                                                      const QString& filter) {
  saveAsked << caption + u'|' + suggested;
  saveFilters << filter;
  if (saveAnswers.isEmpty()) {
    ++unexpectedDialogs;
    return std::nullopt;
  }
  const QString answer = saveAnswers.takeFirst();
  if (answer.isEmpty()) return std::nullopt;
  return answer;
}

int ScriptedPlatform::ShowModal(QDialog& window) {
  ModalShow show{window.objectName(), {}};
  // Read before whileShown runs, so changes the callback makes to the memo are not in the record.
  if (auto* results = qobject_cast<TResults*>(&window)) show.memoLines = MemoLines(*results->Memo1);
  shown << show;
  if (whileShown) whileShown(window);
  // No event loop runs, and the result is Accepted whatever whileShown did to the window.
  return QDialog::Accepted;
}

void ScriptedPlatform::ShowWindow(QWidget& window) {
  shown << ModalShow{window.objectName(), {}};
  window.show();
  if (auto* dialog = qobject_cast<QDialog*>(&window); dialog && whileShown) whileShown(*dialog);
}

bool ScriptedPlatform::OpenFolder(const QString& folder) {
  foldersOpened << folder;
  return true;
}

void ScriptedPlatform::ShowHelp(const QString& helpFile, int topic) {
  helpShown << helpFile + u'#' + QString::number(topic);
}

WorkFolder::WorkFolder(const QStringList& exampleFiles) : previous_(QDir::currentPath()) {
  for (const QString& name : exampleFiles) QFile::copy(ExampleFile(name), dir_.filePath(name));
  QDir::setCurrent(dir_.path());
}

// The body runs before dir_ is destroyed, so the process has left the temporary folder by the time
// it is removed.
WorkFolder::~WorkFolder() { QDir::setCurrent(previous_); }

QString WorkFolder::Path(const QString& name) const { return dir_.filePath(name); }

void WorkFolder::Write(const QString& name, const QByteArray& bytes) const {
  QFile file(Path(name));
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

void StartForms() {
  simplex::ResetStore();
  CreateForms();
}

void EndForms() { DestroyForms(); }

void FormsTest::init() {
  platform_ = new ScriptedPlatform;
  folder_ = new WorkFolder(exampleFiles_);
  // folder_ is already set and current here, so an override may use both folder_ and relative
  // names.
  PrepareFolder();
  StartForms();
  Form1->show();
  QVERIFY(QTest::qWaitForWindowExposed(Form1));
}

void FormsTest::cleanup() {
  // Copied because the platform is deleted before the check. The check comes last because a
  // failing QCOMPARE returns at once and would skip the teardown.
  const int unexpected = platform_->unexpectedDialogs;
  EndForms();
  delete folder_;
  delete platform_;
  folder_ = nullptr;
  platform_ = nullptr;
  QCOMPARE(unexpected, 0);
}

void Open(ScriptedPlatform& platform, const QString& path) {
  // Must precede the trigger, which runs the command, and its file question, before returning.
  platform.openAnswers << path;
  Form1->N4->trigger();
}

void Solve() { QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton); }

void Check() { QTest::mouseClick(Form1->BitBtn3, Qt::LeftButton); }

QString Shown(const QString& text) {
  QString shown;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // "A&&B" gives "A&B"; a lone "&" at the very end is kept.
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

QString Mnemonic(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != u'&') continue;
    if (text[i + 1] != u'&') return text.mid(i + 1, 1).toUpper();
    // Steps over the second "&" of a pair so it cannot pass for a mark: "A&&B&c" gives "C".
    ++i;
  }
  return QString();
}

QByteArray Cp1251Lines(const QStringList& lines) {
  std::string bytes;
  // The last line is ended too: "a" and "b" make six bytes.
  for (const QString& line : lines) bytes += simplex::Utf8ToCp1251(line.toStdString()) + "\r\n";
  return QByteArray::fromStdString(bytes);
}

QString ExampleFile(const QString& name) { return QStringLiteral(SIMPLEX_EXAMPLES_DIR "/") + name; }

ModalAnswer::ModalAnswer(std::function<void(QWidget&)> answer) : answer_(std::move(answer)) {
  qApp->installEventFilter(this);
}

ModalAnswer::~ModalAnswer() { qApp->removeEventFilter(this); }

bool ModalAnswer::eventFilter(QObject* watched, QEvent* event) {
  auto* window = qobject_cast<QWidget*>(watched);
  if (event->type() == QEvent::Show && !queued_ && window && window->isWindow() && window->isModal()) {
    queued_ = true;
    // The call is dropped if this object dies first, and the QPointer turns null if the window
    // does.
    QMetaObject::invokeMethod(
        this, [this, target = QPointer<QWidget>(window)] {
          if (target) answer_(*target);
        },
        Qt::QueuedConnection);
  }
  // The event still reaches the window, which is shown as usual.
  return false;
}

}  // namespace simplex::ui::testing
