// Writing a whole small file (a saved picture) with the error handling of
// every other file of the program: an InOutError at the failing step.
#pragma once

#include <string>
#include <string_view>

namespace simplex {

// Creates or replaces the file at path with bytes.
void WriteWholeFile(const std::string& path, std::string_view bytes);

}  // namespace simplex
