// simplex-gui: the desktop program.
//
//   simplex-gui            works in the current directory
//   simplex-gui --desktop  as started from the applications menu: works in
//                          the user's own working folder (DesktopStart.h)
//   simplex-gui FILE       opens FILE at start-up as the menu's open command
//                          would
#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <string_view>

#include "platform/DesktopStart.h"
#include "windows/Unit1.h"

#ifndef SIMPLEX_VERSION
#define SIMPLEX_VERSION "0"
#endif

// The pictures are resources of the window library, which a static library
// must register itself.
static void InitPictures() { Q_INIT_RESOURCE(pictures); }

namespace {

constexpr const char* kUsage =
    "Usage: simplex-gui [--desktop] [FILE]\n"
    "Opens the desktop program that solves linear programs by the two-phase revised\n"
    "simplex method and shows how the solution was reached. The program works in the\n"
    "current directory: the help window reads Tavik.txt there, the open dialog starts\n"
    "there and every solve writes the trace file Tavq.tmp there.\n"
    "  FILE       a data file to open at start-up, as the open command of the file\n"
    "             menu would open it: the same messages and error boxes. A relative\n"
    "             name is taken from the folder the program works in. A data file\n"
    "             dropped on the main window is opened the same way.\n"
    "  --desktop  work in the folder simplex of the user's data home ($XDG_DATA_HOME,\n"
    "             by default ~/.local/share), created on the first start with a copy\n"
    "             of the prepared examples and Tavik.txt; files already there are\n"
    "             never replaced. When the folder cannot be created or written, a\n"
    "             message says so and the program works in the current directory.\n"
    "             The applications menu starts the program this way.\n"
    "  --help     print this text\n"
    "  --version  print the program's version\n"
    "Files: the prepared examples and Tavik.txt are installed in\n"
    "share/simplex/examples and the help file VIDURO.HLP in share/simplex under the\n"
    "installation prefix.\n";

}  // namespace

int main(int argc, char** argv) {
  bool desktop = false;
  for (int a = 1; a < argc; ++a) {
    const std::string_view arg = argv[a];
    if (arg == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (arg == "--version") {
      std::puts("simplex-gui " SIMPLEX_VERSION);
      return 0;
    }
    if (arg == "--desktop") desktop = true;
  }
  QApplication application(argc, argv);
  // The windows carry the program's icon, and the menu entry's name lets a
  // task bar match them with the entry.
  InitPictures();
  QIcon icon;
  icon.addFile(QStringLiteral(":/pictures/Icon48.png"));
  icon.addFile(QStringLiteral(":/pictures/Icon128.png"));
  QApplication::setWindowIcon(icon);
  QGuiApplication::setDesktopFileName(QStringLiteral("simplex"));
  if (desktop) simplex::ui::EnterWorkingFolder();
  return simplex::ui::RunApplication(application);
}
