/*
 * Loads Qt's Russian catalogue from the library's own translations folder and attaches it to the
 * application, returning nullptr when loading or installing fails.
 */
#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace simplex::ui {
namespace {

constexpr const char* kCatalogue = "qtbase_ru";

}  // namespace

QString QtRussianTranslationsFile() {
  return QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath(QString::fromLatin1(kCatalogue) + ".qm");
}

QTranslator* InstallQtTranslations(QCoreApplication& application) {
  // Russian whatever the user's locale: the whole interface is Russian.
  auto* translator = new QTranslator(&application);
  if (!translator->load(QString::fromLatin1(kCatalogue), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    // The application is already its parent, so without this an unused translator would live as
    // long as the application.
    delete translator;
    return nullptr;
  }
  return translator;
}

}  // namespace simplex::ui
