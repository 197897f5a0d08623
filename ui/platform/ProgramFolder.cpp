/*
 * Resolves a folder setting to a cleaned path, folding away "." and ".." parts and doubled
 * slashes.
 */
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace simplex::ui {

QString FolderFromSetting(const QString& setting) {
  if (QDir::isAbsolutePath(setting)) return QDir::cleanPath(setting);
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' + setting);
}

}  // namespace simplex::ui
