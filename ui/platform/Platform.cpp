/*
 * Builds the program's boxes and file dialogs and runs its commands, with one replaceable Platform
 * between the two. RunCommand wraps a command, turns an exception into text and details, and shows
 * them through CurrentPlatform, which is a QtPlatform unless SetPlatform has installed another.
 * The name in fileInUse ties these together: a command sets it before touching a file, and
 * ErrorDetails uses it if an input/output error follows. The Make functions only build a box or
 * dialog; the caller runs it.
 */
#include "platform/Platform.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <cerrno>
#include <cstring>
#include <exception>

#include "windows/HelpViewer.h"
#include "store/Errors.h"

namespace simplex::ui {
namespace {

QtPlatform qtPlatform;
// Never null, since SetPlatform replaces a null pointer by the address of qtPlatform;
// CurrentPlatform relies on this.
Platform* current = &qtPlatform;
// The file the running command works on (absolute), empty for none.
QString fileInUse;

}  // namespace

std::optional<QString> Platform::SaveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                                              const QString& filter) {
  QFileDialog dialog(parent, caption, suggested, filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // A name typed without an extension gets the one of the type chosen.
  auto suffixOf = [](const QString& nameFilter) {
    // Takes the first pattern of the filter: "Страницы HTML (*.html)" leaves "html)" after the
    // star and dot, and the cut at the bracket gives "html". With several patterns the cut at the
    // space keeps the first. A filter without "*." gives an empty suffix.
    const qsizetype star = nameFilter.indexOf(QStringLiteral("*."));
    return star < 0 ? QString() : nameFilter.mid(star + 2).section(u' ', 0, 0).section(u')', 0, 0);
  };
  // The signal below reports only a later choice, so the filter selected at the start needs its
  // suffix set here.
  dialog.setDefaultSuffix(suffixOf(dialog.selectedNameFilter()));
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog, suffixOf](const QString& chosen) { dialog.setDefaultSuffix(suffixOf(chosen)); });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

