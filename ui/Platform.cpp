#include "Platform.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <exception>

#include "HelpViewer.h"

namespace simplex::ui {
namespace {

QtPlatform qtPlatform;
Platform* current = &qtPlatform;

}  // namespace

std::optional<QString> Platform::SaveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                                              const QString& filter) {
  QFileDialog dialog(parent, caption, suggested, filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // A name typed without an extension gets the one of the type chosen.
  auto suffixOf = [](const QString& nameFilter) {
    const qsizetype star = nameFilter.indexOf(QStringLiteral("*."));
    return star < 0 ? QString() : nameFilter.mid(star + 2).section(u' ', 0, 0).section(u')', 0, 0);
  };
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

void Platform::ShowWindow(QWidget& window) {
  window.show();
  window.raise();
  window.activateWindow();
}

// The desktop's own opener shows a folder in the user's file manager; it
// runs on its own, the program does not wait for it.
bool Platform::OpenFolder(const QString& folder) {
  return QProcess::startDetached(QStringLiteral("xdg-open"), {folder});
}

Platform& CurrentPlatform() { return *current; }

void SetPlatform(Platform* platform) { current = platform ? platform : &qtPlatform; }

QString ErrorBoxText(const QString& errorText) {
  return errorText.endsWith(u'.') ? errorText : errorText + u'.';
}

std::unique_ptr<QMessageBox> MakeErrorBox(QWidget* parent, const QString& text) {
  return std::make_unique<QMessageBox>(QMessageBox::Critical, QString::fromLatin1(kApplicationTitle), text,
                                       QMessageBox::Ok, parent);
}

BoxText SplitBoxText(const QString& text) {
  if (text.count(u'\n') < kBoxLines) return {text, QString()};
  // Whole paragraphs while they fit; the rest (a model's variable map)
  // goes to the details, which scroll.
  const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
  qsizetype lines = 0, kept = 0;
  while (kept < paragraphs.size() && lines + paragraphs[kept].count(u'\n') + 1 <= kBoxLines) {
    lines += paragraphs[kept].count(u'\n') + 2;
    ++kept;
  }
  if (kept == 0) {
    // One paragraph too long for the box: its beginning, and all of it in
    // the details.
    return {text.section(u'\n', 0, kBoxLines - 1) + QStringLiteral("\n…"), text};
  }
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

void QtPlatform::MessageBox(QWidget* parent, const QString& text) { MakeMessageBox(parent, text)->exec(); }

std::optional<QString> QtPlatform::OpenFileName(QWidget* parent) {
  const std::unique_ptr<QFileDialog> dialog = MakeOpenDialog(parent);
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
  return dialog->selectedFiles().first();
}

int QtPlatform::ShowModal(QDialog& window) { return window.exec(); }

void QtPlatform::ShowHelp(const QString& helpFile, int topic) { HelpViewer::Open(helpFile, topic); }

void RunCommand(QWidget* parent, const std::function<void()>& command) {
  try {
    command();
  } catch (const std::exception& error) {
    CurrentPlatform().ErrorBox(parent, ErrorBoxText(QString::fromUtf8(error.what())));
  }
}

}  // namespace simplex::ui
