// Reading the two kinds of line files: the names file beside a data file and
// the help text file. Both are CP1251 on disk; the lines come back in UTF-8.
#pragma once

#include <string>
#include <vector>

namespace simplex {

// Names file lines: a line ends at LF or CR LF; a CR not followed by LF is
// dropped; a byte 26 ends the file; a line break at the very end makes no
// extra empty line. Failures raise InOutError. A file whose bytes are
// valid UTF-8 with letters beyond ASCII (what Linux editors save) is read
// as UTF-8, and *utf8 (when given) says so; any other is CP1251.
std::vector<std::string> ReadNamesLines(const std::string& path, bool* utf8 = nullptr);

// The names file of a data file: its path less the last three characters,
// plus "res" (task.dat -> task.res, task.data -> task.dres).
std::string NamesFilePath(const std::string& dataPath);

// Help text lines: CR LF, LF and CR all end a line; a line break at the very
// end makes no extra empty line. When the file cannot be opened or read, the
// error's text is "Cannot open file "<full path>". <system description>."
std::vector<std::string> ReadHelpTextLines(const std::string& path);

}  // namespace simplex
