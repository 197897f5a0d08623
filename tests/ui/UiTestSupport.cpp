#include "UiTestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>

#include "text/Cp1251.h"
#include "MemoView.h"
#include "store/ProblemStore.h"
#include "Unit1.h"
#include "Unit3.h"

namespace simplex::ui::testing {

ScriptedPlatform::ScriptedPlatform() { SetPlatform(this); }

ScriptedPlatform::~ScriptedPlatform() { SetPlatform(nullptr); }

void ScriptedPlatform::ErrorBox(QWidget*, const QString& text) {
  if (!Form1 || !Form1->isVisible()) errorBeforeMainWindow = true;
  errors << text;
}

void ScriptedPlatform::MessageBox(QWidget*, const QString& text) { messages << text; }

std::optional<QString> ScriptedPlatform::OpenFileName(QWidget*) {
  if (openAnswers.isEmpty()) {
    ++unexpectedDialogs;
    return std::nullopt;
  }
  const QString answer = openAnswers.takeFirst();
  if (answer.isEmpty()) return std::nullopt;
  return answer;
}

std::optional<QString> ScriptedPlatform::SaveFileName(QWidget*, const QString&, const QString& suggested,
                                                     const QString&) {
  saveFileSuggested << suggested;
  if (saveFileAnswers.isEmpty()) {
    ++unexpectedDialogs;
    return std::nullopt;
  }
  const QString answer = saveFileAnswers.takeFirst();
  if (answer.isEmpty()) return std::nullopt;
  return answer;
}

int ScriptedPlatform::ShowModal(QDialog& window) {
  ModalShow show{window.objectName(), {}};
  if (auto* results = qobject_cast<TResults*>(&window)) show.memoLines = MemoLines(*results->Memo1);
  shown << show;
  if (whileModal) whileModal(window);
  return QDialog::Accepted;
}

void ScriptedPlatform::ShowHelp(const QString& helpFile, int topic) {
  helpShown << helpFile + u'#' + QString::number(topic);
}

WorkFolder::WorkFolder(const QStringList& exampleFiles) : previous_(QDir::currentPath()) {
  for (const QString& name : exampleFiles) QFile::copy(ExampleFile(name), dir_.filePath(name));
  QDir::setCurrent(dir_.path());
}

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

QByteArray Cp1251Lines(const QStringList& lines) {
  std::string bytes;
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
    QMetaObject::invokeMethod(
        this, [this, target = QPointer<QWidget>(window)] {
          if (target) answer_(*target);
        },
        Qt::QueuedConnection);
  }
  return false;
}

}  // namespace simplex::ui::testing
