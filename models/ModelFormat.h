// The file formats a problem can come in or go out as, told by the file's
// extension unless the user names one. MathProg models are read, not
// written.
#pragma once

#include <optional>
#include <string>

namespace simplex::models {

enum class FileFormat { Data, Lp, Mps, MathProg };

// ".lp", ".mps" and ".mod" (in any case) are models; everything else is a
// data file.
FileFormat FormatOfPath(const std::string& path);

// "lp", "mps", "mod" or "dat"; nothing for any other word.
std::optional<FileFormat> FormatNamed(const std::string& word);

}  // namespace simplex::models
