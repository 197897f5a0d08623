// The folders compiled into the program (the help file's, the prepared
// examples'): an absolute setting is taken as it stands, a relative one from
// the folder of the program, so that the same setting serves the build tree
// and an installed tree.
#pragma once

#include <QString>

namespace simplex::ui {

QString FolderFromSetting(const QString& setting);

}  // namespace simplex::ui
