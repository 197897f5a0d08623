// Qt's own Russian translations, so that the standard dialogs and buttons
// (the open dialog, the OK of the message boxes, the context menus of the
// edits) speak the language of the program. The program's own texts are
// not translated: they are Russian already.
#pragma once

#include <QString>

class QCoreApplication;
class QTranslator;

namespace simplex::ui {

// The file of Qt's translations of its standard dialogs into Russian, in
// Qt's translations folder (Debian: qt6-translations-l10n).
QString QtRussianTranslationsFile();

// Installs those translations in the application and returns them (owned
// by the application; deleting them takes them out again); nothing (and the
// dialogs stay in English) when the file is not installed.
QTranslator* InstallQtTranslations(QCoreApplication& application);

}  // namespace simplex::ui
