/*
 * Finds the user's working folder, has it prepared from the examples folder and makes it the
 * current directory. A SimplexError from the first two steps and a refusal of the last end in the
 * same message box and a false result, with the current directory unchanged.
 */
#include "platform/DesktopStart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/WorkingFolder.h"

#ifndef SIMPLEX_EXAMPLES_DIR
#define SIMPLEX_EXAMPLES_DIR "examples"
#endif

namespace simplex::ui {

QString ExamplesFolder() { return FolderFromSetting(QString::fromUtf8(SIMPLEX_EXAMPLES_DIR)); }

bool EnterWorkingFolder() {
  QString folder, reason;
  try {
    const std::filesystem::path path = WorkingFolderOfUser();
    // Set before the preparation, so that a failure there can still name the folder; when
    // WorkingFolderOfUser itself throws, it stays empty and the message leaves the place out.
    folder = QFile::decodeName(QByteArray::fromStdString(path.string()));
    PrepareWorkingFolder(path, QFile::encodeName(ExamplesFolder()).toStdString());
    if (QDir::setCurrent(folder)) return true;
    reason = folder + QStringLiteral(": cannot enter the folder");
  } catch (const simplex::SimplexError& error) {
    reason = QFile::decodeName(error.what());
  }
  // The folder, when known, and the reason (which names the place that
  // failed: the folder or one of its parents).
  const QString place = folder.isEmpty() ? QString() : QDir::toNativeSeparators(folder) + u' ';
  CurrentPlatform().MessageBox(nullptr, QStringLiteral("Не удалось подготовить рабочую папку ") + place + u'(' +
                                            reason + QStringLiteral(").\nПрограмма работает в текущей папке ") +
                                            QDir::toNativeSeparators(QDir::currentPath()) + u'.');
  return false;
}

}  // namespace simplex::ui