std::optional<QString> Platform::OpenFileNameFor(QWidget* parent, const QString& caption, const QString& filter) {
  QFileDialog dialog(parent, caption, QDir::currentPath(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

// The fallback drops the details and shows the text alone.
void Platform::DetailedErrorBox(QWidget* parent, const QString& text, const QString&) { ErrorBox(parent, text); }

Platform::SaveAnswer Platform::AskToSave(QWidget* parent, const QString& text) {
  const std::unique_ptr<QMessageBox> box = MakeSaveQuestion(parent, text);
  box->exec();
  const QAbstractButton* clicked = box->clickedButton();
  // Whatever is not clearly Save or Discard counts as Cancel, so closing the box or pressing Esc
  // never throws the work away.
  if (clicked == box->button(QMessageBox::Save)) return SaveAnswer::Save;
  if (clicked == box->button(QMessageBox::Discard)) return SaveAnswer::Discard;
  return SaveAnswer::Cancel;
}

void Platform::ShowWindow(QWidget& window) {
  window.show();
  window.raise();
  window.activateWindow();
}

// The desktop's own opener shows a folder in the user's file manager; it
// runs on its own, the program does not wait for it.
bool Platform::OpenFolder(const QString& folder) {
  // The folder goes as one argument without a shell, so spaces in it need no quoting. True means
  // that the opener started, not that it showed the folder.
  return QProcess::startDetached(QStringLiteral("xdg-open"), {folder});
}

Platform& CurrentPlatform() { return *current; }

void SetPlatform(Platform* platform) { current = platform ? platform : &qtPlatform; }

QString ErrorBoxText(const QString& errorText) {
  return errorText.endsWith(u'.') ? errorText : errorText + u'.';
}

std::unique_ptr<QMessageBox> MakeErrorBox(QWidget* parent, const QString& text, const QString& details) {
  auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, QString::fromLatin1(kApplicationTitle), text,
                                           QMessageBox::Ok, parent);
  if (!details.isEmpty()) box->setDetailedText(details);
  return box;
}

std::unique_ptr<QMessageBox> MakeSaveQuestion(QWidget* parent, const QString& text) {
  auto box = std::make_unique<QMessageBox>(QMessageBox::Question, QString::fromLatin1(kApplicationTitle), text,
                                           QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
  box->button(QMessageBox::Save)->setText(QStringLiteral("Сохранить"));
  box->button(QMessageBox::Discard)->setText(QStringLiteral("Не сохранять"));
  box->button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
  box->setDefaultButton(QMessageBox::Save);
  box->setEscapeButton(QMessageBox::Cancel);
  return box;
}

BoxText SplitBoxText(const QString& text) {
  // Counts line breaks, not lines: 23 breaks make 24 lines, which still fit whole.
  if (text.count(u'\n') < kBoxLines) return {text, QString()};
  // Whole paragraphs while they fit; the rest (a model's variable map)
  // goes to the details, which scroll.
  const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
  qsizetype lines = 0, kept = 0;
  // The test counts a paragraph's own lines; the sum also adds the empty line after it. With three
  // paragraphs of 10 lines, the first gives 10 and leaves the sum at 11, the second gives 21 and
  // leaves 22, and the third would give 32, so two are kept.
  while (kept < paragraphs.size() && lines + paragraphs[kept].count(u'\n') + 1 <= kBoxLines) {
    lines += paragraphs[kept].count(u'\n') + 2;
    ++kept;
  }
  if (kept == 0) {
    // One paragraph too long for the box: its beginning, and all of it in
    // the details.
    return {text.section(u'\n', 0, kBoxLines - 1) + QStringLiteral("\n…"), text};
  }
  // At least one paragraph is left for the details here, because if all had fitted, the text would
  // have returned at the first test. The loop stops at the first paragraph that does not fit, so
  // the order of the text is kept.
  return {paragraphs.mid(0, kept).join(QStringLiteral("\n\n")), paragraphs.mid(kept).join(QStringLiteral("\n\n"))};
}

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const QString& text) {
  const BoxText parts = SplitBoxText(text);
  auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, QString::fromLatin1(kApplicationTitle), parts.shown,
                                           QMessageBox::Ok, parent);
  if (!parts.details.isEmpty()) box->setDetailedText(parts.details);
  return box;
}

std::unique_ptr<QFileDialog> MakeOpenDialog(QWidget* parent) {
  auto dialog = std::make_unique<QFileDialog>(parent);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  // A name that does not exist may be typed; the open command answers it
  // with its own message.
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setNameFilters({QStringLiteral("Исходные данные  (*.dat)"), QStringLiteral("Все файлы  (*.*)"),
                          QStringLiteral("Модели LP, MPS и MathProg (*.lp *.mps *.mod)")});
  dialog->selectNameFilter(dialog->nameFilters().first());
  dialog->setDefaultSuffix(QStringLiteral("dat"));
  // Starts in the current directory; choosing a file never changes it, so
  // the trace file stays where the program was started.
  dialog->setDirectory(QDir::currentPath());
  return dialog;
}

void QtPlatform::ErrorBox(QWidget* parent, const QString& text) { MakeErrorBox(parent, text)->exec(); }

void QtPlatform::DetailedErrorBox(QWidget* parent, const QString& text, const QString& details) {
  MakeErrorBox(parent, text, details)->exec();
}

void QtPlatform::MessageBox(QWidget* parent, const QString& text) { MakeMessageBox(parent, text)->exec(); }

std::optional<QString> QtPlatform::OpenFileName(QWidget* parent) {
  const std::unique_ptr<QFileDialog> dialog = MakeOpenDialog(parent);
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
  return dialog->selectedFiles().first();
}

int QtPlatform::ShowModal(QDialog& window) { return window.exec(); }

void QtPlatform::ShowHelp(const QString& helpFile, int topic) { HelpViewer::Open(helpFile, topic); }

QString PageSavedText(const QString& path) {
  return QStringLiteral("Страница сохранена: ") + QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

void SavePageAs(QWidget* parent, const QString& source, const std::function<void(const QString&)>& write) {
  // Only the last extension is removed: "plan.v2.dat" is offered as "plan.v2.html".
  const QString stem = QFileInfo(source).completeBaseName();
  const std::optional<QString> file = CurrentPlatform().SaveFileName(
      parent, QStringLiteral("Сохранить страницу"), stem + QStringLiteral(".html"), QStringLiteral("Страницы HTML (*.html)"));
  if (!file) return;
  // Must come before the write, so that an error thrown there is reported with this file. Such an
  // error also skips the message that the page was saved.
  SetFileInUse(*file);
  write(*file);
  CurrentPlatform().MessageBox(parent, PageSavedText(*file));
}

// Made absolute at once, so a later change of the current directory does not alter which file the
// details name.
void SetFileInUse(const QString& path) { fileInUse = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath(); }

// As the command line says it: the file, the error's text, and where the
// invalid number starts or the system's description of the failure.
QString ErrorDetails(const std::exception& error, const QString& file) {
  // Other kinds of error, and an input/output error with no file set, have no details, which makes
  // RunCommand choose the plain box.
  const auto* inOut = dynamic_cast<const InOutError*>(&error);
  if (!inOut || file.isEmpty()) return QString();
  QString text = QDir::toNativeSeparators(file) + QStringLiteral(": ") + QString::fromUtf8(error.what());
  if (inOut->Line() > 0) {
    text += QStringLiteral(" (line %1, column %2)").arg(inOut->Line()).arg(inOut->Column());
  } else if (inOut->SystemError() != 0) {
    text += QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::strerror(inOut->SystemError())));
  }
  return text;
}

void RunCommand(QWidget* parent, const std::function<void()>& command) {
  // Commands can nest, for instance when one shows a modal window whose own commands run through
  // here, so the outer command's file is kept aside and put back on both ways out.
  const QString outer = fileInUse;
  fileInUse.clear();
  try {
    command();
  } catch (const std::exception& error) {
    // The details need the failed command's file, so they are built before the outer one is
    // restored. The restoring comes before the box, whose event loop may let other code run while
    // it is open.
    const QString details = ErrorDetails(error, fileInUse);
    fileInUse = outer;
    const QString text = ErrorBoxText(QString::fromUtf8(error.what()));
    if (details.isEmpty()) {
      CurrentPlatform().ErrorBox(parent, text);
    } else {
      CurrentPlatform().DetailedErrorBox(parent, text, details);
    }
    return;
  }
  fileInUse = outer;
}

}  // namespace simplex::ui
