/*
 * Moves the process into the user's working folder, filled beforehand from the examples folder.
 * Both functions need the application object to exist, for its directory and for the message box.
 * A failure is reported and leaves the current folder as it was.
 */
#include "DesktopStart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "Platform.h"
#include "WorkingFolder.h"

#ifndef SIMPLEX_EXAMPLES_DIR
#define SIMPLEX_EXAMPLES_DIR "examples"
#endif

namespace simplex::ui {

QString ExamplesFolder() {
  const QString setting = QString::fromUtf8(SIMPLEX_EXAMPLES_DIR);
  if (QDir::isAbsolutePath(setting)) return QDir::cleanPath(setting);
  // A relative setting starts at the executable's folder, not the current one: "../share" beside
  // /opt/x/bin gives /opt/x/share.
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' + setting);
}

bool EnterWorkingFolder() {
  QString reason;
  try {
    const std::filesystem::path folder = simplex::WorkingFolderOfUser();
    simplex::PrepareWorkingFolder(folder, QFile::encodeName(ExamplesFolder()).toStdString());
    const QString path = QFile::decodeName(QByteArray::fromStdString(folder.string()));
    // Success leaves here; a refused change and a SimplexError both fall through to the message
    // with their reason.
    if (QDir::setCurrent(path)) return true;
    reason = path + QStringLiteral(": cannot enter the folder");
  } catch (const simplex::SimplexError& error) {
    reason = QFile::decodeName(error.what());
  }
  CurrentPlatform().MessageBox(nullptr, QStringLiteral("Не удалось подготовить рабочую папку (") + reason +
                                            QStringLiteral(").\nПрограмма работает в текущей папке ") +
                                            QDir::toNativeSeparators(QDir::currentPath()) + u'.');
  return false;
}

}  // namespace simplex::ui
